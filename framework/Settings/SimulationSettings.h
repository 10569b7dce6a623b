#pragma once
#include "framework/Core/Singleton/SingletonProviders.h"
#include "framework/Settings/SettingsGroup.h"

#include <memory>

namespace Nuvo::Core {

class SimulationSettings;

// Simulation settings live in an editor asset only; at run time the provider refuses with an
// error line and gives an empty group.
class SimulationSettingsProvider : public Singleton::ScriptableSingletonProvider<SimulationSettings> {
public:
    std::shared_ptr<SimulationSettings> ProvideSingleton() override;
};

class SimulationSettings : public SettingsGroup<SimulationSettings, SimulationSettingsProvider> {
public:
    static constexpr const char* ASSET_PATH = "Assets/Nuvo/Editor/SimulationSettings.asset";
};

}  // namespace Nuvo::Core
