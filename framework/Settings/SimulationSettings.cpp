/*
 * Logs an error with the current platform each time the provider is asked, then still returns what
 * the base provider makes, so the call itself does not refuse by throwing.
 */
#include "framework/Settings/SimulationSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"

namespace Nuvo::Core {

std::shared_ptr<SimulationSettings> SimulationSettingsProvider::ProvideSingleton()
{
    SettingsUtil::Log(ELogLevel::Error, "SimulationSettingsProvider->ProvideSingleton",
                      Format("simulation setting can NOT use on runtime platform: {0}", Application::Platform()));
    return ScriptableSingletonProvider::ProvideSingleton();
}

}  // namespace Nuvo::Core
