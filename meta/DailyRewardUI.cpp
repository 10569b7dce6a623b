/*
 * Decides from stored times and a claim counter whether a daily reward is due, offers it as a
 * popup or a menu button, and pays it out. What must survive a restart lives in Prefs; the popup
 * itself holds the current cell's row, the pool item drawn for it and a claiming flag. FreshUI
 * chooses that row and OnTapClaim pays it. Coins end the claim at once, while an item goes through
 * the ShowUnlockPopup routine to OnAfterGift, which refreshes again. m_claiming blocks refreshes,
 * taps and closing in between, so a path that ends a claim has to clear it.
 */
#include "meta/DailyRewardUI.h"

#include "engine/app/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/time/DateTicks.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/RewardUI.h"
#include "framework/Event/GlobalEvent.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/CurrencyUI.h"
#include "meta/DailyRewardItemUI.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "services/config/GLDCfgMgr.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/items/UnlockManager.h"
#include "services/player/PlayerDataMgr.h"

namespace {
// The counter starts at 0, so -1 matches no day and TodayIsClaimed is false before the first
// claim.
constexpr int NeverClaimedDay = -1;
// Anything from one day up would do: a missing time then passes both whole-day tests, so a new
// player has a reward due.
constexpr std::int64_t AbsentTimeAge = 5 * DateTicks::TicksPerDay;

std::int64_t NowTicks() { return Engine::Current().Clock().UtcNowTicks(); }

// Box rows take their item from the reward pool, other non-coin rows from their own reward_item.
bool IsBox(EDailyRewaradType type)
{
    return type == EDailyRewaradType::Surprise_Box_Small || type == EDailyRewaradType::Surprise_Box_Big;
}
}  // namespace

// ---- stored state ----

std::int64_t DailyRewardUI::ReadTime(const std::string& key)
{
    // One clock reading serves the default, the comparison and the rewrite, so they cannot
    // disagree.
    const std::int64_t now = NowTicks();
    if (!Prefs::HasKey(key)) {
        return now - AbsentTimeAge;
    }
    const auto ticks = DateTicks::TryParseBinaryText(Prefs::GetString(key));
    if (!ticks) {
        Log::Warning("DailyRewardUI->ReadTime: " + key + " holds no date; read as five days ago");
        return now - AbsentTimeAge;
    }
    // A time ahead of the clock (the clock was set back) would hold the reward back for as long;
    // from now on it counts from now.
    if (*ticks > now) {
        Log::Warning("DailyRewardUI->ReadTime: " + key + " lies ahead of the clock; it counts from now");
        // Stored as well as returned: with the later time left in place, each call would answer
        // with a new now and the age would stay at zero until the clock caught up.
        Prefs::SetString(key, DateTicks::ToBinaryText(now));
        return now;
    }
    return *ticks;
}

std::int64_t DailyRewardUI::ClaimTime() { return ReadTime(CLAIM_TIME_KEY); }

std::int64_t DailyRewardUI::ShownTime() { return ReadTime(SHOWN_TIME_KEY); }

// The division drops the part day: 23 h 59 min gives 0, 24 h gives 1. It counts elapsed time, not
// calendar dates.
bool DailyRewardUI::WholeDaySince(std::int64_t ticks) { return (NowTicks() - ticks) / DateTicks::TicksPerDay >= 1; }

bool DailyRewardUI::NeedShowTips() { return WholeDaySince(ClaimTime()); }

int DailyRewardUI::CurrentDay() { return Prefs::GetInt(DAY_KEY, 0); }

bool DailyRewardUI::TodayIsClaimed() { return Prefs::GetInt(CLAIMED_DAY_KEY, NeverClaimedDay) == CurrentDay(); }

// Passing false writes nothing; the stored day stays as it was.
void DailyRewardUI::SetTodayIsClaimed(bool claimed)
{
    if (claimed) {
        Prefs::SetInt(CLAIMED_DAY_KEY, CurrentDay());
    }
}

