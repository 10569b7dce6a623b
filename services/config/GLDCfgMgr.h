#pragma once
#include "engine/core/JsonFields.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "services/config/ConfigBase.h"
#include <map>
#include <memory>
#include <optional>
#include <string>

// Loads the design tables on their first request and shares them, read-only, for the whole process.
//
// A table is the text resource "GLD/GoogleConfigs/<name>" holding one JSON object with one key
// "_datas", an array of row objects: {"_datas": [{"id": 10000001, "item_type": 2, ...}, ...]}. Row keys
// are the row class's field names; enums are their integer values. A missing key keeps the field's
// default, an unknown key is ignored, a key of the wrong type is logged and keeps the default.
class GLDCfgMgr {
public:
    enum class EGLDConfigType { GoogleSheetConfig = 0, LocalConfig = 1 };

    static inline const std::string GLD_FILE_PATH = "GLD/GoogleConfigs";
    static inline const std::string GLD_LOCAL_FILE_PATH = "GLD/LocalConfig";  // no table lives here

    static GLDCfgMgr& Instance();  // made on first use; the game uses only this one

    // The table `configName` as a T: the cached one, else loaded now. None when the resource is
    // missing or malformed (nothing is cached, so a later request tries again) and when the name is
    // cached as another class.
    template<class T> [[nodiscard]] std::shared_ptr<const T> GetConfigData(const std::string& configName);

    // Loads, parses and caches the table, releasing its text resource afterwards.
    template<class T> std::shared_ptr<const T> LoadGameConfig(const std::string& configName);

    // The text resource of a table; none (and "Asset load error : path = <path>") when it is missing.
    [[nodiscard]] std::shared_ptr<TextAsset> LoadConfigAssets(EGLDConfigType configType, const std::string& configName);

    [[nodiscard]] static std::string GetConfigLoadPath(EGLDConfigType configType, const std::string& configName);

    [[nodiscard]] bool Inited() const { return true; }  // the cache exists from construction

private:
    // The parsed table object, or none (logged) when the resource is missing or is not a JSON object.
    std::optional<nlohmann::ordered_json> LoadTableJson(const std::string& configName);
    static void LogCachedAsOtherClass(const std::string& configName);

    std::map<std::string, std::shared_ptr<ConfigBase>> m_gameConfigMap;
};

template<class T> std::shared_ptr<const T> GLDCfgMgr::GetConfigData(const std::string& configName)
{
    const auto cached = m_gameConfigMap.find(configName);
    if (cached == m_gameConfigMap.end()) {
        return LoadGameConfig<T>(configName);
    }
    auto table = std::dynamic_pointer_cast<const T>(cached->second);
    if (!table) {
        LogCachedAsOtherClass(configName);
    }
    return table;
}

template<class T> std::shared_ptr<const T> GLDCfgMgr::LoadGameConfig(const std::string& configName)
{
    const auto json = LoadTableJson(configName);
    if (!json) {
        return nullptr;
    }
    auto table = std::make_shared<T>();
    ReadJson(*json, *table);
    m_gameConfigMap[configName] = table;
    return table;
}
