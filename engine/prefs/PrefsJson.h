#pragma once
#include "engine/prefs/PrefsValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// The saved form of the preferences: {"format":1,"ints":{},"floats":{},"strings":{}}, each key in
// the section of its type.
class PrefsJson {
public:
    struct Decoded {
        PrefsMap values;
        std::vector<std::string> skipped;  // entries dropped for a wrong type or range, with the reason
    };

    [[nodiscard]] static std::string Encode(const PrefsMap& values);
    // None, with the reason in `error`, when the text is not JSON or not of the saved form.
    [[nodiscard]] static std::optional<Decoded> Decode(std::string_view text, std::string& error);
};

}  // namespace engine::detail
