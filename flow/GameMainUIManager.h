#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class DailyRewardUI;
class GameBeginUI;
class GameObject;

// The persistent menu canvas of the first scene, holding the menu's screens.
class GameMainUIManager : public Component {
public:
    static inline const std::string DRESS_UPGRADE_GUIDE_END = "DressUpgradeGuideEnd";

    [[nodiscard]] static GameMainUIManager* Instance() { return m_instance.Get(); }

    void Awake() override;

    [[nodiscard]] ::GameBeginUI* GameBeginUI() const { return m_beginUI.Get(); }
    // A level is being played: neither the begin screen nor the upgrade screen is shown.
    [[nodiscard]] bool IsGamingState() const;

    // At level 9, once, walks the player into the dressing room and its upgrade screen.
    void PlayDressUpgradeGuide();
    void ShowUpgradeButton();

    Handle<::GameBeginUI> m_beginUI;
    Handle<GameObject> m_sceneUpgradeUI;  // the dressing-room upgrade screen
    Handle<DailyRewardUI> m_dailyRewaradUI;
    Handle<GameObject> m_dailyRewardButton;
    Handle<GameObject> m_dailyCanClaimAnchor;

private:
    Routine DressUpgradeGuide();

    static inline Handle<GameMainUIManager> m_instance;
};
