/*
 * Sets its own text from its key on start, enable, disable and the manager's event; with no text
 * for the key, the current text stays.
 */
#include "services/localization/Text_Localization.h"

#include "services/localization/LocalizationViewSupport.h"

void Text_Localization::Start()
{
    LocalizationViewSupport::Subscribe(*this, [this] { OnLocalize(); });
    OnLocalize();
}

void Text_Localization::OnEnable() { OnLocalize(); }

void Text_Localization::OnDisable() { OnLocalize(); }

void Text_Localization::OnDestroy() { LocalizationViewSupport::Unsubscribe(*this); }

void Text_Localization::OnLocalize()
{
    if (const auto text = LocalizationViewSupport::Text(LocalizationKey)) {
        SetText(*text);
    }
}
