/*
 * Moves a settings asset's fields between the object and JSON text through its virtual ReadJson
 * and WriteJson.
 */
#include "engine/resources/JsonUtility.h"

#include "engine/resources/SettingsAsset.h"

bool JsonUtility::FromJsonOverwrite(std::string_view json, SettingsAsset& target)
{
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    // A failed parse gives a discarded value, which is not an object either.
    if (!parsed.is_object()) {
        return false;
    }
    target.ReadJson(parsed);
    return true;
}

std::string JsonUtility::ToJson(const SettingsAsset& source) { return source.WriteJson().dump(); }
