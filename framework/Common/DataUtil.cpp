#include "framework/Common/DataUtil.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <regex>

namespace Nuvo::Common {

namespace {
std::optional<std::regex> Compile(std::string_view pattern)
{
    try {
        return std::regex(pattern.begin(), pattern.end());
    } catch (const std::regex_error& error) {
        Log::Warning("DataUtil->EncryptKey: the letter pattern is not a valid expression (" + std::string(error.what()) +
                     "); every middle character is masked");
        return std::nullopt;
    }
}
}  // namespace

// Character by character rather than one look-around expression: std::regex has no look-behind,
// and matching one character at a time gives exactly one "*" per masked character.
std::string DataUtil::EncryptKey(std::string_view key, std::string_view letterPattern, int keepHeadLetters,
                                 int keepTailLetters)
{
    const std::size_t head = static_cast<std::size_t>(std::max(keepHeadLetters, 0));
    const std::size_t tail = static_cast<std::size_t>(std::max(keepTailLetters, 0));
    std::string masked(key);
    if (masked.size() <= head + tail) {
        return masked;
    }
    const std::optional<std::regex> letter = Compile(letterPattern);
    for (std::size_t i = head; i < masked.size() - tail; ++i) {
        const char one[] = {masked[i], '\0'};
        if (!letter || std::regex_match(one, *letter)) {
            masked[i] = '*';
        }
    }
    return masked;
}

}  // namespace Nuvo::Common
