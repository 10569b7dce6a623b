/*
 * Checks the popups that stand between a won level and the next one, each awaited as a routine.
 * The tests start a helper routine on a component, step the world until a popup is ready, click
 * one of its buttons, and then look at whether the routine is still running and whether the popup
 * is still there. The first test runs the whole chain up to the stored level number; the others
 * take single popups, the cases that show none, a missing template and the storyline entry with
 * its callback.
 */
#include "dancer/PoseLevel.h"
#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/RewardUI.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/GameRvButton.h"
#include "meta/LeaderBoardPup.h"
#include "meta/StorylineUI.h"
#include "meta/UnlockUI.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelWorld.h"
#include "support/game/MenuWorld.h"
#include "support/game/TestMenu.h"

#include <gtest/gtest.h>

namespace {

// The end of a won level as the level controllers run it: the storyline, the board, the next level.
class LevelEnd : public Component {
public:
    // The event comes after both awaits, so a popup that does not finish keeps the next level from
    // starting.
    Routine Run()
    {
        co_await LevelEndHelper::ShowStoryLine();
        co_await LevelEndHelper::ShowLeaderBoardPopup(0.2f);
        GlobalEvent::DispatchEvent("NextFunnel");
    }
};

// Looks the board up afresh on each call and gives null while it does not exist, so it can be
// polled from a wait condition.
LeaderBoardPup* Popup()
{
    GameObject* object = GameObject::Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)");
    return object != nullptr ? object->GetComponent<LeaderBoardPup>() : nullptr;
}

}  // namespace

TEST(LevelEndHelper, ALevelEndWithItsStorylineAndBoardReachesTheNextLevel)
{
    LevelWorld world(3);  // the storyline Well_Done and a board at rank 913
    LevelWorld::SetBestStars(3, 3);
    TestMenu menu = TestMenu::Build();
    (void)LevelFunnelMgr::Instance();
    EventSpy events;
    LevelEnd& end = GameObject::Create("Level").AddComponent<LevelEnd>();
    end.StartRoutine(end.Run());

    ASSERT_TRUE(world.World().StepUntil([&] { return menu.story->GetGameObject().IsActiveSelf(); }));
    // These extra steps give the board the chance to appear too early while the storyline is still
    // open.
    world.World().Step(30);
    EXPECT_EQ(Popup(), nullptr) << "the board waits for the storyline";
    menu.story->m_MaskBtn->OnClick().Invoke();

    LeaderBoardPup* popup = nullptr;
    // The condition also stores the popup it finds, so the pointer is set once the wait succeeds.
    // An active Next button is the sign that the board can be clicked; its mere existence is not
    // enough.
    ASSERT_TRUE(world.World().StepUntil(
        [&] {
            popup = Popup();
            return popup != nullptr && popup->m_Next->GetGameObject().IsActiveSelf();
        },
        3000));
    EXPECT_EQ(events.Count("NextFunnel"), 0);
    popup->m_Next->OnClick().Invoke();

    ASSERT_TRUE(world.World().StepUntil([&] { return events.Count("NextFunnel") == 1; }));
    EXPECT_EQ(Prefs::GetInt("Well_Done"), 1);
    // Level 3 was won, so handling the event has to store 4.
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 4);
}

namespace {

// Gives the helper's routines a component to run on and needs no behaviour of its own.
class Host : public Component {};

class LevelEndHelperTest : public ::testing::Test {
protected:
    // Renews the host together with the world, because the earlier host belongs to the earlier
    // scene. A test that calls this again must not keep popups or handles from before.
    void Open(int level)
    {
        m_world = std::make_unique<MenuWorld>(level);
        m_host = &GameObject::Create("Level").AddComponent<Host>();
    }
    template <class Popup>
    Popup* PopupOnTheMenu()
    {
        return m_world->PopupRoot().GetGameObject().GetComponentInChildren<Popup>();
    }

    std::unique_ptr<MenuWorld> m_world;
    Host* m_host = nullptr;
};

}  // namespace

