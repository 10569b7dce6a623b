/*
 * Loads a text into _content, edits it there and writes it out again. Both edits first pass
 * CanModify, which warns and stops them when there is no text or no mods. ModifyTexts changes the
 * text in place; ModifyLines splits it, builds a new text and swaps that in at the end.
 */
#include "framework/Widget/TextModifier.h"

#include "engine/core/File.h"

#include <optional>
#include <vector>

namespace Nuvo::Core::Widget {

namespace {
// Lines as any line break ends them ("\r\n", "\n" or "\r"); a final break opens no empty line.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        // compare clips at the end of the text, so a lone final "\n" counts as one character.
        // "a\r\n\nb" gives "a", an empty line and "b".
        const std::size_t breakLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        text.remove_prefix(end + breakLength);
    }
    return lines;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern still
// ends: "a" to "aa" turns "aba" into "aabaa". The pattern must not be empty, as it would match
// again without end.
void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replace)
{
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replace.size())) {
        text.replace(at, pattern.size(), replace);
    }
}
}  // namespace

bool TextModifier::ReadFromFile(const std::filesystem::path& filePath)
{
    // A missing file and a failed read both end as nullopt, and _content then keeps its earlier
    // text.
    std::optional<std::string> text = File::Exists(filePath) ? File::ReadAllText(filePath) : std::nullopt;
    if (!text) {
        Write(ELogLevel::Warning, "ReadFromFile", "file not exists in path: " + filePath.string());
        return false;
    }
    _content = std::move(*text);
    return true;
}

bool TextModifier::WriteToFile(const std::filesystem::path& filePath) const { return File::WriteAllText(filePath, _content); }

bool TextModifier::ModifyTexts(std::span<const TextMod> textMods)
{
    if (!CanModify("ModifyTexts", !textMods.empty(), "no text mods")) {
        return false;
    }
    const std::string before = _content;
    // Each mod sees the result of those before it: "a" to "b", then "b" to "c", turns "a" into
    // "c".
    for (const TextMod& mod : textMods) {
        if (!mod.pattern.empty()) {
            ReplaceAll(_content, mod.pattern, mod.replace);
        }
    }
    return _content != before;
}

bool TextModifier::ModifyLines(std::span<const LineMod> lineMods)
{
    if (!CanModify("ModifyLines", !lineMods.empty(), "no line mods")) {
        return false;
    }
    std::string modified;
    bool anyMatched = false;
    // The lines are views into _content, so it must stay unchanged until the loop is done.
    for (const std::string_view line : SplitLines(_content)) {
        std::vector<const LineMod*> matching;
        for (const LineMod& mod : lineMods) {
            if (line.find(mod.pattern) != std::string_view::npos) {
                matching.push_back(&mod);
            }
        }
        if (matching.empty()) {
            modified.append(line).append("\n");
            continue;
        }
        anyMatched = true;
        std::string block = "[Pattern]: " + std::string(line) + "\n[Original]:\n" + std::string(line) + "\n[Modified]:\n";
        // Writes to the new text and the log block alike, so the log shows what the line became.
        const auto emit = [&](std::string_view written) {
            modified.append(written).append("\n");
            block.append(written).append("\n");
        };
        for (const LineMod* mod : matching) {
            if (!mod->before.empty()) {
                emit(mod->before);
            }
        }
        bool replaced = false;
        for (const LineMod* mod : matching) {
            if (!mod->replace.empty()) {
                emit(mod->replace);
                replaced = true;
            }
        }
        // A replace stands for the whole line, not just the matched part. An empty one counts as
        // none, so the line stays.
        if (!replaced) {
            emit(line);
        }
        for (const LineMod* mod : matching) {
            if (!mod->after.empty()) {
                emit(mod->after);
            }
        }
        Write(ELogLevel::Info, "ModifyLines", block);
    }
    _content = std::move(modified);
    return anyMatched;
}

bool TextModifier::CanModify(std::string_view operation, bool hasMods, std::string_view noModsMessage) const
{
    if (_content.empty()) {
        Write(ELogLevel::Warning, operation, "no content");
        return false;
    }
    if (!hasMods) {
        Write(ELogLevel::Warning, operation, noModsMessage);
        return false;
    }
    return true;
}

void TextModifier::Write(ELogLevel level, std::string_view operation, std::string_view message) const
{
    Log::Write(level, m_logTag + " TextModifier->" + std::string(operation) + ": " + std::string(message));
}

}  // namespace Nuvo::Core::Widget
