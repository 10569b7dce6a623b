#pragma once
#include "engine/resources/SettingsAsset.h"

namespace Nuvo::Core {

// Base of every settings module: a settings asset of its own type that carries one plain settings
// object (see SettingsModuleOf).
class SettingsModule : public SettingsAsset {
public:
    // Base of the plain settings objects that modules carry.
    class SettingsBase {
    public:
        virtual ~SettingsBase() = default;

    protected:
        SettingsBase() = default;
    };
};

}  // namespace Nuvo::Core
