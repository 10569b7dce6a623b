/*
 * Keeps a list of settings modules and an index over it by the simple name of each module's type.
 * The list is what ReadJson fills and WriteJson stores; the index is derived from it on the first
 * lookup or AddModule. AddModule extends both together, while ReadJson drops the index so that the
 * next lookup rebuilds it from the new list.
 */
#pragma once
#include "framework/Collections/DictionaryUtil.h"
#include "framework/Core/Singleton/ScriptableSingleton.h"
#include "framework/Settings/ISettingsGroup.h"
#include "framework/Settings/SettingsUtil.h"

#include "engine/core/TypeName.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace Nuvo::Core {

// A settings group asset: a singleton made by its provider, holding its modules in "moduleDatas".
template<class TSingleton, class TProvider>
class SettingsGroup : public Singleton::ScriptableSingleton<TSingleton, TProvider>, public ISettingsGroup {
public:
    using ISettingsGroup::GetModule;

    [[nodiscard]] const SettingsModuleList& ModuleDatas() const override { return moduleDatas; }

    [[nodiscard]] std::shared_ptr<SettingsModule> GetModule(std::string_view simpleTypeName) override
    {
        return DictionaryUtil::GetValue(ModuleDic(), std::string(simpleTypeName));
    }

    bool AddModule(std::shared_ptr<SettingsModule> module) override
    {
        if (!module) {
            return false;
        }
        // The index comes first because it decides whether the list may grow: a second module with
        // the same type name gives false and leaves both as they were. The index takes a copy of
        // the pointer, so the move below still has one to give.
        const auto [entry, added] = ModuleDic().try_emplace(TypeNameOf(typeid(*module)), module);
        if (added) {
            moduleDatas.push_back(std::move(module));
        }
        return added;
    }

    void ReadJson(const nlohmann::ordered_json& json) override
    {
        SettingsUtil::ReadModuleList(json, "moduleDatas", moduleDatas);
        _moduleDic.reset();
    }
    [[nodiscard]] nlohmann::ordered_json WriteJson() const override
    {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["moduleDatas"] = SettingsUtil::WriteModuleList(moduleDatas);
        return json;
    }

protected:
    // Code that edits this list directly must reset _moduleDic too, or lookups go on answering
    // from the old index.
    SettingsModuleList moduleDatas;

private:
    using ModuleMap = std::unordered_map<std::string, std::shared_ptr<SettingsModule>>;
    ModuleMap& ModuleDic()
    {
        if (!_moduleDic) {
            _moduleDic = SettingsUtil::MapBySimpleName(moduleDatas);
        }
        return *_moduleDic;
    }

    std::optional<ModuleMap> _moduleDic;  // built on first need
};

}  // namespace Nuvo::Core
