/*
 * Offers the closing steps of a won mini-game as separate calls, two of them coroutines that the
 * caller has to run and wait for. They share no state, so the order is the caller's.
 */
#include "minigames/MiniGameLevelEnd.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "meta/CurrencyUI.h"
#include "services/ads/QuorvEventManager.h"

void MiniGameLevelEnd::PayLevelCoins()
{
    const int level = LevelManager::CurLevelOr(0);
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetLevelFunnelsByLevel(level) : std::nullopt;
    // A level without a row pays 0, and the display is shown all the same.
    const int coins = row ? row->level_coin : 0;
    CurrencyUI* display = CurrencyUI::Instance();
    if (display == nullptr) {
        Log::Warning("MiniGameLevelEnd->PayLevelCoins: no coin display to pay " + std::to_string(coins));
        return;
    }
    display->Show();
    display->AddCurrency(coins);
}

Routine MiniGameLevelEnd::ShowPopups(Transform* popupParent)
{
    // The parent can be destroyed during the leaderboard wait, and the handle reveals that. A null
    // parent from the caller is allowed and passed on as null.
    const Handle<Transform> parent(popupParent);
    co_await LevelEndHelper::ShowLeaderBoardPopup(LeaderBoardWait);
    if (popupParent != nullptr && !parent) {
        Log::Warning("MiniGameLevelEnd->ShowPopups: the popups' parent is gone; no reward popup");
        co_return;
    }
    co_await LevelEndHelper::ShowEndPopup(EUnlockUIType::Reward, EndPopupWait, parent.Get());
}

Routine MiniGameLevelEnd::Complete(std::string interstitialPoint)
{
    QuorvEventManager::MissionCompleted(false);
    co_await WaitFrame();
    LevelEndHelper::FinishLevel(interstitialPoint);
}
