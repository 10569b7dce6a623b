/*
 * Keeps an image in step with its key: enabling applies the sprite, Start only adds the listener,
 * and OnDestroy removes it.
 */
#include "services/localization/Localization_View_Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "services/localization/LocalizationViewSupport.h"

// Subscribing does not apply the sprite: the enable before it already did.
void Localization_View_Image::Start()
{
    LocalizationViewSupport::Subscribe(*this, [this] { OnLocalize(); });
}

void Localization_View_Image::OnEnable() { OnLocalize(); }

void Localization_View_Image::OnDestroy() { LocalizationViewSupport::Unsubscribe(*this); }

void Localization_View_Image::OnLocalize()
{
    // Looked up again on each call until an image is found, so one added later still works.
    if (!m_image) {
        m_image = GetComponent<Image>();
    }
    if (m_image) {
        LocalizationViewSupport::ApplySprite(*m_image, LocalizationKey, ResetImageSize);
    }
}
