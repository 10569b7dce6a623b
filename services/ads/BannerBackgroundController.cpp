/*
 * Keeps one persistent controller that sizes a strip behind the banner and a spacer at the bottom
 * of the screen. Awake picks the surviving instance, and Init subscribes it to the publisher's
 * banner height. Each reported height passes through ShowBannersBackground, which stores it, lays
 * out the strip and then hides both strip and spacer. The instance and the last height are static,
 * so a registered reset clears them.
 */
#include "services/ads/BannerBackgroundController.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/Core/Singleton/SingletonUtil.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/safearea/SafeAreaBinding.h"

namespace {

constexpr int StripExtraHeight = 20;
constexpr float StripDrop = 10.f;
constexpr float SpacerExtraHeight = 5.f;

void Hide(GameObject* object)
{
    if (object != nullptr) {
        object->SetActive(false);
    }
}

}  // namespace

void BannerBackgroundController::Awake()
{
    // A later instance destroys its own object and skips Init, so it never subscribes to the
    // banner status.
    if (m_instance) {
        Object::Destroy(GetGameObject());
    } else {
        m_instance = Handle<BannerBackgroundController>(this);
        Nuvo::Core::Singleton::SingletonUtil::RegisterResetOnce(m_resetRegistered, [] {
            m_instance.Reset();
            backgroundLastHeight = 0;
        });
        Object::KeepAcrossLoads(GetGameObject());
        Init();
    }
    backgroundLastHeight = Prefs::GetInt(BANNER_HEIGHT_KEY, 0);
    if (bottomSpace) {
        // Half of the height outside the safe area, plus a margin: a screen of 2400 with a safe
        // height of 2200 gives 200 * 0.5 + 5 = 105.
        const float unsafe = static_cast<float>(Screen::Height()) - Vantel::SafeAreaBinding::SafeArea().height;
        const Vector2 size = bottomSpace->GetSizeDelta();
        bottomSpace->SetSizeDelta(Vector2(size.x, unsafe * 0.5f + SpacerExtraHeight));
    }
}

void BannerBackgroundController::Init()
{
    Trace("Init: take the strip's rect");
    backgroundRect = backgroundImage ? Handle<RectTransform>(backgroundImage->GetRectTransform()) : Handle<RectTransform>();
    Trace("Init: took the strip's rect");
    Trace("Init: listen to the banner status");
    // The listener is registered under this object, the same key OnDestroy uses to remove it.
    PublisherSdk::Instance().BannerStatusChanged().AddListener(*this, [this](int height) { ShowBannersBackground(height); });
    Trace("Init: listening to the banner status");
    if (backgroundLastHeight > 0) {
        Trace("Init: apply the last height");
        ShowBannersBackground(backgroundLastHeight);
        Trace("Init: applied the last height");
    }
    // In the editor the strip is collapsed last, overriding a height applied just above.
    if (Application::IsEditor()) {
        ShowBannersBackground(0);
    }
}

void BannerBackgroundController::OnDestroy()
{
    // Find can answer null, and then there is no event left to unsubscribe from.
    PublisherSdk* sdk = PublisherSdk::Find();
    if (sdk != nullptr) {
        sdk->BannerStatusChanged().RemoveListeners(*this);
    }
    Trace("OnDestroy: stopped listening to the banner status");
}

void BannerBackgroundController::ShowBannersBackground(int adHeight)
{
    backgroundLastHeight = adHeight;
    Log::Info("ShowBannersBackground:: Banner Height:: " + std::to_string(adHeight));
    // A height of 50 gives a strip of 70 centred at 70 * 0.5 - 10 = 25; zero or a negative height
    // gives 0 for both.
    const int height = adHeight > 0 ? adHeight + StripExtraHeight : 0;
    if (backgroundRect) {
        const Vector2 size = backgroundRect->GetSizeDelta();
        backgroundRect->SetSizeDelta(Vector2(size.x, static_cast<float>(height)));
        const float y = height > 0 ? static_cast<float>(height) * 0.5f - StripDrop : 0.f;
        backgroundRect->SetAnchoredPosition(Vector2(backgroundRect->GetAnchoredPosition().x, y));
    }
    Log::Info("ShowBannersBackground:: Banner Height:: " + std::to_string(height));
    FreshBannerBackground();
}

void BannerBackgroundController::FreshBannerBackground()
{
    // Both are hidden whatever the height, so the layout above changes sizes without showing
    // anything. Hide accepts null, which covers references that are not set.
    Hide(backgroundImage.Get());
    Hide(bottomSpace ? &bottomSpace->GetGameObject() : nullptr);
}

void BannerBackgroundController::Trace(const std::string& step) { Log::Info("BannerBackgroundController->" + step); }
