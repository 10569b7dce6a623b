#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class DailyRewardUI;
class GameBeginUI;
class GameObject;
class GuideUI;
class LeaderBoardPup;
class Transform;

// The persistent menu canvas of the first scene, holding the menu's screens.
class GameMainUIManager : public Component {
public:
    static inline const std::string DRESS_UPGRADE_GUIDE_END = "DressUpgradeGuideEnd";
    static inline const std::string POPUP_ROOT = "BaseUI";

    [[nodiscard]] static GameMainUIManager* Instance() { return m_instance.Get(); }

    void Awake() override;

    [[nodiscard]] ::GameBeginUI* GameBeginUI() const { return m_beginUI.Get(); }
    [[nodiscard]] ::GuideUI* GuideUI() const { return m_guideUI.Get(); }
    // A level is being played: neither the begin screen nor the upgrade screen is shown.
    [[nodiscard]] bool IsGamingState() const;

    // At level 9, once, walks the player into the dressing room and its upgrade screen.
    void PlayDressUpgradeGuide();
    void ShowUpgradeButton();

    // The template at `path` made under the popup root, placed at its origin at scale one; none
    // (logged) when the template or the root is missing.
    Transform* ShowUI(const std::string& path);
    // The leaderboard popup, made from its template whenever it does not exist.
    LeaderBoardPup* LeadboardUI();

    Handle<::GameBeginUI> m_beginUI;
    Handle<GameObject> m_sceneUpgradeUI;  // the dressing-room upgrade screen
    Handle<DailyRewardUI> m_dailyRewaradUI;
    Handle<GameObject> m_dailyRewardButton;
    Handle<GameObject> m_dailyCanClaimAnchor;
    Handle<::GuideUI> m_guideUI;

private:
    Routine DressUpgradeGuide();
    [[nodiscard]] Transform* UIRoot();

    static inline Handle<GameMainUIManager> m_instance;
    Handle<Transform> uiRoot;
    Handle<LeaderBoardPup> m_leadBoardUI;
};
