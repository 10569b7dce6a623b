/*
 * Applies the key's sprite on start, enable and disable, and through a subscription held from
 * Start to OnDestroy.
 */
#include "services/localization/Image_Localization.h"

#include "services/localization/LocalizationViewSupport.h"

void Image_Localization::Start()
{
    LocalizationViewSupport::Subscribe(*this, [this] { OnLocalize(); });
    OnLocalize();
}

void Image_Localization::OnEnable() { OnLocalize(); }

void Image_Localization::OnDisable() { OnLocalize(); }

// The subscribed callback captures this, so it must not outlive the object.
void Image_Localization::OnDestroy() { LocalizationViewSupport::Unsubscribe(*this); }

void Image_Localization::OnLocalize() { LocalizationViewSupport::ApplySprite(*this, LocalizationKey, ResetImageSize); }
