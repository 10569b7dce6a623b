/*
 * Keeps the target's lower edge above the banner by recomputing its offset from a height in
 * pixels. OnBannerChanged does the work, called with the reported height on a publisher event and
 * with CurrentHeight from Awake and each FixedUpdate.
 */
#include "services/ads/SafeAreaBanner.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/BannerBackgroundController.h"

void SafeAreaBanner::Awake()
{
    PublisherSdk::Instance().BannerStatusChanged().AddListener(*this, [this](int height) { OnBannerChanged(height); });
    OnBannerChanged(CurrentHeight());
}

void SafeAreaBanner::FixedUpdate() { OnBannerChanged(CurrentHeight()); }

void SafeAreaBanner::OnDestroy()
{
    // Find can return null, in which case there is nothing to unsubscribe from.
    if (PublisherSdk* sdk = PublisherSdk::Find()) {
        sdk->BannerStatusChanged().RemoveListeners(*this);
    }
}

void SafeAreaBanner::OnBannerChanged(int height)
{
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>(true);
    // The height check also guards the division below; on this return the target keeps its last
    // offset.
    if (canvas == nullptr || !target || Screen::Height() <= 0) {
        return;
    }
    const RectTransform* canvasRect = canvas->GetGameObject().GetRectTransform();
    const float canvasHeight = canvasRect != nullptr ? canvasRect->GetRect().height : 0.f;
    // A 100 pixel banner on a 2000 pixel screen with a 1000 unit canvas lifts by 50. Without the
    // casts the integer division would give 0.
    const float lift = static_cast<float>(height) / static_cast<float>(Screen::Height()) * canvasHeight;
    target->SetOffsetMin(Vector2(0.f, lift + static_cast<float>(posY)));
}

int SafeAreaBanner::CurrentHeight() const
{
    return Application::IsEditor() ? m_bannerHeight : BannerBackgroundController::backgroundLastHeight;
}
