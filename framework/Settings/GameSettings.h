#pragma once
#include "framework/Settings/SettingsGroup.h"
#include "framework/Settings/SettingsGroupProvider.h"

#include <string>

namespace Nuvo::Core {

class GameSettings;

class GameSettingsProvider : public SettingsGroupProvider<GameSettings> {
public:
    [[nodiscard]] std::string SingletonResourcePath() const override;
};

// The game's settings group; it has no modules of its own.
class GameSettings : public SettingsGroup<GameSettings, GameSettingsProvider> {
public:
    static constexpr const char* RESOURCE_PATH = "nuvo/game_settings";
};

}  // namespace Nuvo::Core
