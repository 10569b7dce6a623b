#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 checks for text that comes from outside (saves, content files).
class Utf8 {
public:
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

    // `text` with every byte that does not begin or continue a well-formed UTF-8 sequence (overlong
    // forms, surrogates and code points above U+10FFFF included) replaced by U+FFFD, so the rest of
    // the text survives. Returns how many replacements were made; `out` is a copy when none were.
    static std::size_t ReplaceInvalid(std::string_view text, std::string& out);
};
