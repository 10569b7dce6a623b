#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"
#include "services/config/DressSceneUpgrade.h"

#include <functional>
#include <optional>
#include <vector>

class Button;
class SceneUpgradeItem;

// The dressing room's upgrade panel on the menu canvas: one row per track with its level and the
// button that buys its next level. Back closes it with the room and returns to the begin screen
// when the level in play is one that shows it.
class DressSceneUpgradeUI : public Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every row takes its track's row of data (none while nothing is bound) and redraws.
    void Fresh();
    // The current level is a pose level or a staged show, whose start screen is the begin screen.
    [[nodiscard]] static bool CheckShow();
    void OnBackButton();

    [[nodiscard]] const std::vector<Handle<SceneUpgradeItem>>& Rows() const { return m_sceneUpgradeItems; }

    Handle<Button> m_backButton;
    std::function<std::optional<DressSceneUpgrade_Data>(EDressSceneUpgradeType)> OnGetConfigData;

private:
    void CollectRows();

    std::vector<Handle<SceneUpgradeItem>> m_sceneUpgradeItems;
};
