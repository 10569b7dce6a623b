/*
 * Moves settings modules between memory and two JSON forms, with TypeRegistry translating between
 * a module's type and its full type name in both. The override form, read by OverrideFromJson and
 * written by ToJson, maps each full type name to a string that itself holds JSON. The asset form,
 * read by ReadModuleList and written by WriteModuleList, is a list of objects with the module's
 * fields beside its type and name. Simple type names serve only for the lookup map and as default
 * module names.
 */
#include "framework/Settings/SettingsUtil.h"

#include "framework/Collections/DictionaryUtil.h"

#include "engine/core/File.h"
#include "engine/core/Paths.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/JsonUtility.h"

#include <optional>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Nuvo::Core {

namespace {

constexpr std::string_view FileScheme = "file://";

// The full type name a module is registered under; none (with the warning) when it has none.
std::optional<std::string> FullTypeNameOf(const SettingsModule& module, std::string_view key)
{
    // The module is passed by reference to a polymorphic base, so typeid gives the type of the
    // actual module and not SettingsModule.
    std::optional<std::string> name = TypeRegistry::SettingsAssetName(std::type_index(typeid(module)));
    if (!name) {
        SettingsUtil::Log(ELogLevel::Warning, key, "can't get type for module: " + module.GetName());
    }
    return name;
}

// A text field of a JSON object, or the fallback when it is absent or not a text.
std::string TextField(const nlohmann::ordered_json& entry, std::string_view key, std::string fallback)
{
    // The null that WriteModuleList stores for an empty slot ends here and yields the fallback.
    if (!entry.is_object()) {
        return fallback;
    }
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : fallback;
}

std::shared_ptr<SettingsModule> CreateModule(std::string_view fullTypeName)
{
    // The cast turns a registered asset that is not a settings module into null, so callers need
    // only the one null check.
    return std::dynamic_pointer_cast<SettingsModule>(TypeRegistry::CreateSettingsAsset(fullTypeName));
}

}  // namespace

std::string SettingsUtil::ReadAllText(const std::string& filePath)
{
    if (filePath.empty()) {
        return {};
    }
    std::string_view path = filePath;
    if (path.starts_with(FileScheme)) {
        path.remove_prefix(FileScheme.size());
    } else if (path.find("://") != std::string_view::npos) {
        Log(ELogLevel::Warning, "SettingsUtil->ReadAllText", "can NOT fetch " + filePath + " here");
        return {};
    }
    const std::filesystem::path file(path);
    // A file that exists but gives no text on reading ends as the empty text, the same as a
    // missing one.
    return File::Exists(file) ? File::ReadAllText(file).value_or("") : std::string();
}

void SettingsUtil::OverrideFromJson(ISettingsGroup& settings, std::string_view json)
{
    constexpr std::string_view Key = "SettingsUtil->OverrideFromJson";
    if (json.empty()) {
        Log(ELogLevel::Warning, Key, "NO override because empty json");
        return;
    }
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which is not an object and so ends in the warning below.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        Log(ELogLevel::Warning, Key, "can NOT parse json: " + std::string(json));
        return;
    }
    std::unordered_map<std::string, std::shared_ptr<SettingsModule>> byFullName;
    for (const std::shared_ptr<SettingsModule>& module : settings.ModuleDatas()) {
        if (!module) {
            continue;
        }
        if (std::optional<std::string> name = FullTypeNameOf(*module, Key)) {
            // When two modules share a type, the first in the list receives the override.
            byFullName.try_emplace(std::move(*name), module);
        }
    }
    for (const auto& [key, value] : parsed.items()) {
        // The value must be a string of JSON, as in {"A.B": "{\"settings\": {}}"}; a nested object
        // is skipped with a warning, and the entries after it still apply.
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Log(ELogLevel::Warning, Key, "can NOT get module data json: " + key);
            continue;
        }
        // Indexing adds a null slot for an unknown key, and the reference lets the module created
        // below fill that slot.
        std::shared_ptr<SettingsModule>& module = byFullName[key];
        if (!module) {
            Log(ELogLevel::Info, Key, "create module instance: " + key);
            module = CreateModule(key);
            if (!module) {
                throw std::invalid_argument("no settings module type is registered as " + key);
            }
            if (settings.AddModule(module)) {
                Log(ELogLevel::Info, Key, "module: " + key + ", added");
            } else {
                Log(ELogLevel::Warning, Key, "module: " + key + ", exists");
            }
        }
        if (!JsonUtility::FromJsonOverwrite(value.get_ref<const std::string&>(), *module)) {
            throw std::invalid_argument("the module data of " + key + " is not a JSON object");
        }
    }
}