// The level gate comes first. Claimed 30 hours ago and refreshed 3 hours ago gives 1; both 30
// hours ago gives 0. FreshUI writes the shown time, so opening the popup is what moves the state
// from 0 to 1.
int DailyRewardUI::GetShownState()
{
    if (LevelManager::CurLevelOr(0) < DAILY_REWARD_OPEN_DAY) {
        return 2;
    }
    if (!NeedShowTips() || !WholeDaySince(ShownTime())) {
        return 1;
    }
    return 0;
}

// An item claimed before a kill, whose reward popup never closed, is the player's.
void DailyRewardUI::GrantOwedItem()
{
    if (!Prefs::HasKey(OWED_ITEM_KEY)) {
        return;
    }
    const int itemId = Prefs::GetInt(OWED_ITEM_KEY, 0);
    // Once the key is gone a further call returns early, so OnAfterGift, OnDisable and
    // CheckShowDailyRewardPop can all call this and the item is still unlocked once.
    Prefs::DeleteKey(OWED_ITEM_KEY);
    PlayerDataMgr::Instance()->UnlockItem(itemId, false);
}

void DailyRewardUI::CheckShowDailyRewardPop()
{
    // Placed before the early returns, so an owed item is handed out even with time stopped, no
    // menu, or the feature switched off. If the app resumes in the middle of a claim, the item is
    // unlocked here and OnAfterGift later finds no record.
    GrantOwedItem();
    if (Time::TimeScale() <= 0.f) {
        return;
    }
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (menu == nullptr) {
        return;
    }
    DailyRewardUI* popup = menu->DailyRewardUI();
    if (!Daily_Reward_Open) {
        HandleWidgets::SetShown(menu->m_dailyRewaradUI, false);
        HandleWidgets::SetShown(menu->m_dailyRewardButton, false);
        return;
    }
    switch (GetShownState()) {
    case 0:
        // During a level neither the popup nor the button is touched.
        if (menu->IsGamingState()) {
            return;
        }
        if (popup != nullptr) {
            GameObject& object = popup->GetGameObject();
            // An active popup gets no new OnEnable, so it is refreshed by hand; activating a
            // hidden one runs OnEnable, which refreshes it.
            if (object.IsActiveSelf()) {
                popup->FreshUI();
            } else {
                object.SetActive(true);
                object.GetTransform().SetAsLastSibling();
            }
        }
        HandleWidgets::SetShown(menu->m_dailyRewardButton, false);
        return;
    case 1:
        HandleWidgets::SetShown(menu->m_dailyRewardButton, true);
        // State 1 covers both a reward that is due but was already shown today and one still to
        // wait for; the anchor tells the two apart.
        HandleWidgets::SetShown(menu->m_dailyCanClaimAnchor, NeedShowTips());
        return;
    default:
        HandleWidgets::SetShown(menu->m_dailyRewardButton, false);
        return;
    }
}

std::vector<DailyRewardData_Data> DailyRewardUI::SelectWeek(const DailyRewardData* table, int currentDay)
{
    std::vector<DailyRewardData_Data> rows;
    if (table == nullptr) {
        return rows;
    }
    // Claims 0 to 6 fall in week 0, claim 13 in week 1.
    const int week = currentDay / DaysPerWeek;
    // The second pass runs just when the first found nothing, so the two sets never mix. With 16
    // claims the week is 2; if no row has loop 2, the rows with loop -1 are used.
    for (const int loop : {week, -1}) {
        for (const DailyRewardData_Data& row : table->_datas) {
            if (row.loop == loop) {
                rows.push_back(row);
            }
        }
        if (!rows.empty()) {
            break;
        }
    }
    return rows;
}

std::string DailyRewardUI::CountdownText(std::int64_t remainingTicks)
{
    // A wait that has run out reads as zero instead of negative parts. 3725 seconds left give 1
    // hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds, without leading zeros.
    const std::int64_t ticks = std::max<std::int64_t>(remainingTicks, 0);
    return Format("{0}:{1}:{2}", ticks / DateTicks::TicksPerHour, ticks / DateTicks::TicksPerMinute % 60,
                  ticks / DateTicks::TicksPerSecond % 60);
}

