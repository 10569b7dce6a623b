/*
 * Checks the star total that StarUI computes from stored preferences and the counter it shows
 * while new stars fly in. Each test builds a MenuWorld at a chosen current level, writes best
 * stars per level into Prefs, and then reads the total or steps frames while watching the
 * counter's root object and text. The stored stars must be in place before AddStar, because the
 * counter ends on the stored total.
 */
#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "flow/StarUI.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
// Must run after the MenuWorld is built. Levels missing from the map are not written, so they
// count as no stars.
void StoreBestStars(const std::map<int, int>& starsByLevel)
{
    for (const auto& [level, stars] : starsByLevel) {
        Prefs::SetInt(Format("Pose_Level_{0}", level), stars);
    }
}
}  // namespace

TEST(StarUI, TheTotalIsTheBestStarsOfEveryLevelUpToTheCurrentOne)
{
    struct Case {
        int level;
        std::map<int, int> stored;
        int total;
    };
    const std::vector<Case> cases{
        {1, {}, 0},
        {1, {{1, 3}}, 3},
        {3, {{1, 3}, {2, 1}, {3, 2}, {4, 3}}, 6},                      // level 4 is not reached yet
        {9, {{1, 3}, {4, 2}, {5, 3}, {7, 1}, {8, 2}, {9, 3}, {12, 3}}, 14},  // across the stages of the shows
        {25, {{1, 3}, {18, 3}, {19, 2}, {25, 1}, {26, 3}}, 9},          // loop stages beyond the table
    };
    for (const Case& c : cases) {
        // A new world per case has to start without the previous case's stars: the level 9 case
        // stores nothing for levels 2 and 3, which the case before it did, and its 14 is
        // 3+2+3+1+2+3.
        MenuWorld world(c.level);
        StoreBestStars(c.stored);
        EXPECT_EQ(StarUI::GetAllStars(), c.total) << "level " << c.level;
    }
}

TEST(StarUI, AReplayCountsUpToTheCurrentLevelNotTheReplayedOne)
{
    MenuWorld world(5);
    StoreBestStars({{1, 3}, {2, 3}, {5, 1}});
    world.Levels().ReplayLevel(2);
    // Levels 1 to 5 give 3+3+1 = 7; stopping at the replayed level 2 would give 6.
    EXPECT_EQ(StarUI::GetAllStars(), 7);
}

TEST(StarUI, NewStarsLandOneByOneAndTheCounterHidesAfterTheFlight)
{
    MenuWorld world(4);
    StoreBestStars({{1, 3}, {2, 2}, {3, 2}, {4, 3}});  // 10, of which the level's 3 are new; shown: 0
    StarUI& stars = world.Stars();
    int done = 0;
    stars.AddStar(3, nullptr, [&] { ++done; });
    EXPECT_TRUE(stars.m_root->IsActiveSelf());

    std::vector<std::string> shown{stars.m_star->GetText()};
    int frames = 0;
    // The flight should take about 1 + 36 + 102 = 139 frames at 60 a second; the cap of 300 ends
    // the loop if the counter never hides.
    while (stars.m_root->IsActiveSelf() && frames < 300) {
        world.World().Step();
        ++frames;
        const std::string text = stars.m_star->GetText();
        // Only changes of text are kept, so the list is independent of how many frames each number
        // stays up.
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "8", "9", "10"})) << "the total before the flight, then one per star";
    // One frame, three launches 0.3 s apart, then 0.3 s and 3 x 0.3 + 0.5 s.
    EXPECT_NEAR(frames, 1 + 0.6f * 60 + 1.7f * 60, 3);
    EXPECT_EQ(done, 1);
}

TEST(StarUI, NoNewStarShowsTheCounterForHalfASecond)
{
    MenuWorld world(2);
    int done = 0;
    world.Stars().AddStar(0, nullptr, [&] { ++done; });
    EXPECT_TRUE(world.Stars().m_root->IsActiveSelf());
    // 0.45 s and then 0.55 s in total lie on either side of the half second.
    world.World().StepSeconds(0.45f);
    EXPECT_TRUE(world.Stars().m_root->IsActiveSelf());
    world.World().StepSeconds(0.1f);
    EXPECT_FALSE(world.Stars().m_root->IsActiveSelf());
    EXPECT_EQ(done, 1);
}
