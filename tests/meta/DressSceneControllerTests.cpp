/*
 * Checks when a room upgrade is offered for the three tracks floor, wall and decorations, and
 * which table row a level reads. The fixture loads the game's content, and its Set() stores a game
 * level, a balance and the three track levels for the controller's static queries to read. The
 * last test runs on the default test content instead, where the upgrade table cannot be loaded.
 */
#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "flow/LevelManager.h"
#include "meta/DressSceneController.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

namespace {

TestWorldOptions ContentOptions(std::filesystem::path content)
{
    TestWorldOptions options;
    options.content = std::move(content);
    return options;
}

// The shipped table: every track's level 2 costs 200 coins, from game level 9 (floor), 10 (wall)
// and 11 (decorations); level 3 of each is earned by a video; each track ends at level 5.
class DressSceneUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored before the component is added, so the level manager finds a level when it starts.
        Prefs::SetInt(LevelManager::LEVEL_KEY, 1);
        levels = &GameObject::Create("LevelManager").AddComponent<LevelManager>();
    }
    void Set(int level, int coins, int floor, int wall, int decorations)
    {
        Prefs::SetInt(LevelManager::LEVEL_KEY, level);
        // Makes the level manager take up the level just stored; without this call it could still
        // hold the one from the previous case.
        levels->Init();
        PlayerDataMgr& player = *PlayerDataMgr::Instance();
        player.SetCurrency(coins);
        Prefs::SetInt("Floor", floor);
        Prefs::SetInt("Wall", wall);
        Prefs::SetInt("Decorations", decorations);
    }

    // A member, so it exists before SetUp() runs and creates objects in it.
    TestWorld world{ContentOptions(GameContent())};
    // Not owned here; the component belongs to its game object.
    LevelManager* levels = nullptr;
};

}  // namespace

TEST_F(DressSceneUpgradeTest, AnUpgradeIsDueWhenATrackIsOpenSoldForCoinsAndAffordable)
{
    struct Case {
        int level, coins, floor, wall, decorations;
        bool due;
        const char* why;
    };
    // In the fourth row the floor is at 2 and its next level needs a video, so the search moves on
    // to the wall, whose level 2 costs exactly the 200 coins held. In the last row only the wall
    // has a level left, its fifth, and 1,000 coins cover it.
    const Case cases[] = {
        {9, 200, 1, 1, 1, true, "the floor opens at 9"},
        {8, 5000, 1, 1, 1, false, "no track is open yet"},
        {9, 199, 1, 1, 1, false, "too few coins"},
        {10, 200, 2, 1, 1, true, "the wall, tried after the floor"},
        {12, 5000, 2, 2, 2, false, "every next level needs a video"},
        {30, 5000, 5, 5, 5, false, "every track at its maximum"},
        {30, 1000, 5, 4, 5, true, "the wall's last level"},
    };
    for (const Case& c : cases) {
        Set(c.level, c.coins, c.floor, c.wall, c.decorations);
        EXPECT_EQ(DressSceneController::NeedShowUpgrade(), c.due) << c.why;
    }
}

TEST_F(DressSceneUpgradeTest, ALevelOutsideTheTableReadsTheTracksFirstOrLastRow)
{
    struct Case {
        int level, expected;
    };
    // The tracks have levels 1 to 5: 3 is read as it is, 0 and -2 read row 1, and 9 reads row 5.
    for (const Case& c : {Case{3, 3}, Case{0, 1}, Case{-2, 1}, Case{9, 5}}) {
        const auto row = DressSceneController::GetDressSceneUpgradeData(EDressSceneUpgradeType::Wall, c.level);
        ASSERT_TRUE(row) << c.level;
        EXPECT_EQ(row->level, c.expected) << c.level;
        EXPECT_EQ(row->scene_upgrade_type, EDressSceneUpgradeType::Wall) << c.level;
    }
    Set(1, 0, 5, 1, 1);
    EXPECT_TRUE(DressSceneController::IsMaxLevel(EDressSceneUpgradeType::Floor));
    EXPECT_FALSE(DressSceneController::IsMaxLevel(EDressSceneUpgradeType::Wall));
    // The floor is already at 5, so its next level would be 6 and is held at the last row. A
    // caller cannot take a returned row as proof that an upgrade is left.
    EXPECT_EQ(DressSceneController::GetNextLevelUpgradeData(EDressSceneUpgradeType::Floor)->level, 5) << "the last row past the end";
}

TEST(DressSceneUpgrade, WithoutTheTableNoUpgradeIsDue)
{
    TestWorld world(ContentOptions(TestWorldOptions().content));
    EXPECT_FALSE(DressSceneController::NeedShowUpgrade());
    EXPECT_FALSE(DressSceneController::GetDressSceneUpgradeData(EDressSceneUpgradeType::Floor, 2));
    // One error for each of the two queries above: a failed load is tried again and not
    // remembered.
    EXPECT_EQ(world.Log().CountContaining("Asset load error : path = GLD/GoogleConfigs/DressSceneUpgrade"), 2);
}
