/*
 * Runs the stage map from opening to closing. OnEnable works out m_pages, and a short delay later
 * InitScroll hands their count to the list, which asks GetObject for a page and ProvideData for
 * its contents. While a page is filled, its group reports the selected level's button to
 * OnSelectItem; the positioning code needs that button, so it has an effect only once that page is
 * built. Stored flags choose between first visit, requested glide and plain opening. Picking a
 * level and the exit button both end in Close, which acts once.
 */
#include "meta/StageSelectPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/StarUI.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/CurrencyUI.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/LeadBoardManager.h"
#include "meta/StageSelectGroup.h"
#include "sdk/scrollrect/RecyclingScrollView.h"

#include <algorithm>
#include <iterator>

namespace {
int StoredLevel()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels != nullptr ? levels->StageUnlockLevel() : 1;
}

void ShowStarCounter()
{
    if (StarUI* stars = StarUI::Instance()) {
        stars->Show();
    }
}
}  // namespace

std::optional<int> StageSelectPopup::StageIndexOfLevel(LevelFunnelMgr& funnel, int level)
{
    const auto stage = funnel.GetLevelStageByLevel(level);
    const auto& kept = funnel.Stages();
    if (!stage || kept.empty()) {
        return std::nullopt;
    }
    // The search relies on stages being ordered by their last level and finds the first one ending
    // at or after `level`; HoldsLevel then rules out a level that isn't in it.
    const auto it = std::lower_bound(kept.begin(), kept.end(), level,
                                     [](const LevelFunnelStage& built, int wanted) { return built.m_end < wanted; });
    if (it != kept.end() && it->HoldsLevel(level)) {
        return static_cast<int>(std::distance(kept.begin(), it));
    }
    // Beyond the stages the sequence keeps, every stage is a full loop stage.
    const int beyond = (stage->m_start - (kept.back().m_end + 1)) / LevelFunnelMgr::REMIND_LEVEL_COUNT_PER_STAGE;
    // With 5 stages kept, the last ending at 50, and L levels per loop stage, a stage starting at
    // 51 + 2L is 2 beyond: index 7.
    return static_cast<int>(kept.size()) + beyond;
}

void StageSelectPopup::Awake()
{
    // The level highlighted: the replay level during a replay, else the level reached.
    LevelManager* levels = LevelManager::Instance();
    m_selectLevel = levels != nullptr ? levels->CurLevel() : 1;
}

void StageSelectPopup::OnEnable()
{
    EnterStageMaps();
    ShowStarCounter();
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->HideIgnoreLock();
    }
    Tween::DelayedCall(*this, InitScrollDelay, [this] { InitScroll(); });
}

void StageSelectPopup::Start() { WireButton(m_Exit, *this, &StageSelectPopup::OnExitButton); }

// Other screens hide the star counter when they close; the map keeps it in view.
void StageSelectPopup::FixedUpdate() { ShowStarCounter(); }

void StageSelectPopup::OnDisable()
{
    ClearScroll();
    if (StarUI* stars = StarUI::Instance()) {
        stars->Hide();
    }
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Show();
    }
}

void StageSelectPopup::EnterStageMaps()
{
    const LeadBoardManager* board = LeadBoardManager::Instance();
    const bool replayRecorded = board != nullptr && board->RecordReplayLevel != -1;
    const int openLevel = replayRecorded ? board->RecordReplayLevel : (LevelManager::Instance() != nullptr ? LevelManager::Instance()->CurLevel() : 1);
    LevelFunnelMgr& funnel = *LevelFunnelMgr::Instance();
    const bool firstVisit = Prefs::GetInt(FIRST_ENTER_KEY, 0) == 0;
    // Page counts follow the level reached, while the opening page follows a recorded replay if
    // there is one. Capturing `funnel` by reference is enough, as Compute doesn't keep the lookup.
    m_pages = StageMapPages::Compute(StoredLevel(), openLevel, firstVisit, static_cast<int>(_stageSelectGroup.size()),
                                     [&funnel](int level) { return StageIndexOfLevel(funnel, level); });
}

