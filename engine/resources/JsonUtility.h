#pragma once
#include <string>
#include <string_view>

class SettingsAsset;

// A settings asset's fields to and from JSON text.
class JsonUtility {
public:
    // Overwrites the fields present in the text. False, with nothing changed, when the text is not
    // a JSON object; the caller reports it in its own terms.
    [[nodiscard]] static bool FromJsonOverwrite(std::string_view json, SettingsAsset& target);
    // Every field, compact.
    [[nodiscard]] static std::string ToJson(const SettingsAsset& source);
};