TEST_F(LevelEndHelperTest, TheUnlockPopupHoldsTheLevelEndUntilItHasFinished)
{
    Open(2);
    const RoutineHandle end =
        m_host->StartRoutine(LevelEndHelper::ShowEndPopup(EUnlockUIType::UnlockUI, 0.2f, &m_world->PopupRoot()));
    // Half of the 0.2 s delay has passed here, so the popup must not exist yet.
    m_world->World().StepSeconds(0.1f);
    EXPECT_EQ(PopupOnTheMenu<UnlockUI>(), nullptr) << "the popup waits for its time";
    ASSERT_TRUE(m_world->StepUntilWithin(5.f, [&] {
        UnlockUI* popup = PopupOnTheMenu<UnlockUI>();
        return popup != nullptr && popup->m_putOnButton->GetGameObject().IsActiveInHierarchy();
    }));
    // The popup is ready but no choice has been made, so the routine must still be waiting; the
    // click on Later then ends it within two steps.
    EXPECT_TRUE(end.IsRunning());
    PopupOnTheMenu<UnlockUI>()->m_laterButton->OnClick().Invoke();
    m_world->World().Step(2);
    EXPECT_FALSE(end.IsRunning());
}

TEST_F(LevelEndHelperTest, TheRewardPopupBindsTheRowsPlacementAndStays)
{
    Open(2);
    const RoutineHandle end =
        m_host->StartRoutine(LevelEndHelper::ShowEndPopup(EUnlockUIType::Reward, 0.f, &m_world->PopupRoot()));
    m_world->World().Step(2);
    RewardUI* popup = PopupOnTheMenu<RewardUI>();
    ASSERT_NE(popup, nullptr);
    // The placement name carries the level number: level 2 gives Level2Reward.
    EXPECT_EQ(popup->m_earnItBtn->m_location, "Level2Reward");
    EXPECT_EQ(popup->ItemID(), 301);
    // Time alone must not end the routine; the click on No Thanks does.
    m_world->World().StepSeconds(1.6f);
    EXPECT_TRUE(end.IsRunning());
    popup->m_noThanksBtn->OnClick().Invoke();
    m_world->World().Step(2);
    EXPECT_FALSE(end.IsRunning());
    EXPECT_NE(PopupOnTheMenu<RewardUI>(), nullptr) << "the level's scene removes it";
}

TEST_F(LevelEndHelperTest, NoEndPopupOnAReplayALaterPassOrARowWithoutItems)
{
    struct Case {
        const char* name;
        int level;
        int replay;  // 0: none
    };
    Open(1);
    int laterPassLevel = 0;
    // Levels above 18 repeat rows of the table. The search takes the first of them whose row has
    // items, so that a missing popup in that case is due to the later pass and not to an empty
    // row.
    for (int level = 19; level < 60 && laterPassLevel == 0; ++level) {
        const auto row = LevelFunnelMgr::Instance()->GetLevelFunnels(level);
        laterPassLevel = row && !row->unlockItemsId.empty() ? level : 0;
    }
    ASSERT_NE(laterPassLevel, 0) << "the loop stages repeat a row with items";
    for (const Case& c : std::vector<Case>{{"no items", 1, 0}, {"a replay", 5, 2}, {"a later pass", laterPassLevel, 0}}) {
        // Destroys the old world first. Assigning the new one in Open would otherwise construct it
        // while the old one is still alive.
        m_world.reset();
        Open(c.level);
        if (c.replay != 0) {
            m_world->Levels().ReplayLevel(c.replay);
        }
        // Both kinds run in the same world, so the two null checks after the loop cover both
        // requests.
        for (const EUnlockUIType type : {EUnlockUIType::UnlockUI, EUnlockUIType::Reward}) {
            const RoutineHandle end = m_host->StartRoutine(LevelEndHelper::ShowEndPopup(type, 0.f, &m_world->PopupRoot()));
            m_world->World().Step(2);
            EXPECT_FALSE(end.IsRunning()) << c.name;
        }
        EXPECT_EQ(PopupOnTheMenu<UnlockUI>(), nullptr) << c.name;
        EXPECT_EQ(PopupOnTheMenu<RewardUI>(), nullptr) << c.name;
    }
}

