/*
 * Loads and saves the debug group's own fields on top of what the SettingsGroup base reads and
 * writes, using the same keys both ways.
 */
#include "framework/Settings/DebugSettings.h"

namespace Nuvo::Core {

std::string DebugSettingsSingletonProvider::SingletonResourcePath() const { return DebugSettings::RESOURCE_PATH; }

void DebugSettings::ReadJson(const nlohmann::ordered_json& json)
{
    SettingsGroup::ReadJson(json);
    // A missing key leaves the current value untouched, just as a wrongly typed one does.
    if (const auto found = json.find("isEnabled"); found != json.end()) {
        if (found->is_boolean()) {
            isEnabled = found->get<bool>();
        } else {
            SettingsUtil::Log(ELogLevel::Warning, "DebugSettings->ReadJson", "isEnabled is not a boolean; kept");
        }
    }
    SettingsUtil::ReadModuleList(json, "editorOnlyDatas", editorOnlyDatas);
    // The name map was built from the previous list; dropping it makes GetEditorData rebuild it on
    // the next call.
    _editorDataDic.reset();
}

nlohmann::ordered_json DebugSettings::WriteJson() const
{
    nlohmann::ordered_json json = SettingsGroup::WriteJson();
    json["isEnabled"] = isEnabled;
    json["editorOnlyDatas"] = SettingsUtil::WriteModuleList(editorOnlyDatas);
    return json;
}

}  // namespace Nuvo::Core
