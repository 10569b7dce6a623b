#pragma once
#include "engine/core/Event.h"
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "services/localization/ESystemLanguage.h"

#include <map>
#include <string>
#include <string_view>

// Interface texts by key in the current language. The table of the language current when the
// manager is made is loaded once from the text resource named after the language: lines
// "key = value", split at the first " = ", where a literal backslash-n in a value is a line break.
// A key that has no text reads as the key itself, so the interface shows the key.
class LocalizationMgr : public Nuvo::Core::Singleton::GeneralDefaultSingleton<LocalizationMgr>,
                        public Nuvo::Core::Singleton::ISingletonCreateHandler {
public:
    static inline const std::string Separator = " = ";
    static inline const std::string REGEX_FUNCTION = R"(\{script=(.+?)\})";

    void OnSingletonCreated() override;

    [[nodiscard]] std::string GetLocalization(const std::string& key) const;

    // The views redraw themselves on it.
    [[nodiscard]] Event<>& OnUpdateLocalization() { return m_onUpdateLocalization; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    void InitLocalizationData();
    static void ReadTable(std::string_view text, const std::string& tableName, Table& table);
    [[nodiscard]] static std::string ParseLocalLanguageContent(std::string content);

    std::map<ESystemLanguage, Table> m_localizationMap;
    Event<> m_onUpdateLocalization;
};