TEST_F(LevelEndHelperTest, TheRewardPopupOfOneItemIsRemovedAFrameAfterTheChoice)
{
    Open(3);
    const RoutineHandle end = m_host->StartRoutine(LevelEndHelper::ShowRewardPopupById(303, 0.1f, &m_world->PopupRoot()));
    ASSERT_TRUE(m_world->StepUntilWithin(3.f, [&] {
        RewardUI* popup = PopupOnTheMenu<RewardUI>();
        return popup != nullptr && popup->m_useBtn->GetGameObject().IsActiveInHierarchy();
    }));
    PopupOnTheMenu<RewardUI>()->m_useBtn->OnClick().Invoke();
    // Brackets the removal: the popup is still there one step after the click and gone two steps
    // later.
    m_world->World().Step();
    EXPECT_NE(PopupOnTheMenu<RewardUI>(), nullptr);
    m_world->World().Step(2);
    EXPECT_EQ(PopupOnTheMenu<RewardUI>(), nullptr);
    EXPECT_FALSE(end.IsRunning());
}

namespace {
// Records whether the code after a failed ShowUI call was reached. The flag can stay false only if
// that call does not return normally to the routine.
class MissingTemplate : public Component {
public:
    Routine Run()
    {
        // Moves the failing call into a later frame, so it happens while the world steps the
        // routine and not inside StartRoutine.
        co_await WaitFrame();
        LevelEndHelper::ShowUI("UI/NoSuchPopup", &GetTransform());
        m_reachedTheEnd = true;
    }
    bool m_reachedTheEnd = false;
};
}  // namespace

TEST_F(LevelEndHelperTest, AMissingTemplateEndsTheRoutineThatAskedForIt)
{
    Open(1);
    auto& asker = GameObject::CreateUI("Asker", &m_world->PopupRoot()).AddComponent<MissingTemplate>();
    asker.StartRoutine(asker.Run());
    m_world->World().Step(3);
    EXPECT_FALSE(asker.m_reachedTheEnd);
    EXPECT_TRUE(m_world->World().Log().Contains("未加载到对应资源：UI/NoSuchPopup"));
}

// The pose level's storyline entry: the callback runs at once, and again when an unseen card of the
// level in play is closed; another level, or a card already seen, shows nothing.
TEST(LevelEndHelper, TheStorylineEntryRunsItsCallbackAtOnceAndAgainWhenTheUnseenCardCloses)
{
    LevelWorld world(3);  // the storyline Well_Done
    TestMenu menu = TestMenu::Build();
    (void)LevelFunnelMgr::Instance();
    // Running total over the three calls: 1 after level 2, 2 at once for level 3, 3 when its card
    // closes, and 4 for the card already seen, which adds a single call.
    int calls = 0;
    const auto count = [&calls] { ++calls; };

    PoseLevel::ShowStorylineUI(2, count);
    world.World().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(menu.story->GetGameObject().IsActiveSelf()) << "a level other than the one in play";

    PoseLevel::ShowStorylineUI(3, count);
    // No step lies between the call and this check, so the first callback has to be synchronous.
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(world.World().StepUntil([&] { return menu.story->GetGameObject().IsActiveSelf(); }));
    menu.story->m_MaskBtn->OnClick().Invoke();
    ASSERT_TRUE(world.World().StepUntil([&] { return calls == 3; }));
    // Closing the card stores this key, which makes the last call below find a card already seen.
    EXPECT_EQ(Prefs::GetInt("Well_Done"), 1);

    // Lets the closed card disappear first; otherwise the final check could not tell a card still
    // closing from one opened again.
    world.World().Step(60);
    PoseLevel::ShowStorylineUI(3, count);
    world.World().Step(10);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(menu.story->GetGameObject().IsActiveSelf()) << "a card already seen";
}
