#pragma once
#include "engine/routine/Routine.h"

#include <string>

class Transform;

// The steps with which a won mini-game ends, for each mini-game's own end sequence to run in its
// order: coins, the popups, then the report and the next level.
class MiniGameLevelEnd {
public:
    static constexpr float LeaderBoardWait = 0.2f;
    static constexpr float EndPopupWait = 0.1f;

    // Shows the coin display and pays the current level's coins through it.
    static void PayLevelCoins();
    // The leaderboard popup after a short wait, then the reward popup under `popupParent`; each
    // waited for.
    static Routine ShowPopups(Transform* popupParent);
    // The mission-complete report, one frame, then the interstitial point and "NextFunnel".
    static Routine Complete(std::string interstitialPoint);
};
