#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "flow/LevelFunnelItemUI.h"
#include "framework/Event/EventHandle.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class GameMainUIManager;
class GameObject;
class Image;

// The main menu's begin screen, shown before each level; the level funnel shows it again before
// every level load, and each showing redraws it for the level: the buttons open at their levels,
// the hints and red points, the strip of level nodes, and the stage map and wardrobe opening by
// themselves at set moments.
class GameBeginUI : public Component {
public:
    static inline const std::string AUTO_SHOW_SHOP_UI = "AutoShowShopUI";
    static inline const std::string AUTO_SHOW_SAGA_MAP_UI = "AutoShowSagaMapUI";
    static inline const std::string STAGE_MAP_AUTO_SHOW = "StageMap_AutoShow";
    static inline const std::string TICK_DAILY_TIPS = "TickDailyTips";
    static inline const std::string START_SOUND = "Audio/start_button";
    static constexpr float DailyTipsPeriod = 1.f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnTapGameStart();
    void OnTapSkin();
    void OnStageButton();
    void OnAlbumButton();
    void OnleadboardButton();
    void OnTapSetting();
    void OnUpgradeButton();
    void OnDailyButton();
    // The album screen's exit: the new-photo flag clears, the screen and its badge hide.
    void ExitAlbum();

    // A staged show hides the wardrobe button.
    void InitBigShow();
    void SagaMapGuide() { OnTapSkin(); }
    // Opens the wardrobe when a show asked for it, and stops waiting for the stage map to close.
    void ShowShopUI();
    // Opens the wardrobe as the level-3 guide; false when it could not open.
    bool ShopGuide();
    void FreshUpgradeTips();
    void FreshLevelFunnelUI();
    void HandleFreshRedPoint(const EventArgs& args);
    void TickDailyTips();
    [[nodiscard]] static bool InternetReachable();

    [[nodiscard]] Button* UpgradeButton() const { return m_upgradeBtn.Get(); }

    Handle<Button> m_startButton;
    Handle<Button> m_dailyButton;
    Handle<Button> m_skinBtn;
    Handle<Button> m_upgradeBtn;
    Handle<Button> m_albumButton;
    Handle<Button> m_stageButton;
    Handle<Button> m_LeadboardButtom;
    Handle<Button> m_SeetingBtn;
    Handle<GameObject> m_skinPoint;
    Handle<GameObject> m_albumTips;
    Handle<GameObject> m_upgradeTips;
    Handle<GameObject> m_skinGuideTips;
    Handle<GameObject> m_dailyTips;
    Handle<GameObject> m_shopCtaText;
    Handle<GameObject> m_levelFunnelUI;
    Handle<Image> m_levelFunnelFg;
    Handle<GameObject> m_levelNodes;
    std::vector<float> m_levelFunnelFgWidth;
    std::vector<LevelFunnelItemUI> m_levelFunnelItems;
    // Open the wardrobe the next time the menu opens (a staged show sets it when its scene ends).
    bool m_autoShowDress = false;

private:
    void Redraw();
    // Opens the stage map; false (logged by the menu) when it cannot be made.
    bool OpenStageMap();
    void StartDailyTipsTick();
    void StopWaitingForStageMap();

    EventHandle m_onFreshRedPoint;
    std::optional<ListenerId> m_showShopOnStageClose;
};
