/*
 * Decides whether the main menu shows the daily reward popup, its button or neither.
 * CheckShowDailyRewardPop asks GetShownState, which weighs the current level and two stored times,
 * the claim and the showing, and then switches the menu's objects. The times are read here, not
 * written.
 */
#include "meta/DailyRewardUI.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTicks.h"
#include "engine/time/Time.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelManager.h"

namespace {
std::int64_t NowTicks() { return Engine::Current().Clock().UtcNowTicks(); }

void SetActive(const Handle<GameObject>& object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}
}  // namespace

std::int64_t DailyRewardUI::ReadTime(const std::string& key)
{
    // Five days is more than the one day WholeDaySince asks for, so a missing or unreadable time
    // counts as long past.
    const std::int64_t fallback = NowTicks() - 5 * DateTicks::TicksPerDay;
    if (!Prefs::HasKey(key)) {
        return fallback;
    }
    const auto ticks = DateTicks::TryParseBinaryText(Prefs::GetString(key));
    if (!ticks) {
        Log::Warning("DailyRewardUI->ReadTime: " + key + " holds no date; read as five days ago");
        return fallback;
    }
    return *ticks;
}

std::int64_t DailyRewardUI::ClaimTime() { return ReadTime(CLAIM_TIME_KEY); }

std::int64_t DailyRewardUI::ShownTime() { return ReadTime(SHOWN_TIME_KEY); }

// Integer division drops the part day: 23 hours give 0, 47 give 1. A time in the future gives 0 or
// less, so it does not count.
bool DailyRewardUI::WholeDaySince(std::int64_t ticks) { return (NowTicks() - ticks) / DateTicks::TicksPerDay >= 1; }

bool DailyRewardUI::NeedShowTips() { return WholeDaySince(ClaimTime()); }

// 2 means the level is too low, 1 button only, 0 popup due. The popup needs both times at least a
// day old.
int DailyRewardUI::GetShownState()
{
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || levels->CurLevel() < DAILY_REWARD_OPEN_DAY) {
        return 2;
    }
    if (!NeedShowTips() || !WholeDaySince(ShownTime())) {
        return 1;
    }
    return 0;
}

void DailyRewardUI::CheckShowDailyRewardPop()
{
    if (Time::TimeScale() <= 0.f) {
        return;
    }
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (menu == nullptr) {
        return;
    }
    Handle<GameObject> popup = menu->m_dailyRewaradUI ? Handle<GameObject>(&menu->m_dailyRewaradUI->GetGameObject())
                                                      : Handle<GameObject>();
    if (!Daily_Reward_Open) {
        SetActive(popup, false);
        SetActive(menu->m_dailyRewardButton, false);
        return;
    }
    switch (GetShownState()) {
    case 1:
        SetActive(menu->m_dailyRewardButton, true);
        // State 1 covers two cases: shown within the day but unclaimed turns the anchor on,
        // claimed within the day turns it off.
        SetActive(menu->m_dailyCanClaimAnchor, NeedShowTips());
        return;
    case 0:
        if (menu->IsGamingState()) {
            return;
        }
        // An open popup is left alone, so repeated checks do not reorder it.
        if (popup && !popup->IsActiveSelf()) {
            popup->SetActive(true);
            popup->GetTransform().SetAsLastSibling();
        }
        SetActive(menu->m_dailyRewardButton, false);
        return;
    default:
        SetActive(menu->m_dailyRewardButton, false);
        return;
    }
}
