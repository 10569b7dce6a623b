#pragma once
#include "framework/Settings/SettingsGroup.h"
#include "framework/Settings/SettingsGroupProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Nuvo::Core {

class DebugSettings;

class DebugSettingsSingletonProvider : public SettingsGroupProvider<DebugSettings> {
public:
    [[nodiscard]] std::string SingletonResourcePath() const override;
};

// The debug settings group: a master switch, the debug modules and a list of editor-only modules.
// Each debug flag counts only while the master switch is on.
class DebugSettings : public SettingsGroup<DebugSettings, DebugSettingsSingletonProvider> {
public:
    static constexpr const char* RESOURCE_PATH = "debug/debug_settings";

    [[nodiscard]] bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enabled) { isEnabled = enabled; }
    [[nodiscard]] const SettingsModuleList& EditorOnlyDatas() const { return editorOnlyDatas; }

    // The editor-only module of T's simple name, as a T; null when absent.
    template<class T>
    [[nodiscard]] std::shared_ptr<T> GetEditorData()
    {
        if (!_editorDataDic) {
            _editorDataDic = SettingsUtil::MapBySimpleName(editorOnlyDatas);
        }
        return std::dynamic_pointer_cast<T>(DictionaryUtil::GetValue(*_editorDataDic, TypeName<T>()));
    }

    void ReadJson(const nlohmann::ordered_json& json) override;
    [[nodiscard]] nlohmann::ordered_json WriteJson() const override;

private:
    bool isEnabled = false;
    SettingsModuleList editorOnlyDatas;
    std::optional<std::unordered_map<std::string, std::shared_ptr<SettingsModule>>> _editorDataDic;  // built on first need
};

}  // namespace Nuvo::Core
