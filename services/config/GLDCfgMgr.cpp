/*
 * Turns a table name into a parsed JSON object, from which the header's templates fill a row class
 * and cache it. A request goes from name to resource path, to text asset, to JSON. A missing asset
 * or text that isn't an object ends it with a logged error and an empty result, so nothing is
 * cached.
 */
#include "services/config/GLDCfgMgr.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "framework/Core/Singleton/SingletonUtil.h"

GLDCfgMgr& GLDCfgMgr::Instance()
{
    static std::unique_ptr<GLDCfgMgr> m_instance;
    if (!m_instance) {
        m_instance = std::make_unique<GLDCfgMgr>();
        // A relaunch in one test process starts, like a new process, with no table loaded.
        Nuvo::Core::Singleton::SingletonUtil::RegisterReset([] { m_instance.reset(); });
    }
    return *m_instance;
}

std::shared_ptr<TextAsset> GLDCfgMgr::LoadConfigAssets(EGLDConfigType configType, const std::string& configName)
{
    const std::string path = GetConfigLoadPath(configType, configName);
    auto asset = Resources::Load<TextAsset>(path);
    if (!asset) {
        Log::Error("Asset load error : path = " + path);
    }
    return asset;
}

std::string GLDCfgMgr::GetConfigLoadPath(EGLDConfigType configType, const std::string& configName)
{
    switch (configType) {
    case EGLDConfigType::GoogleSheetConfig: return GLD_FILE_PATH + "/" + configName;
    case EGLDConfigType::LocalConfig: return GLD_LOCAL_FILE_PATH + "/" + configName;
    }
    // Reached only by a value outside the two enumerators; the name then serves as the whole path.
    return configName;
}

std::optional<nlohmann::ordered_json> GLDCfgMgr::LoadTableJson(const std::string& configName)
{
    const auto asset = LoadConfigAssets(EGLDConfigType::GoogleSheetConfig, configName);
    if (!asset) {
        return std::nullopt;
    }
    std::string error;
    auto json = BoundedJson::Parse(asset->GetText(), error);
    // The parsed JSON owns its values, so the text can go now, before the check below can return
    // early.
    Resources::UnloadAsset(asset);
    if (!json || !json->is_object()) {
        Log::Error("GLDCfgMgr->LoadGameConfig: table " + configName + " is not a JSON object" +
                   (error.empty() ? "" : " (" + error + ")") + "; not loaded");
        return std::nullopt;
    }
    // Only a warning: the object is still returned, so the table is cached with its default list.
    if (!json->contains("_datas")) {
        Log::Warning("GLDCfgMgr->LoadGameConfig: table " + configName + " has no \"_datas\" list");
    }
    return json;
}

void GLDCfgMgr::LogCachedAsOtherClass(const std::string& configName)
{
    Log::Error("GLDCfgMgr->GetConfigData: table " + configName + " is already loaded as another class");
}
