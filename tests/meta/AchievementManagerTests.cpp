#include "support/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/AchievementManager.h"
#include "meta/Achievement_Stars.h"

#include <gtest/gtest.h>

// The shipped table holds two star rows among rows of other kinds: one star achievement each, in
// table order, each listening to the star total (a second add of its handler is refused).
TEST(AchievementManager, BuildsOneListeningStarAchievementPerStarRowAndSkipsTheOtherKinds)
{
    TestWorld world(GameWorldOptions());
    AchievementManager& manager = *AchievementManager::Instance();
    const auto& map = manager.Achievements();
    ASSERT_EQ(map.size(), 1u) << "only star achievements exist";
    const auto& stars = map.at(EAchievementType::Gain_Star);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0]->GetAchievementId(), 1);
    EXPECT_EQ(stars[1]->GetAchievementId(), 2);
    ASSERT_NE(manager.GetAchievementDataById(2), nullptr);
    EXPECT_EQ(manager.GetAchievementDataById(2)->mission_condition, 50);
    EXPECT_EQ(manager.GetAchievementDataById(99), nullptr);

    for (const auto& achievement : stars) {
        EXPECT_FALSE(achievement->IsAchieved());
        const auto& star = dynamic_cast<const Achievement_Stars&>(*achievement);
        GlobalEvent::AddEvent(Achievement_Stars::EVENT_KEY, star.Handler(), false);
    }
    EXPECT_EQ(world.Log().CountContaining("already existing EventType: Achievement_Stars"), 2) << "both were already listening";
    AchievementManager::AchievementStarsChange();  // handled, and nothing happens yet

    // The stored flag only counts once asked for.
    Prefs::SetInt(Achievement_Stars::ACHIEVED_KEY, 1);
    stars[0]->SavePlayerPrefs();
    EXPECT_TRUE(stars[0]->IsAchieved());
}
