/*
 * These tests drive the dress room through the running game at level 11, mostly by tapping the
 * menu's buttons, and then read the room, the upgrade panel and the player's data. The coins and
 * the upgrade levels belong to the player's data, so a test that changes them behind the panel
 * must refresh the room before it looks at a row. They cover opening and leaving the room, prices,
 * the choice between coin and video, the dancer's idle states and the queue of waiting dress
 * rewards.
 */
#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/RewardUI.h"
#include "meta/DressSceneController.h"
#include "meta/DressSceneUpgradeUI.h"
#include "meta/GameCurrencyButton.h"
#include "meta/GameRvButton.h"
#include "meta/SceneUpgradeItem.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/PoseLevelWorld.h"

#include <gtest/gtest.h>

namespace {
DressSceneController& Room() { return *GameManager::Instance()->DressSceneController(); }
GameObject& Panel() { return *GameMainUIManager::Instance()->DressSceneUpgradeUI(); }
PlayerDataMgr& Player() { return *PlayerDataMgr::Instance(); }
SceneUpgradeItem& Row(EDressSceneUpgradeType type)
{
    // The rows are searched by upgrade type, so a test does not depend on their order in the
    // panel.
    for (const auto& row : Panel().GetComponent<DressSceneUpgradeUI>()->Rows()) {
        if (row->m_upgradeType == type) {
            return *row;
        }
    }
    // A reference must be returned, so a missing row throws; GoogleTest reports the exception as a
    // failure of the running test.
    throw std::runtime_error("no row of " + ToString(type));
}

// The game at level 11, on its start screen: every track's coin level is open.
class DressRoomTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test's body from running, so no test taps the menu before the
    // start screen is up.
    void SetUp() override { ASSERT_TRUE(game.StepUntilStartScreen()); }
    void OpenRoom()
    {
        game.World().Tap("MainCanvas/GameBeginUI/UpgradeBtn");
        game.World().StepSeconds(0.5f);
    }
    // GoogleTest builds a new fixture for each test, so each one starts its own game.
    PoseLevelWorld game{11};
};
}  // namespace