void StageSelectPopup::InitScroll()
{
    if (!ScrollRectMulti) {
        Log::Error("StageSelectPopup->InitScroll: the popup has no scroll list");
        return;
    }
    RecyclingScrollView& list = *ScrollRectMulti;
    list.SetItemSource(*this);
    list.SetDataSource(*this);
    list.SetTotalCount(m_pages.shownCount);
    const int selectedPage = m_pages.SelectedPage();
    // The first visit wins over a requested glide, and its finish step clears that request too.
    if (Prefs::GetInt(FIRST_ENTER_KEY, 0) == 0) {
        FirstVisitScroll(selectedPage);
    } else if (Prefs::GetInt(AUTO_SHOW_KEY, 0) == 1) {
        AutoShowGlide(selectedPage);
        // AutoShowGlide has already called ShowSelected; a second call would move the content to
        // its target at once and spoil the glide's start.
        return;
    } else {
        list.RefillCells(0, LaterVisitContentOffset);
        list.JumpToCell(selectedPage, LaterVisitFillExtent);
        ShowExit(true);
    }
    ShowSelected();
}

void StageSelectPopup::FirstVisitScroll(int selectedPage)
{
    RecyclingScrollView& list = *ScrollRectMulti;
    // Page 0 is the newest stage, so the last page is the oldest and the scroll runs down the
    // whole list.
    const int lastPage = m_pages.shownCount - 1;
    ShowExit(false);
    ShowExitLater(FirstVisitScrollSeconds);
    list.RefillCells(0, 0.f);
    list.ScrollToCellWithinTime(lastPage, FirstVisitScrollSeconds);
    const auto finish = [] {
        Prefs::SetInt(FIRST_ENTER_KEY, 1);
        Prefs::SetInt(AUTO_SHOW_KEY, 0);
    };
    if (selectedPage == lastPage) {
        Prefs::SetInt(HAND_TIP_KEY, 1);
        finish();
        return;
    }
    // The 4 second delay leaves 1 second after the 3 second scroll before the list turns back.
    Tween::DelayedCall(*this, FirstVisitReturnDelay, [this, selectedPage, finish] {
        // Set before the refill, because each StageSelectGroup reads the key when its page is
        // filled.
        Prefs::SetInt(HAND_TIP_KEY, 1);
        if (ScrollRectMulti) {
            ScrollRectMulti->RefillCells(0, 0.f);
            ScrollRectMulti->ScrollToCell(selectedPage, FirstVisitReturnSpeed);
            StartRoutine(CentreSelectedAfterGlide());
        }
        ShowExit(true);
        finish();
    });
}

void StageSelectPopup::AutoShowGlide(int selectedPage)
{
    RecyclingScrollView& list = *ScrollRectMulti;
    ShowExit(false);
    ShowExitLater(AutoShowExitDelay);
    list.RefillCells(0, 0.f);
    // The refill has set the button through OnSelectItem if its page was among those built.
    if (!m_SelectItemButton) {
        // The level in play lies below the first screen: build its page so it can be aimed at.
        list.JumpToCell(selectedPage, LaterVisitFillExtent);
    }
    // ShowSelected puts the content at its final place; that position becomes the target, then the
    // content returns to 0 and glides there. The exit button appears after 1.01 seconds, just past
    // the 1 second glide.
    ShowSelected();
    Prefs::SetInt(AUTO_SHOW_KEY, 0);
    RectTransform* content = list.GetContent();
    if (content == nullptr) {
        return;
    }
    const float target = content->GetAnchoredPosition().y;
    content->SetAnchoredPosition(Vector2(0.f));
    Tween::AnchorPosY(*content, target, AutoShowGlideSeconds).SetOwner(*this);
}

std::optional<float> StageSelectPopup::OffsetShowingSelected() const
{
    const RectTransform* content = ScrollRectMulti ? ScrollRectMulti->GetContent() : nullptr;
    const RectTransform* viewport = ScrollRectMulti ? ScrollRectMulti->GetViewport() : nullptr;
    if (!m_SelectItemButton || content == nullptr || viewport == nullptr) {
        return std::nullopt;
    }
    const Vector3 inViewport = viewport->InverseTransformPoint(m_SelectItemButton->GetTransform().GetPosition());
    // With the content at 300 and the button at -500 in the viewport, the result is 300 + 500 =
    // 800.
    return content->GetAnchoredPosition().y - inViewport.y;
}

void StageSelectPopup::ShowSelected()
{
    const auto offset = OffsetShowingSelected();
    if (!offset) {
        return;
    }
    RecyclingScrollView& list = *ScrollRectMulti;
    RectTransform& content = *list.GetContent();
    content.SetAnchoredPosition(Vector2(content.GetAnchoredPosition().x, *offset));
    // The normalized position depends on the bounds, so they are brought up to date first;
    // clamping then keeps the content from resting past either end.
    list.UpdateBounds();
    list.SetVerticalNormalizedPosition(Math::Clamp01(list.GetVerticalNormalizedPosition()));
}

