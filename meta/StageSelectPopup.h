#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "meta/ClickedFlag.h"
#include "meta/StageMapPages.h"
#include "sdk/scrollrect/IRecyclingItemSource.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Button;
class GameObject;
class LevelFunnelMgr;
class RecyclingScrollView;

// The stage map popup of the main menu, made from "UI/StageSelectPopup" for each opening and
// destroyed when it closes or a level is picked. One page per stage of the level sequence, the
// newest on top, in a recycling scroll list. The first visit glides through all pages and back to
// the level in play and then shows a hand hint; later visits open at the level in play, or glide
// to it when the menu asked ("StageMap_AutoShow"). Picking a level replays it. While open the star
// counter shows and the coin display hides. Closing tells its opener (ExitStageUI) and then
// everyone listening to OnStageUIClose; listeners remove themselves when they no longer care.
class StageSelectPopup : public Component, public IRecyclingItemSource, public IRecyclingDataSource {
public:
    static inline const std::string TEMPLATE_PATH = "UI/StageSelectPopup";
    static inline const std::string FIRST_ENTER_KEY = "StageMap_FirstEnter";
    static inline const std::string AUTO_SHOW_KEY = "StageMap_AutoShow";
    static inline const std::string HAND_TIP_KEY = "StageMap_HandTip";

    static constexpr float InitScrollDelay = 0.1f;
    static constexpr float FirstVisitScrollSeconds = 3.f;
    static constexpr float FirstVisitReturnDelay = 4.f;
    static constexpr float FirstVisitReturnSpeed = 5000.f;
    static constexpr float AutoShowExitDelay = 1.01f;
    static constexpr float AutoShowGlideSeconds = 1.f;
    static constexpr float CentreSelectedSeconds = 0.3f;
    static constexpr float LaterVisitContentOffset = 1000.f;
    static constexpr float LaterVisitFillExtent = 1280.f;
    static constexpr int MapItemNum = StageMapPages::MapItemNum;

    static inline Event<> OnStageUIClose;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    GameObject* GetObject(int index) override;
    void ReturnObject(Transform& cell) override;
    void ProvideData(Transform& cell, int index) override;

    // Replays `level`; only a level other than the one reached is remembered for the leaderboard.
    void OnSelectLevelButton(int level);
    void OnSelectItem(GameObject& button);
    // Runs once per popup: the close callbacks, then the popup hides and destroys itself.
    void OnExitButton();
    void InitStageMaps() { EnterStageMaps(); }
    void ClearScroll();

    [[nodiscard]] const StageMapPages& Pages() const { return m_pages; }
    [[nodiscard]] int SelectLevel() const { return m_selectLevel; }
    [[nodiscard]] GameObject* SelectItemButton() const { return m_SelectItemButton.Get(); }

    Handle<Button> m_Exit;
    Handle<RecyclingScrollView> ScrollRectMulti;
    // Paths of the page templates: template i serves stage i, the last one every later stage.
    std::vector<std::string> _stageSelectGroup;
    std::function<void()> ExitStageUI;

    // The index of the stage holding a level, from the level sequence's own stages.
    [[nodiscard]] static std::optional<int> StageIndexOfLevel(LevelFunnelMgr& funnel, int level);

private:
    void EnterStageMaps();
    void InitScroll();
    void FirstVisitScroll(int selectedPage);
    void AutoShowGlide(int selectedPage);
    // The content moved so the selected level's button sits at the viewport's origin; none while
    // that button is not built.
    [[nodiscard]] std::optional<float> OffsetShowingSelected() const;
    void ShowSelected();
    // Once the glide back of the first visit has stopped at the selected page, the selected level
    // slides to the middle, so the hand hint on it is in view.
    Routine CentreSelectedAfterGlide();
    void ShowExit(bool shown);
    void ShowExitLater(float delay);
    // The popup hides and destroys itself, once.
    void Close();

    StageMapPages m_pages;
    int m_selectLevel = 0;
    Handle<GameObject> m_SelectItemButton;
    ClickedFlag m_closed;
};
