/*
 * Checks the state that decides whether the daily reward popup opens, from the player's level and
 * two stored times: the last claim and the last showing. Each case rewrites the level and both
 * times, then reads the state. The times are derived from the world's clock, so the results do not
 * depend on the real date.
 */
#include "../flow/FlowWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/DateTicks.h"
#include "meta/DailyRewardUI.h"

#include <gtest/gtest.h>

TEST(DailyRewardUI, ShownStateOpensThePopupAtMostOnceADayFromLevelTwelve)
{
    TestWorld world(StartSceneOptions());
    const auto hoursAgo = [&world](int hours) {
        return DateTicks::ToBinaryText(world.Clock().UtcNowTicks() - hours * DateTicks::TicksPerHour);
    };
    struct Case {
        const char* name;
        int level;
        int claimedHoursAgo;  // -1: never
        int shownHoursAgo;    // -1: never
        // In the cases below, 0 lets the popup open, 1 holds it back for now, and 2 means that the
        // level is too low.
        int state;
    };
    for (const Case& c : std::vector<Case>{{"below level 12", 11, -1, -1, 2},
                                           {"never claimed, never shown", 12, -1, -1, 0},
                                           {"claimed two hours ago", 12, 2, -1, 1},
                                           {"claimable, shown two hours ago", 20, 30, 2, 1},
                                           {"claimable, shown yesterday", 20, 30, 25, 0}}) {
        Levels().ChangeCurLevel(c.level);
        // Both keys are cleared first, because a case marked -1 must find no time left by the one
        // before.
        Prefs::DeleteKey(DailyRewardUI::CLAIM_TIME_KEY);
        Prefs::DeleteKey(DailyRewardUI::SHOWN_TIME_KEY);
        if (c.claimedHoursAgo >= 0) {
            Prefs::SetString(DailyRewardUI::CLAIM_TIME_KEY, hoursAgo(c.claimedHoursAgo));
        }
        if (c.shownHoursAgo >= 0) {
            Prefs::SetString(DailyRewardUI::SHOWN_TIME_KEY, hoursAgo(c.shownHoursAgo));
        }
        EXPECT_EQ(DailyRewardUI::GetShownState(), c.state) << c.name;
    }
    // Level 20 and the showing 25 hours ago remain from the last case, so only the claim time is
    // put to the test.
    Prefs::SetString(DailyRewardUI::CLAIM_TIME_KEY, "yesterday");
    EXPECT_EQ(DailyRewardUI::GetShownState(), 0) << "an unreadable date reads as five days ago";
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "DailyRewardUI->ReadTime"));
}