// ---- the popup ----

void DailyRewardUI::OnEnable()
{
    // Init comes first because the other two use the handles it finds. TickTime is called directly
    // since the repeating call first fires a full period later, and the countdown would be out of
    // date until then.
    Init();
    TickTime();
    FreshUI();
    // Paired with DropBackActionOf in OnDisable, as the action captures this popup.
    GameManager::QueueBackActionOf(*this, [this] { HandleBackAction(); });
}

void DailyRewardUI::OnDisable()
{
    GameManager::DropBackActionOf(*this);
    // Hidden from outside during a claim, its reward sequence stopped: the owed item is handed out now.
    if (m_claiming) {
        if (m_rewardUI) {
            Object::Destroy(m_rewardUI->GetGameObject());
        }
        m_rewardUI = Handle<RewardUI>();
        GrantOwedItem();
        // The stopped routine will not reach OnAfterGift, so the flag is cleared here; left set,
        // it would make the next opening skip its refresh and ignore taps.
        m_claiming = false;
    }
}

void DailyRewardUI::Init()
{
    // Later openings stop here; a second pass would start another repeating tick.
    if (m_init) {
        return;
    }
    m_init = true;
    m_dailyRewardData = GLDCfgMgr::Instance().GetConfigData<DailyRewardData>(TABLE_NAME);
    // Without a table SelectWeek returns no rows, so no row becomes claimable and both claim
    // buttons stay hidden.
    if (!m_dailyRewardData) {
        Log::Error("DailyRewardUI->Init: no table \"" + TABLE_NAME + "\"; every cell stays empty");
    }
    // Parts are found by object name, so these strings must match the names the template gives
    // them.
    const GameObject* self = &GetGameObject();
    m_claimButton = Handle<Button>(GameObjectUtility::FindComponentInChildren<Button>(self, "ClaimButton"));
    m_claimRvButton = Handle<GameRvButton>(GameObjectUtility::FindComponentInChildren<GameRvButton>(self, "ClaimRVButton_DONTAPPLY"));
    // Two objects are named NoNeedButton, so each is searched for below its own claim button and
    // not from the root.
    m_noNeedButton = Handle<Button>(m_claimButton ? GameObjectUtility::FindComponentInChildren<Button>(&m_claimButton->GetGameObject(), "NoNeedButton") : nullptr);
    m_noNeedRvButton = Handle<Button>(m_claimRvButton ? GameObjectUtility::FindComponentInChildren<Button>(&m_claimRvButton->GetGameObject(), "NoNeedButton") : nullptr);
    m_backButton = Handle<Button>(GameObjectUtility::FindComponentInChildren<Button>(self, "BackButton"));
    m_time = Handle<Text>(GameObjectUtility::FindComponentInChildren<Text>(self, "Text_Time"));
    m_discountTime = Handle<GameObject>(GameObjectUtility::FindInChildren(self, "Discount"));
    HandleWidgets::SetShown(m_noNeedButton, false);
    HandleWidgets::SetShown(m_noNeedRvButton, false);
    m_dailyRewardItems.clear();
    // The order found here matters: FreshUI pairs cell i with row i of the week.
    for (DailyRewardItemUI* cell : GetGameObject().GetComponentsInChildren<DailyRewardItemUI>(true)) {
        m_dailyRewardItems.emplace_back(cell);
    }

    WireButton(m_claimButton, *this, &DailyRewardUI::OnClaimReward);
    if (m_claimRvButton) {
        m_claimRvButton->OnRewardAdsSuccess = [this] { OnClaimRvRewardSuccess(); };
        m_claimRvButton->OnRewardAdsFailed = [this] { OnClaimRvRewardFailed(); };
    }
    WireButton(m_noNeedButton, *this, &DailyRewardUI::NoNeedButton);
    WireButton(m_noNeedRvButton, *this, &DailyRewardUI::NoNeedButton);
    WireButton(m_backButton, *this, &DailyRewardUI::NoNeedButton);
    InvokeRepeating(TICK_TIME, TickPeriod, TickPeriod, &DailyRewardUI::TickTime);
}

