/*
 * Loads the current language's text table when the singleton is created and turns keys into
 * display text. GetLocalization asks LanguageSettings for the language on each call, looks the key
 * up, fills in placeholders and then line breaks. Only a language current during
 * InitLocalizationData gets a table; for others, and for unknown keys, the key itself comes back.
 */
#include "services/localization/LocalizationMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "services/localization/LanguageSettings.h"
#include "services/localization/LocalizationUtils.h"

#include <regex>

namespace {
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
}  // namespace

void LocalizationMgr::OnSingletonCreated() { InitLocalizationData(); }

void LocalizationMgr::InitLocalizationData()
{
    const ESystemLanguage language = LanguageSettings::Language();
    // Creates the language's table before loading, so a missing asset leaves it empty.
    Table& table = m_localizationMap[language];
    const std::string name = ToString(language);
    const auto asset = Resources::Load<TextAsset>(name);
    if (!asset) {
        Log::Warning("LocalizationMgr->InitLocalizationData: no language table \"" + name + "\"; texts show their keys");
        return;
    }
    ReadTable(asset->GetText(), name, table);
}

void LocalizationMgr::ReadTable(std::string_view text, const std::string& tableName, Table& table)
{
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Stepping past the newline also ends the loop: after the last line, start exceeds
        // text.size().
        start = end + 1;
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        // The first separator splits the line; later ones stay in the value.
        const std::size_t separator = line.find(Separator);
        if (separator == std::string_view::npos) {
            Log::Warning(Format("LocalizationMgr->InitLocalizationData: line {0} of \"{1}\" has no \"{2}\"; skipped",
                                lineNumber, tableName, Separator));
            continue;
        }
        std::string key(line.substr(0, separator));
        std::string value(line.substr(separator + Separator.size()));
        // The first entry for a key stays; the logged value is the rejected one.
        if (table.contains(key)) {
            Log::Error(Format("Same value : {0} _ {1}", key, value));
            continue;
        }
        table.emplace(std::move(key), std::move(value));
    }
}

std::string LocalizationMgr::GetLocalization(const std::string& key) const
{
    const auto table = m_localizationMap.find(LanguageSettings::Language());
    if (table == m_localizationMap.end()) {
        return key;
    }
    const auto entry = table->second.find(key);
    if (entry == table->second.end()) {
        return key;
    }
    std::string text = ParseLocalLanguageContent(entry->second);
    // A newline ends a table entry, so a value carries a backslash and an "n" instead. Converting
    // last also covers text that the functions returned.
    ReplaceAll(text, "\\n", "\n");
    return text;
}

// Each "{script=Name}" whose name is a text function is replaced, everywhere it occurs, by what the
// function returns; other placeholders stay as they are.
std::string LocalizationMgr::ParseLocalLanguageContent(std::string content)
{
    static const std::regex placeholder(REGEX_FUNCTION);
    // Matching runs over a copy, because replacing inside content would invalidate the iterators.
    const std::string original = content;
    for (auto match = std::sregex_iterator(original.begin(), original.end(), placeholder);
         match != std::sregex_iterator(); ++match) {
        const auto function = LocalizationUtils::Functions().find((*match)[1].str());
        if (function != LocalizationUtils::Functions().end()) {
            ReplaceAll(content, match->str(), function->second());
        }
    }
    return content;
}