Routine StageSelectPopup::CentreSelectedAfterGlide()
{
    // The wait also ends if the list is gone; OffsetShowingSelected then returns none and the
    // routine stops.
    co_await WaitUntil([this] { return !ScrollRectMulti || !ScrollRectMulti->IsScrolling(); });
    const auto offset = OffsetShowingSelected();
    if (!offset) {
        co_return;
    }
    RectTransform& content = *ScrollRectMulti->GetContent();
    const float scrollable = content.GetRect().height - ScrollRectMulti->GetViewport()->GetRect().height;
    // Content 3000 high in a 1280 viewport can scroll 1720, so an offset of 2000 becomes 1720. The
    // inner max keeps the upper bound at 0 or more when the content is shorter, as std::clamp
    // needs ordered bounds.
    Tween::AnchorPosY(content, std::clamp(*offset, 0.f, std::max(scrollable, 0.f)), CentreSelectedSeconds).SetOwner(*this);
}

void StageSelectPopup::ShowExit(bool shown) { HandleWidgets::SetShown(m_Exit, shown); }

void StageSelectPopup::ShowExitLater(float delay)
{
    Tween::DelayedCall(*this, delay, [this] { ShowExit(true); });
}

GameObject* StageSelectPopup::GetObject(int index)
{
    const int templateIndex = m_pages.TemplateOfPage(index);
    // The index is tested before use, so a page without a template yields null instead of reading
    // outside the vector.
    const auto page = templateIndex >= 0 ? PrefabRegistry::Find(_stageSelectGroup[static_cast<std::size_t>(templateIndex)]) : nullptr;
    if (!page) {
        Log::Error(Format("StageSelectPopup->GetObject: no page template for page {0}", index));
        return nullptr;
    }
    Transform* parent = ScrollRectMulti ? ScrollRectMulti->GetContent() : nullptr;
    return Object::Instantiate(*page, parent, false);
}

void StageSelectPopup::ReturnObject(Transform& cell)
{
    cell.GetGameObject().SetActive(false);
    // Pages aren't reused: GetObject instantiates a fresh one for each request.
    Object::Destroy(cell.GetGameObject());
}

void StageSelectPopup::ProvideData(Transform& cell, int index)
{
    // With 6 pages, list index 0 is stage 5, the newest.
    const int stageIndex = m_pages.StageOfPage(index);
    cell.GetGameObject().SetName(std::to_string(stageIndex));
    auto* group = cell.GetGameObject().GetComponent<StageSelectGroup>();
    if (group == nullptr) {
        return;
    }
    const auto stage = LevelFunnelMgr::Instance()->GetLevelStage(stageIndex);
    if (!stage) {
        Log::Error(Format("StageSelectPopup->ProvideData: no stage {0} for page {1}", stageIndex, index));
        return;
    }
    group->Init(
        *stage, [this](int level) { OnSelectLevelButton(level); }, m_selectLevel,
        [this](GameObject& button) { OnSelectItem(button); });
}

void StageSelectPopup::OnSelectItem(GameObject& button) { m_SelectItemButton = Handle<GameObject>(&button); }

void StageSelectPopup::OnSelectLevelButton(int level)
{
    LevelFunnelMgr& funnel = *LevelFunnelMgr::Instance();
    if (m_closed.IsSet()) {
        return;
    }
    // The funnel refuses a level while another loads: the map stays, and no replay is recorded.
    if (funnel.IsLevelLoading()) {
        Log::Warning(Format("StageSelectPopup->OnSelectLevelButton: a level is still loading; level {0} not started", level));
        return;
    }
    funnel.ReplayLevel(level);
    if (level != StoredLevel()) {
        LeadBoardManager::Instance()->SetReplayLevel(level);
    }
    Close();
}

void StageSelectPopup::OnExitButton()
{
    if (m_closed.IsSet()) {
        // Tested without taking the flag: Close takes it itself and, were it taken here, would
        // return early and leave the popup open.
        return;
    }
    if (ExitStageUI) {
        ExitStageUI();
    }
    OnStageUIClose.Invoke();
    Close();
}

void StageSelectPopup::Close()
{
    if (!m_closed.Take()) {
        return;
    }
    GetGameObject().SetActive(false);
    Object::Destroy(GetGameObject());
}

void StageSelectPopup::ClearScroll()
{
    if (ScrollRectMulti) {
        ScrollRectMulti->ClearCells();
    }
}
