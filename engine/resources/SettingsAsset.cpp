/*
 * By default reading ignores the JSON and writing gives an empty object, so subclasses without
 * fields need no overrides.
 */
#include "engine/resources/SettingsAsset.h"

#include "engine/resources/Resources.h"

void SettingsAsset::ReadJson(const nlohmann::ordered_json& /*json*/) {}

nlohmann::ordered_json SettingsAsset::WriteJson() const { return nlohmann::ordered_json::object(); }

std::shared_ptr<JsonAsset> SettingsAsset::FindJson(std::string_view path) { return Resources::Load<JsonAsset>(path); }
