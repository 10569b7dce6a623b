/*
 * Links the localisation views to the manager and turns keys into content. Views subscribe and
 * leave under their own identity, while the sprite path reuses the text lookup and treats the text
 * found as a resource path.
 */
#include "services/localization/LocalizationViewSupport.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/Core/Singleton/SingletonUtil.h"
#include "services/localization/LocalizationMgr.h"

void LocalizationViewSupport::Subscribe(const Component& view, std::function<void()> onLocalize)
{
    LocalizationMgr::Instance()->OnUpdateLocalization().AddListener(view, std::move(onLocalize));
}

// A view destroyed before it subscribed does not make the manager just to leave it.
void LocalizationViewSupport::Unsubscribe(const Component& view)
{
    if (auto* manager = Nuvo::Core::Singleton::SingletonUtil::Get<LocalizationMgr>()) {
        manager->OnUpdateLocalization().RemoveListeners(view);
    }
}

// A key missing from the table comes back as the key itself, so none results only from an empty
// key or an entry whose value is empty.
std::optional<std::string> LocalizationViewSupport::Text(const std::string& key)
{
    if (key.empty()) {
        return std::nullopt;
    }
    std::string text = LocalizationMgr::Instance()->GetLocalization(key);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

void LocalizationViewSupport::ApplySprite(Image& image, const std::string& key, bool resetImageSize)
{
    const auto path = Text(key);
    if (!path) {
        return;
    }
    auto sprite = Resources::Load<Sprite>(*path);
    if (!sprite) {
        return;
    }
    // The sprite goes first, so that the native size is taken from the new one.
    image.SetSprite(std::move(sprite));
    if (resetImageSize) {
        image.SetNativeSize();
    }
}
