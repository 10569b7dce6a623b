#pragma once
#include "engine/core/JsonFields.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"
#include <optional>
#include <string>
#include <string_view>

// Base of the authored configuration assets (pose levels, shows, mini-games, win animators). Each is a
// JSON object under content/resources/GLD/... whose keys are the asset's field names; references to
// other assets (controllers, templates, avatars) are resource paths, resolved by whoever uses them.
class LocalConfigBase {
public:
    // The asset at `path` read into a fresh T, or none when it is missing or not a JSON object. Assets
    // are not cached here: every call reads the file again and callers keep the result.
    template<class T> static std::optional<T> LoadAsset(const std::string& path, std::string_view operation);

protected:
    static void LogMissing(std::string_view operation, const std::string& path);
    static void LogNotAnObject(std::string_view operation, const std::string& path);
};

template<class T> std::optional<T> LocalConfigBase::LoadAsset(const std::string& path, std::string_view operation)
{
    const auto asset = Resources::Load<JsonAsset>(path);
    if (!asset) {
        LogMissing(operation, path);
        return std::nullopt;
    }
    const auto& json = asset->GetJson();
    if (!json.is_object()) {
        LogNotAnObject(operation, path);
        Resources::UnloadAsset(asset);
        return std::nullopt;
    }
    T config;
    ReadJson(json, config);
    Resources::UnloadAsset(asset);
    return config;
}
