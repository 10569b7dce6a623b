#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
#include "services/config/ConfigEnums.h"
#include "services/config/DressSceneUpgrade.h"

#include <functional>
#include <optional>

class GameCurrencyButton;
class GameObject;
class GameRvButton;
class Text;

// One row of the dressing room's upgrade panel: the track's name and level, and the button that
// buys its next level for coins or for a video, or the lock while the game level is too low.
class SceneUpgradeItem : public Component {
public:
    static inline const std::string RV_LOCATION = "DressSceneUpgrade";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The track's next level is open at the current game level, sold for coins and affordable.
    [[nodiscard]] static bool CanUpgradeByType(EDressSceneUpgradeType type);
    void SetUpgradeData(std::optional<DressSceneUpgrade_Data> row) { m_upgradeData = std::move(row); }
    void FreshUI();
    [[nodiscard]] const std::optional<DressSceneUpgrade_Data>& UpgradeData() const { return m_upgradeData; }

    EDressSceneUpgradeType m_upgradeType = EDressSceneUpgradeType::Floor;
    Handle<Text> m_title;
    Handle<Text> m_level;
    Handle<GameCurrencyButton> m_currencyButton;
    Handle<GameRvButton> m_rvButton;
    Handle<GameObject> m_unlockObj;
    Handle<Text> m_unlockLevel;
    Handle<GameObject> m_mask;
    Handle<GameObject> m_upgradeTip;
    Handle<GameObject> m_max;
    Handle<GameObject> m_icon1;
    Handle<GameObject> m_icon2;
    std::function<void()> HandleButtonClick;

private:
    void OnUpgrade();
    void FreshTip();
    void HandleCurrencyChange(const EventArgs& args);
    void ShowCoinButton(bool shown);
    void ReArmVideoButton();
    void ShowVideoButton(bool shown);

    std::optional<DressSceneUpgrade_Data> m_upgradeData;
    EventHandle m_onCurrencyChange;
};
