/*
 * Hands the provider the resource path that GameSettings declares.
 */
#include "framework/Settings/GameSettings.h"

namespace Nuvo::Core {

std::string GameSettingsProvider::SingletonResourcePath() const { return GameSettings::RESOURCE_PATH; }

}  // namespace Nuvo::Core
