/*
 * Writes the key's text to a text component on enable, at start and on the manager's event, until
 * OnDestroy unsubscribes.
 */
#include "services/localization/Localization_View_Text.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizationViewSupport.h"

void Localization_View_Text::Start()
{
    LocalizationViewSupport::Subscribe(*this, [this] { OnLocalize(); });
    // Repeats what enabling did, so a key assigned between enable and start is shown.
    OnLocalize();
}

void Localization_View_Text::OnEnable() { OnLocalize(); }

void Localization_View_Text::OnDestroy() { LocalizationViewSupport::Unsubscribe(*this); }

void Localization_View_Text::OnLocalize()
{
    const auto text = LocalizationViewSupport::Text(LocalizationKey);
    if (!text) {
        return;
    }
    if (!m_text) {
        m_text = GetComponent<Text>();
    }
    if (m_text) {
        m_text->SetText(*text);
    }
}
