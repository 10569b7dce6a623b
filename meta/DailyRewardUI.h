#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

// The daily-reward popup of the main menu. From level 12 on the player may claim one reward once
// a whole day has passed since the last claim; the popup opens by itself at most once a day.
class DailyRewardUI : public Component {
public:
    static constexpr int DAILY_REWARD_OPEN_DAY = 12;
    static inline bool Daily_Reward_Open = true;
    static inline const std::string CLAIM_TIME_KEY = "DailyRewardClaimTime";
    static inline const std::string SHOWN_TIME_KEY = "DailyRewardShownTime";

    // Shows the popup or the menu's daily button as due.
    static void CheckShowDailyRewardPop();
    // 0: open the popup, 1: show the button, 2: nothing yet.
    [[nodiscard]] static int GetShownState();
    // At least one whole day has passed since the last claim.
    [[nodiscard]] static bool NeedShowTips();
    [[nodiscard]] static std::int64_t ClaimTime();
    [[nodiscard]] static std::int64_t ShownTime();

private:
    [[nodiscard]] static std::int64_t ReadTime(const std::string& key);
    [[nodiscard]] static bool WholeDaySince(std::int64_t ticks);
};