std::vector<DailyRewardData_Data> DailyRewardUI::GetDailyRewardDatas() const
{
    return SelectWeek(m_dailyRewardData.get(), CurrentDay());
}

void DailyRewardUI::TickTime()
{
    const std::int64_t elapsed = NowTicks() - ClaimTime();
    // The same one-day limit as NeedShowTips, so the countdown shows just while no free claim is
    // due. After 20 hours it reads 4:0:0.
    const bool waiting = elapsed < DateTicks::TicksPerDay;
    HandleWidgets::SetShown(m_discountTime, waiting);
    if (waiting) {
        HandleWidgets::SetText(m_time, CountdownText(DateTicks::TicksPerDay - elapsed));
    }
}

void DailyRewardUI::FreshUI()
{
    // A refresh in the middle of a claim, for example when the app resumes, would already move on
    // to the next day's row behind the open reward popup.
    if (m_rewardUI || m_claiming) {
        return;
    }
    const int day = CurrentDay();
    const std::vector<DailyRewardData_Data> rows = GetDailyRewardDatas();
    const int rowCount = static_cast<int>(rows.size());
    if (rowCount < static_cast<int>(m_dailyRewardItems.size())) {
        Log::Error(Format("DailyRewardUI->FreshUI: \"{0}\" has {1} rows for week {2} and no fewer are allowed than the {3} "
                          "cells; the cells past them stay empty",
                          TABLE_NAME, rowCount, day / DaysPerWeek, m_dailyRewardItems.size()));
    }
    // Cleared before the loop, so if no cell turns out to be current, the previous row cannot be
    // claimed again.
    m_data.reset();
    m_rewardPoolData.reset();
    m_MarkCoinPos = Handle<Transform>();
    for (std::size_t i = 0; i < m_dailyRewardItems.size(); ++i) {
        DailyRewardItemUI* cell = m_dailyRewardItems[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const DailyRewardData_Data* row = i < rows.size() ? &rows[i] : nullptr;
        // Stays null for a box too when the pool has nothing to give; OpenGift then pays coins
        // instead.
        const RewardPoolData_Data* pool = row != nullptr && IsBox(row->reward_type) ? UnlockManager::Instance()->GetNextRewardPoolData() : nullptr;
        cell->HandleClaimDailyReward = [this](bool isCurrentDay) { HandleClaimDailyReward(isCurrentDay); };
        // True marks the current cell, and the row is then dereferenced, so SetRewardData must
        // answer true only for a row that exists. The row and pool item are copied because they
        // are needed after this call ends.
        if (cell->SetRewardData(static_cast<int>(i), day, rowCount, row, pool)) {
            m_data = *row;
            if (pool != nullptr) {
                m_rewardPoolData = *pool;
            }
            m_MarkCoinPos = Handle<Transform>(cell->GetTransform());
        }
    }
    // Nothing to claim when the week has no row for the current cell.
    const bool claimable = NeedShowTips();
    HandleWidgets::SetShown(m_claimButton, claimable && m_data.has_value());
    // With a current row exactly one way to claim is offered: free once a day has passed, by video
    // before that.
    ShowVideoButton(!claimable && m_data.has_value());
    // Holds back the next automatic opening for a day, counted from the latest refresh and not
    // from the first opening.
    Prefs::SetString(SHOWN_TIME_KEY, DateTicks::ToBinaryText(NowTicks()));
}

// Hidden first, so showing it again clears its clicked flag and redraws its readiness.
void DailyRewardUI::ShowVideoButton(bool shown)
{
    HandleWidgets::SetShown(m_noNeedRvButton, false);
    if (!m_claimRvButton) {
        return;
    }
    m_claimRvButton->GetGameObject().SetActive(false);
    if (!shown) {
        return;
    }
    m_claimRvButton->SetActive(true);
    // One wait per showing: an earlier one must not bring "no thanks" back early.
    m_noNeedRvDelay.Kill();
    m_noNeedRvDelay =
        Tween::DelayedCall(m_claimRvButton->GetGameObject(), NoNeedRvDelay, [this] { HandleWidgets::SetShown(m_noNeedRvButton, true); });
}

void DailyRewardUI::OnTapClaim(bool noRvButton)
{
    // One claim per window: a second tap, or a free claim that is no longer due, does nothing.
    if (m_claiming || !m_data || (noRvButton && !NeedShowTips())) {
        return;
    }
    // Raised before anything is paid, so a call that comes back in during the payout stops at the
    // check above.
    m_claiming = true;
    HandleWidgets::SetShown(m_claimButton, false);
    const DailyRewardData_Data row = *m_data;
    // Read before the counter advances: with 9 claims made, 9 % 7 + 1 is day 3, while a later read
    // would give 4.
    const int weekDay = CurrentDay() % DaysPerWeek + 1;
    int coins = 0;
    // Stays false when the reward is complete in this frame, for coins or a box without a pool
    // item; the claim then ends below instead of in OnAfterGift.
    bool popupFollows = false;
    if (row.reward_type == EDailyRewaradType::Coin_Reward) {
        coins = PayCoins(row.count);
    } else if (IsBox(row.reward_type)) {
        popupFollows = OpenGift(row.reward_type);
    } else {
        popupFollows = OpenGift(row.reward_type, row.reward_item);
    }
    // The grant above and the claim are written in this frame and flushed together.
    Prefs::SetString(CLAIM_TIME_KEY, DateTicks::ToBinaryText(NowTicks()));
    // Has to run before the counter moves, so the stored index is that of the day just paid: 9 is
    // stored, then the counter becomes 10.
    SetTodayIsClaimed(true);
    Prefs::SetInt(DAY_KEY, CurrentDay() + 1);
    Prefs::Save();
    if (OnDailyRewardClaimed.IsBound()) {
        // A box that paid replacement coins reports 0, because its row is not a coin row.
        OnDailyRewardClaimed.Call(weekDay, noRvButton, row.reward_type == EDailyRewaradType::Coin_Reward ? coins : 0);
    }
    HideAllFx();
    if (!popupFollows) {
        m_claiming = false;
        FreshUI();
    }
}

int DailyRewardUI::PayCoins(int amount)
{
    // The payout does not depend on the display: without one the amount goes straight to the
    // player data.
    if (CurrencyUI* display = CurrencyUI::Instance()) {
        display->AddCurrency(amount, m_MarkCoinPos.Get());
    } else {
        Log::Warning(Format("DailyRewardUI->PayCoins: no coin display; {0} coins credited at once", amount));
        PlayerDataMgr::Instance()->AddCurrency(amount);
    }
    return amount;
}

void DailyRewardUI::RecordOwedItem(int itemId) { Prefs::SetInt(OWED_ITEM_KEY, itemId); }

bool DailyRewardUI::OpenGift(EDailyRewaradType type)
{
    const std::string key(ToString(type));
    if (!m_rewardPoolData) {
        PayCoins(m_data ? m_data->replace_reward_count : 0);
        // The type's key holds the type's value after an item and 0 after replacement coins.
        Prefs::SetInt(key, 0);
        return false;
    }
    // Recorded before the routine starts; the routine first waits RewardPopupDelay, so OnTapClaim
    // has flushed the record by the time the popup appears.
    RecordOwedItem(m_rewardPoolData->item_id);
    Prefs::SetInt(key, static_cast<int>(type));
    StartRoutine(ShowUnlockPopup(RewardPopupDelay, m_rewardPoolData->item_id));
    return true;
}

// A named item needs no pool and has no coin fallback, so the answer is true in every case.
bool DailyRewardUI::OpenGift(EDailyRewaradType type, int itemId)
{
    RecordOwedItem(itemId);
    Prefs::SetInt(std::string(ToString(type)), static_cast<int>(type));
    StartRoutine(ShowUnlockPopup(RewardPopupDelay, itemId));
    return true;
}

Routine DailyRewardUI::ShowUnlockPopup(float wait, int itemId)
{
    co_await WaitSeconds(wait);
    // Made beside this popup under the same parent, not inside it.
    GameObject* shown = ShowUI(RewardUI::TEMPLATE_PATH, GetTransform().GetParent());
    RewardUI* popup = shown != nullptr ? shown->GetComponent<RewardUI>() : nullptr;
    // With no popup to wait for, the claim is finished directly, so the player still gets the item
    // and the window unlocks.
    if (popup == nullptr) {
        OnAfterGift();
        co_return;
    }
    m_rewardUI = Handle<RewardUI>(popup);
    // Shared, because the popup's callback and the waiting predicate both use the flag and neither
    // can rely on outliving the other.
    auto chosen = std::make_shared<bool>(false);
    popup->Init(itemId, [chosen] { *chosen = true; });
    const Handle<RewardUI> open = m_rewardUI;
    // A named predicate: a lambda made inside the co_await expression is destroyed twice by g++ 12.
    auto closed = [chosen, open] { return *chosen || !open; };
    // Also ends when the popup is destroyed by other code, which empties the handle; otherwise the
    // claim would never finish.
    co_await WaitUntil(closed);
    if (open) {
        // Must be read before the popup is destroyed; NoNeedButton acts on it when this window
        // closes.
        m_NeedReloadScene = open->m_MarkSelect;
        Object::Destroy(open->GetGameObject());
    }
    m_rewardUI = Handle<RewardUI>();
    co_await WaitFrame();
    OnAfterGift();
}

GameObject* DailyRewardUI::ShowUI(const std::string& path, Transform* parent)
{
    const auto prefab = PrefabRegistry::Find(path);
    GameObject* shown = prefab && parent != nullptr ? Object::Instantiate(*prefab, parent, false) : nullptr;
    if (shown == nullptr) {
        Log::Error(GameMainUIManager::MISSING_TEMPLATE + path);
        return nullptr;
    }
    if (RectTransform* rect = shown->GetRectTransform()) {
        UiFactory::Stretch(*rect);
    }
    return shown;
}

// The item is unlocked and its owed record cleared in one frame.
void DailyRewardUI::OnAfterGift()
{
    GrantOwedItem();
    // Cleared before FreshUI, which returns at once while the flag is set.
    m_claiming = false;
    FreshUI();
}

void DailyRewardUI::HideAllFx()
{
    for (const Handle<DailyRewardItemUI>& cell : m_dailyRewardItems) {
        if (cell) {
            cell->HideAllFx();
        }
    }
}

void DailyRewardUI::HandleClaimDailyReward(bool isCurrentDay)
{
    if (!isCurrentDay || m_claiming) {
        return;
    }
    if (m_claimButton && m_claimButton->GetGameObject().IsActiveSelf()) {
        OnClaimReward();
    } else if (m_claimRvButton && m_claimRvButton->GetGameObject().IsActiveSelf()) {
        if (Button* button = m_claimRvButton->GetComponent<Button>()) {
            // Goes through the button's own click, so the video still has to succeed; calling
            // OnTapClaim(false) here would pay without it.
            button->OnClick().Invoke();
        }
    }
}

void DailyRewardUI::NoNeedButton()
{
    // The reward of a claim is still being handed out; its popup closes first.
    if (m_claiming) {
        return;
    }
    GetGameObject().SetActive(false);
    // Runs after the popup is inactive, as an active one would be refreshed rather than replaced
    // by the button. The shown time is recent by now, so this normally lands in state 1.
    CheckShowDailyRewardPop();
    if (m_NeedReloadScene) {
        // Reset before the event goes out, so one selection sends one event.
        m_NeedReloadScene = false;
        GlobalEvent::DispatchEvent("RetryFunnel");
    }
}

void DailyRewardUI::OnApplicationPause(bool pause)
{
    // Hours may have passed while the app was in the background, so the state is worked out again
    // on return.
    if (!pause) {
        CheckShowDailyRewardPop();
    }
}
