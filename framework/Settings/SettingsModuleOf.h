#pragma once
#include "framework/Core/Singleton/SingletonUtil.h"
#include "framework/Settings/SettingsModule.h"

#include <nlohmann/json.hpp>

namespace Nuvo::Core {

namespace detail {
// Outside the module class, whose own ReadJson and WriteJson would hide the settings' JSON_FIELDS
// functions; here they are found through the settings type's namespace.
template<class S>
void ReadSettingsJson(const nlohmann::ordered_json& json, S& target)
{
    ReadJson(json, target);
}
template<class S>
nlohmann::ordered_json WriteSettingsJson(const S& source)
{
    return WriteJson(source);
}
}  // namespace detail

// A settings module of type TModule carrying a TSettings (a struct with JSON_FIELDS), stored under
// "settings". TModule's settings are reached statically through SettingsInstance, wherever its
// module lives: the registry's module, else the one its provider finds. (C++ cannot give this the
// name of the non-generic SettingsModule, hence "Of".)
template<class TModule, class TProvider, class TSettings>
class SettingsModuleOf : public SettingsModule {
public:
    // The settings of TModule's module; null while there is none (asked again on the next read).
    static TSettings* SettingsInstance()
    {
        if (_settingsInstance == nullptr) {
            if (TModule* module = Singleton::SingletonUtil::Create<TModule, TProvider>()) {
                _settingsInstance = &module->settings;
                Singleton::SingletonUtil::RegisterReset([] { _settingsInstance = nullptr; });
            }
        }
        return _settingsInstance;
    }

    void ReadJson(const nlohmann::ordered_json& json) override
    {
        if (const auto found = json.find("settings"); found != json.end()) {
            detail::ReadSettingsJson(*found, settings);
        }
    }
    [[nodiscard]] nlohmann::ordered_json WriteJson() const override
    {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["settings"] = detail::WriteSettingsJson(settings);
        return json;
    }

protected:
    TSettings settings{};

private:
    static inline TSettings* _settingsInstance = nullptr;
};

}  // namespace Nuvo::Core
