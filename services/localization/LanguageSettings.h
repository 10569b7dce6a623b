#pragma once
#include "services/localization/ESystemLanguage.h"

#include <string>

// The language the interface uses: the stored choice when there is one, else the device's language.
// It is worked out again on every read, so a changed choice or device language shows at once.
class LanguageSettings {
public:
    static inline const std::string SAVEKEY = "VantelLanguageSetting_SAVEKEY";

    [[nodiscard]] static ESystemLanguage Language();
    static void SetLanguage(ESystemLanguage language);  // stored and current
    // English when the device reports a language the game does not know.
    [[nodiscard]] static ESystemLanguage GetDeviceLanguage();

private:
    static void LoadLanguage();

    static inline ESystemLanguage m_Language = ESystemLanguage::English;
};
