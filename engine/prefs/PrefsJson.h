#pragma once
#include "engine/core/BoundedJson.h"
#include "engine/prefs/PrefsValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// The saved form of the preferences: {"format":1,"ints":{},"floats":{},"strings":{}}, each key in
// the section of its type. Decoding streams the text straight into the map, so it takes time in
// proportion to the number of keys (times the map's log) and never recurses, and it refuses a text
// beyond the limits below: far above what play writes, low enough that a damaged or hostile file
// cannot exhaust the stack or the memory.
class PrefsJson {
public:
    static constexpr std::size_t MaxBytes = BoundedJson::MaxBytes;  // about 2.5 million level records
    static constexpr int MaxDepth = 64;                            // the saved form itself needs 2

    struct Decoded {
        PrefsMap values;
        std::vector<std::string> skipped;  // entries dropped for a wrong type or range, with the reason
        std::size_t replacedBytes = 0;     // bytes of invalid UTF-8 read as U+FFFD
        // Whether the values differ from what the text says, so the text is worth keeping.
        [[nodiscard]] bool IsRepaired() const { return !skipped.empty() || replacedBytes > 0; }
    };

    [[nodiscard]] static std::string Encode(const PrefsMap& values);
    // None, with the reason in `error`, when the text is not JSON, not of the saved form or beyond
    // the limits.
    [[nodiscard]] static std::optional<Decoded> Decode(std::string_view text, std::string& error);
};

}  // namespace engine::detail