std::string SettingsUtil::ToJson(ISettingsGroup& settings)
{
    constexpr std::string_view Key = "SettingsUtil->ToJson";
    nlohmann::ordered_json result = nlohmann::ordered_json::object();
    for (const std::shared_ptr<SettingsModule>& module : settings.ModuleDatas()) {
        if (!module) {
            continue;
        }
        const std::string json = JsonUtility::ToJson(*module);
        Log(ELogLevel::Info, Key, "module: " + module->GetName() + ", json: " + json);
        if (std::optional<std::string> name = FullTypeNameOf(*module, Key)) {
            // Stored as a string and not as a nested object, since OverrideFromJson accepts only
            // strings. A module without a registered name has been logged by now but is left out
            // of the result.
            result[*name] = json;
        }
    }
    return result.dump();
}

void SettingsUtil::Log(ELogLevel level, std::string_view key, std::string_view message)
{
    ::Log::Write(level, "[Nuvo Settings] " + std::string(key) + ": " + std::string(message));
}

std::filesystem::path SettingsUtil::AndroidStreamingAssetsDirectory() { return Paths::Content() / "Plugins/Android/assets"; }

void SettingsUtil::ReadModuleList(const nlohmann::ordered_json& json, std::string_view key, SettingsModuleList& modules)
{
    const auto list = json.find(key);
    if (list == json.end()) {
        return;
    }
    if (!list->is_array()) {
        Log(ELogLevel::Warning, "SettingsUtil->ReadModuleList", std::string(key) + " is not a list; modules kept");
        return;
    }
    // Cleared only after the checks above, so an absent key or a value that is not a list leaves
    // the present modules in place.
    modules.clear();
    for (const nlohmann::ordered_json& entry : *list) {
        const std::string type = TextField(entry, "type", "");
        std::shared_ptr<SettingsModule> module = CreateModule(type);
        if (!module) {
            Log(ELogLevel::Warning, "SettingsUtil->ReadModuleList", "no settings module type is registered as \"" + type + "\"");
        } else {
            module->SetName(TextField(entry, "name", TypeNameOf(typeid(*module))));
            // The module gets the whole entry, because its own fields lie beside "type" and "name"
            // and not in an object of their own.
            module->ReadJson(entry);
        }
        // Null is added as well, which keeps positions: of three entries with an unknown type in
        // the middle, the list still has three and index 1 is null.
        modules.push_back(std::move(module));
    }
}

nlohmann::ordered_json SettingsUtil::WriteModuleList(const SettingsModuleList& modules)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::shared_ptr<SettingsModule>& module : modules) {
        // The null test must come before typeid, which throws when given a dereferenced null
        // pointer of a polymorphic type.
        std::optional<std::string> type = module ? TypeRegistry::SettingsAssetName(std::type_index(typeid(*module))) : std::nullopt;
        if (!type) {
            list.push_back(nullptr);  // an empty entry stays an empty entry
            continue;
        }
        nlohmann::ordered_json entry = {{"type", *type}, {"name", module->GetName()}};
        // Fields from WriteJson replace keys already in the entry, so a module must not write
        // fields named "type" or "name".
        entry.update(module->WriteJson());
        list.push_back(std::move(entry));
    }
    return list;
}

std::unordered_map<std::string, std::shared_ptr<SettingsModule>> SettingsUtil::MapBySimpleName(const SettingsModuleList& modules)
{
    // Keys come from the same TypeNameOf call that SettingsGroup::AddModule uses, so a map built
    // here and later additions agree on names.
    return DictionaryUtil::Create(modules, [](const std::shared_ptr<SettingsModule>& module) {
        return module ? std::optional<std::string>(TypeNameOf(typeid(*module))) : std::nullopt;
    });
}

}  // namespace Nuvo::Core
