/*
 * Looks for a settings group in its resource first and returns that one unchanged, so the
 * streaming file matters only when the resource load gives nothing. The fallback takes a default
 * group from the base provider, reads the JSON text beside the streaming assets and lets
 * SettingsUtil::OverrideFromJson apply it. A standard exception on that path is logged, and the
 * group is still returned.
 */
#pragma once
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "framework/Core/Singleton/SingletonProviders.h"
#include "framework/Settings/SettingsUtil.h"

#include "engine/core/Format.h"
#include "engine/core/Paths.h"
#include "engine/resources/SettingsAsset.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace Nuvo::Core {

// Provides a settings group from its resource; when the build has none, a default group that a
// "<path>.json" file in the streaming assets may fill (modules present there overwrite only the
// fields they name).
template<class TSettingsGroup>
class SettingsGroupProvider : public Singleton::ScriptableSingletonProvider<TSettingsGroup>,
                              public Singleton::IResourceSingletonProvider {
public:
    std::shared_ptr<TSettingsGroup> ProvideSingleton() override
    {
        constexpr const char* Key = "SettingsGroupProvider->ProvideSingleton";
        const std::string path = SingletonResourcePath();
        if (auto loaded = SettingsAsset::Load<TSettingsGroup>(path)) {
            return loaded;
        }
        SettingsUtil::Log(ELogLevel::Warning, Key, "can NOT load from resource path: " + path + ", provide default");
        // The base class is named in the call because a plain ProvideSingleton() would call this
        // override again without end.
        std::shared_ptr<TSettingsGroup> group = Singleton::ScriptableSingletonProvider<TSettingsGroup>::ProvideSingleton();
        try {
            // A resource path "Config/Game" is looked up as "Config/Game.json" under the streaming
            // assets.
            const std::filesystem::path streamingPath = Paths::StreamingAssets() / (path + ".json");
            SettingsUtil::Log(ELogLevel::Warning, Key, "try to load from streaming path: " + streamingPath.string());
            const std::string json = SettingsUtil::ReadAllText(streamingPath.string());
            if (json.empty()) {
                return group;
            }
            SettingsUtil::Log(ELogLevel::Info, Key, "override by json: " + json);
            // Changes the group in place, so when a later entry throws, the group returned below
            // keeps the entries applied before it.
            SettingsUtil::OverrideFromJson(*group, json);
        } catch (const std::exception& error) {
            SettingsUtil::Log(ELogLevel::Warning, Key, Format("load failed from streaming path failed, exception: {0}", error.what()));
        }
        return group;
    }
};

}  // namespace Nuvo::Core
