#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>

class AlbumUI;
class AuditionUI;
class Button;
class DailyRewardUI;
class GameBeginUI;
class GameObject;
class GameSettingUI;
class GuideUI;
class LeaderBoardPup;
class MainGamingUI;
class NoInternetUI;
class StageSelectPopup;
class Transform;

// The persistent menu canvas of the first scene: it holds the menu's screens, makes the large
// popups under its popup root "BaseUI" whenever they do not exist, runs the first-time audition at
// level 1 and the dressing-room upgrade guide at level 9, and checks the daily reward when it
// starts and whenever the application regains focus.
class GameMainUIManager : public Component {
public:
    static inline const std::string DRESS_UPGRADE_GUIDE_END = "DressUpgradeGuideEnd";
    static inline const std::string SHOW_AUDITION_UI = "ShowAuditionUI";
    static inline const std::string POPUP_ROOT = "BaseUI";
    static inline const std::string CHANGE_MODEL_UI = "UI/ChangeModelUI";
    static inline const std::string MISSING_TEMPLATE = "未加载到对应资源：";

    [[nodiscard]] static GameMainUIManager* Instance() { return m_instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
#ifdef GAME_DEBUG_TOOLS
    void OnApplicationQuit() override;
#endif

    [[nodiscard]] Transform* UICanvas() const { return m_cnavas.Get(); }
    [[nodiscard]] ::GameBeginUI* GameBeginUI() const { return m_beginUI.Get(); }
    [[nodiscard]] ::DailyRewardUI* DailyRewardUI() const { return m_dailyRewaradUI.Get(); }
    [[nodiscard]] GameObject* DailyRewardButton() const { return m_dailyRewardButton.Get(); }
    [[nodiscard]] GameObject* DailyCanClaimAnchor() const { return m_dailyCanClaimAnchor.Get(); }
    [[nodiscard]] ::GameSettingUI* GameSettingUI() const { return m_settingUI.Get(); }
    [[nodiscard]] ::AlbumUI* AlbumUI() const { return m_albumUI.Get(); }
    [[nodiscard]] GameObject* DressSceneUpgradeUI() const { return m_sceneUpgradeUI.Get(); }
    [[nodiscard]] ::MainGamingUI* MainGamingUI() const { return m_gamingUI.Get(); }
    [[nodiscard]] ::GuideUI* GuideUI() const { return m_guideUI.Get(); }
    [[nodiscard]] ::NoInternetUI* NoInternetUI() const { return m_noInternetUI.Get(); }

    // The popups, each made from its template under the popup root when it does not exist; none
    // (with the missing-template error) while its template does not exist.
    GameObject* changeModelUI();
    ::AuditionUI* AuditionUI();
    StageSelectPopup* StageSelectPop();
    LeaderBoardPup* LeadboardUI();

    // The template at `path` made under the popup root, placed at its origin at scale one. A
    // missing template raises the error "未加载到对应资源：" with the path and gives none.
    Transform* ShowUI(const std::string& path);
    [[nodiscard]] bool IsChangeModelUIShowing() const { return static_cast<bool>(m_changeModelUI); }
    // The wardrobe calls it when it closes.
    void DisposeChangeModelUI();

    // A level is being played: neither the begin screen nor the upgrade screen is shown.
    [[nodiscard]] bool IsGamingState() const;
    // The stage map popup exists.
    [[nodiscard]] bool IsSagaMapShowing() const { return static_cast<bool>(m_stagePopUI); }
    // The player started play from the level's start screen.
    void HandleContinueLogic() { m_continue = true; }
    [[nodiscard]] bool IsContinue() const { return m_continue; }

    // The upgrade screen instead of the begin screen.
    void ShowUpgradeButton();
    // At level 9, once, walks the player into the dressing room and its upgrade screen.
    void PlayDressUpgradeGuide();
    // The guide has started and has not opened the dressing room yet.
    [[nodiscard]] bool IsDressUpgradeGuidePlaying() const { return m_dressUpgradeGuide.IsRunning(); }
    // Shows the stage map and waits until it closes.
    Routine SagaMapPop();

    Handle<Transform> m_cnavas;
    Handle<::AlbumUI> m_albumUI;
    Handle<::DailyRewardUI> m_dailyRewaradUI;
    Handle<GameObject> m_dailyRewardButton;
    Handle<GameObject> m_dailyCanClaimAnchor;
    Handle<::GameSettingUI> m_settingUI;
    Handle<GameObject> m_sceneUpgradeUI;  // the dressing-room upgrade screen
    Handle<Button> m_upgradeButton;
    Handle<::GameBeginUI> m_beginUI;
    Handle<::MainGamingUI> m_gamingUI;
    Handle<::GuideUI> m_guideUI;
    Handle<::NoInternetUI> m_noInternetUI;
#ifdef GAME_DEBUG_TOOLS
    // A development switch: on quit, store m_currency as the balance and reset the dressing room.
    bool m_isCurrencySet = false;
    int m_currency = 0;
#endif

private:
    Routine DressUpgradeGuide();
    void ShowAudition();
    static void OnAuditionChosen(int outfitId, int modelId);
    [[nodiscard]] Transform* UIRoot();
    // The popup's component, made from its template when `popup` does not name a live one.
    template <class T>
    T* Popup(Handle<T>& popup, const std::string& path);

    static inline Handle<GameMainUIManager> m_instance;
    Handle<Transform> uiRoot;
    Handle<GameObject> m_changeModelUI;
    Handle<::AuditionUI> m_auditionUI;
    Handle<StageSelectPopup> m_stagePopUI;
    Handle<LeaderBoardPup> m_leadBoardUI;
    RoutineHandle m_dressUpgradeGuide;
    bool m_continue = false;
};
