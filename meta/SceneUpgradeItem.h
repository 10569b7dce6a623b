#pragma once
#include "services/config/ConfigEnums.h"

// One row of the dressing room's upgrade panel.
class SceneUpgradeItem {
public:
    // The track's next level is open at the current game level, sold for coins and affordable.
    [[nodiscard]] static bool CanUpgradeByType(EDressSceneUpgradeType type);
};