TEST_F(DressRoomTest, TheRoomShowsUpgradesAndHidesAndTheLevelCameraComesBack)
{
    // Taken before the room opens, so that the same camera can be checked as off over the room and
    // as on again after leaving it.
    Camera* level = Camera::Main();
    ASSERT_NE(level, nullptr);
    Player().SetCurrency(1000);
    OpenRoom();
    EXPECT_TRUE(Room().GetGameObject().IsActiveSelf());
    EXPECT_TRUE(Panel().IsActiveSelf());
    EXPECT_FALSE(level->GetGameObject().IsActiveInHierarchy()) << "the level's camera is off over the room";
    ASSERT_NE(Room().RoomCamera(), nullptr);
    EXPECT_TRUE(Room().RoomCamera()->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(GameMainUIManager::Instance()->GameBeginUI()->GetGameObject().IsActiveSelf());

    game.World().Tap("MainCanvas/DressSceneUpgradeUI/RowWall/CurrencyButton");
    game.World().Step();
    EXPECT_EQ(Player().GetDressSceneUpgradeLevel(EDressSceneUpgradeType::Wall), 2);
    EXPECT_EQ(Player().Currency(), 800) << "the row's price, once";

    game.World().Tap("MainCanvas/DressSceneUpgradeUI/BackButton");
    game.World().Step(2);
    EXPECT_FALSE(Room().GetGameObject().IsActiveSelf());
    EXPECT_FALSE(Panel().IsActiveSelf());
    EXPECT_TRUE(level->GetGameObject().IsActiveInHierarchy()) << "the level's camera is back on";
    EXPECT_TRUE(GameMainUIManager::Instance()->GameBeginUI()->GetGameObject().IsActiveSelf());
}

// Whatever price the button had before (0 after a refresh without data), a coin row shows and takes
// its own price.
TEST_F(DressRoomTest, ACoinRowChargesItsOwnPrice)
{
    Player().SetCurrency(1000);
    OpenRoom();
    SceneUpgradeItem& row = Row(EDressSceneUpgradeType::Decorations);
    // Without data the row puts a price of 0 on its button. The refresh of the whole room below
    // must give the row its data again and replace that 0; if the old price stayed, the tap would
    // leave the balance at 1000 and not at 800.
    row.SetUpgradeData(std::nullopt);
    row.FreshUI();
    EXPECT_EQ(row.m_currencyButton->RequireCurrency(), 0);
    DressSceneController::FreshUI();
    ASSERT_TRUE(row.UpgradeData());
    EXPECT_EQ(row.m_currencyButton->RequireCurrency(), row.UpgradeData()->currency_val);
    EXPECT_TRUE(row.m_currencyButton->GetGameObject().IsActiveSelf());
    game.World().Tap("MainCanvas/DressSceneUpgradeUI/RowDecorations/CurrencyButton");
    game.World().Step();
    EXPECT_EQ(Player().Currency(), 800);
    EXPECT_TRUE(Room().Decoration("cat")->IsActiveSelf()) << "level 2 brings the cat";
}

TEST_F(DressRoomTest, ARowOffersTheVideoWhenCoinsAreShortAndTheMaximumShowsNoButton)
{
    struct Case {
        int coins, level;
        bool coinButton, videoButton, max;
        const char* why;
    };
    // The last case has 0 coins as well as the last level, so it also shows that the maximum wins
    // over the video offer.
    const Case cases[] = {
        {1000, 1, true, false, false, "coins cover the price: the coin button"},
        {100, 1, false, true, false, "coins short of the price: the video instead"},
        {0, 5, false, false, true, "at the last level: the maximum mark only"},
    };
    OpenRoom();
    SceneUpgradeItem& row = Row(EDressSceneUpgradeType::Floor);
    for (const Case& c : cases) {
        Player().SetCurrency(c.coins);
        // The level is written straight to the preferences instead of being bought, so the row
        // shows it only after the refresh that follows.
        Prefs::SetInt("Floor", c.level);
        DressSceneController::FreshUI();
        EXPECT_EQ(row.m_currencyButton->GetGameObject().IsActiveSelf(), c.coinButton) << c.why;
        EXPECT_EQ(row.m_rvButton->GetGameObject().IsActiveSelf(), c.videoButton) << c.why;
        EXPECT_EQ(row.m_max->IsActiveSelf(), c.max) << c.why;
    }
}

TEST_F(DressRoomTest, TheDancerLooksAroundAfterTwoIdleLoops)
{
    OpenRoom();
    GameObject* dancer = Room().Dancer();
    ASSERT_NE(dancer, nullptr);
    Animator& animator = *dancer->GetComponent<Animator>();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(DressSceneController::IDLE_STATE));
    const float loop = animator.GetCurrentAnimatorStateInfo(0).length;
    // A length of 0 would leave the wait below with a limit of 0 steps.
    ASSERT_GT(loop, 0.f);
    // The limit is one and a half loops at 60 steps a second: a loop of 2 seconds gives 180 steps.
    // A look that waited for the end of the second loop would come too late and fail.
    EXPECT_TRUE(game.World().StepUntil([&] { return animator.GetCurrentAnimatorStateInfo(0).IsName(DressSceneController::IDLE_LOOK_STATE); },
                                       static_cast<int>(loop * 60.f * 1.5f)))
        << "the look comes just after the first loop ends";
}

// Each waiting reward pops up in turn; "use" makes it the player's and wears it; a reward whose
// popup was not answered when the room hid waits for the next showing.
TEST_F(DressRoomTest, DressRewardsPopOneByOneAndSurviveAHiddenRoom)
{
    constexpr int First = 10000009;
    constexpr int Second = 10000010;
    // The constants name item ids and not the order of the queue: Second is added first, so its
    // popup is expected first.
    Player().DressRewardItems(Second);
    Player().DressRewardItems(First);
    OpenRoom();
    const auto popup = [] { return GameObject::Find("RewardUI(Clone)"); };
    ASSERT_TRUE(game.World().StepUntil([&] { return popup() != nullptr; }, 60));
    // The popup is looked up anew at each use, because every reward gets its own popup and a kept
    // pointer could outlive the one it was taken from.
    popup()->GetComponent<RewardUI>()->OnClickNextBtn();
    game.World().Step(3);
    EXPECT_TRUE(Player().IsUnlocked(Second)) << "the oldest first, owned once used";
    EXPECT_EQ(Player().GetSelectedItemId(EItemType::Cloth), Second);
    EXPECT_EQ(Player().DressRewardCount(), 1);

    // The second popup has to be up before the room hides; otherwise the count of 1 would not show
    // that a reward on display stays in the queue until it is answered.
    ASSERT_TRUE(game.World().StepUntil([&] { return popup() != nullptr; }, 60));
    GameManager::Instance()->SetDressSceneShowHide(false);
    game.World().Step(2);
    EXPECT_EQ(Player().DressRewardCount(), 1) << "an unanswered reward is kept";
    EXPECT_FALSE(Player().IsUnlocked(First));
}
