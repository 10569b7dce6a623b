#pragma once
#include "framework/Settings/ISettingsGroup.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Nuvo::Core {

// Helpers of the settings groups. Their log lines read "[Nuvo Settings] <operation>: <message>".
class SettingsUtil {
public:
    // The file's whole text; the empty text for an empty path or a missing file. A "file://" path
    // is read as a file; other URLs cannot be fetched here and give the empty text with a warning.
    [[nodiscard]] static std::string ReadAllText(const std::string& filePath);
    // Applies a streaming-assets override: a JSON object from each module's full type name to a
    // JSON string of that module's fields. Entries apply in order; a module the group lacks is made
    // and added. A key naming no settings-module type, or a module text that is not a JSON object,
    // raises an error that ends the override there, keeping the entries already applied.
    static void OverrideFromJson(ISettingsGroup& settings, std::string_view json);
    // The group in the same form as the override file, compact.
    [[nodiscard]] static std::string ToJson(ISettingsGroup& settings);
    static void Log(ELogLevel level, std::string_view key, std::string_view message);
    [[nodiscard]] static std::filesystem::path AndroidStreamingAssetsDirectory();

    // The module lists of group assets: [{"type": <full type name>, "name": ..., <module fields>}].
    // An unknown type leaves an empty entry, which the module maps skip.
    static void ReadModuleList(const nlohmann::ordered_json& json, std::string_view key, SettingsModuleList& modules);
    [[nodiscard]] static nlohmann::ordered_json WriteModuleList(const SettingsModuleList& modules);
    // Modules by their type's simple name, in list order; empty entries skipped, the first of a name kept.
    [[nodiscard]] static std::unordered_map<std::string, std::shared_ptr<SettingsModule>> MapBySimpleName(
        const SettingsModuleList& modules);
};

}  // namespace Nuvo::Core
