#pragma once
#include "engine/core/Log.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Nuvo::Core::Widget {

// Patches a text (usually a file's): whole-text replacements and per-line edits. Log lines read
// "<LogTag> TextModifier-><operation>: <message>".
class TextModifier {
public:
    struct TextMod {
        std::string pattern;
        std::string replace;
    };
    struct LineMod {
        std::string pattern;
        std::string before;
        std::string after;
        std::string replace;
    };

    explicit TextModifier(std::string logTag = "") : m_logTag(std::move(logTag)) {}

    [[nodiscard]] const std::string& LogTag() const { return m_logTag; }

    bool ReadFromFile(const std::filesystem::path& filePath);
    void ReadFromString(std::string text) { _content = std::move(text); }
    bool WriteToFile(const std::filesystem::path& filePath) const;  // the text over the file
    [[nodiscard]] std::string WriteToString() const { return _content; }

    // Replaces every occurrence of each non-empty pattern, in order; answers whether the text changed.
    bool ModifyTexts(std::span<const TextMod> textMods);
    // Rewrites each line that contains a mod's pattern: the befores, then the replaces (or the line
    // itself when no matching mod has one), then the afters, each on its own line. Every written
    // line ends with "\n". Answers whether any line matched.
    bool ModifyLines(std::span<const LineMod> lineMods);

private:
    // There is a text to change and something to change it with; otherwise one warning.
    [[nodiscard]] bool CanModify(std::string_view operation, bool hasMods, std::string_view noModsMessage) const;
    void Write(ELogLevel level, std::string_view operation, std::string_view message) const;

    std::string _content;
    std::string m_logTag;
};

}  // namespace Nuvo::Core::Widget
