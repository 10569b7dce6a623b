#include "services/localization/LanguageSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {
// Languages are worked out on every lookup; each bad name is reported once, not on every text.
void WarnOnce(std::string& lastReported, const std::string& name, const std::string& message)
{
    if (lastReported != name) {
        lastReported = name;
        Log::Warning(message);
    }
}
}  // namespace

ESystemLanguage LanguageSettings::Language()
{
    LoadLanguage();
    return m_Language;
}

void LanguageSettings::SetLanguage(ESystemLanguage language)
{
    Prefs::SetString(SAVEKEY, ToString(language));
    m_Language = language;
}

ESystemLanguage LanguageSettings::GetDeviceLanguage()
{
    static std::string lastReported;
    const std::string name = Application::SystemLanguage();
    ESystemLanguage language = ESystemLanguage::English;
    if (!TryParse(name, language)) {
        WarnOnce(lastReported, name, "LanguageSettings->GetDeviceLanguage: no language \"" + name + "\"; using English");
    }
    return language;
}

// A stored name that is no language (a damaged or hand-edited store) falls back to the device's
// language instead of leaving the interface without one.
void LanguageSettings::LoadLanguage()
{
    static std::string lastReported;
    m_Language = ESystemLanguage::English;
    if (!Prefs::HasKey(SAVEKEY)) {
        m_Language = GetDeviceLanguage();
        return;
    }
    const std::string stored = Prefs::GetString(SAVEKEY);
    if (!TryParse(stored, m_Language)) {
        WarnOnce(lastReported, stored,
                 "LanguageSettings->LoadLanguage: the stored language \"" + stored + "\" is unknown; using the device's");
        m_Language = GetDeviceLanguage();
    }
}
