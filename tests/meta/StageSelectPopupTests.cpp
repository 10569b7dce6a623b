/*
 * Boots the game from its first scene, opens the stage map and checks its pages, level buttons,
 * glides and effects on the rest of the menu. Boot writes the saved progress to Prefs before
 * loading the scene, and Open taps the menu's stage button and returns the popup. Map and Button
 * then look up the showing popup and a level's button among the pages currently built. Further
 * tests pick a level to replay, run the leaderboard routine afterwards, or follow the automatic
 * glides through time and their Prefs flags.
 */
#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/StarUI.h"
#include "meta/CurrencyUI.h"
#include "meta/LeadBoardManager.h"
#include "meta/StageSelectItemButton.h"
#include "meta/StageSelectPopup.h"
#include "sdk/scrollrect/RecyclingScrollView.h"
#include "support/game/ListWorld.h"
#include "support/game/SavedLevel.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {
using StageItemState = StageSelectItemButton::StageItemState;

// An empty component that gives the leaderboard's routine something to run on.
class Host : public Component {};

// The game booted from its first scene on the shipped level table, whose ballets close a stage
// every ten levels (stage 0 holds levels 1 to 10), with the player at a level and past the audition;
// level scenes are placeholders.
class StageMapTest : public ::testing::Test {
protected:
    // `bestStars`: (level, stars) saved before the game starts.
    void Boot(int level, bool firstVisit = false, bool rendering = false, const std::vector<std::pair<int, int>>& bestStars = {})
    {
        TestWorldOptions options = GameWorldOptions(GameContent(), rendering);
        options.placeholderLevels = true;
        m_world.reset();  // one world at a time
        // The reset above is needed because a plain assignment would construct the new world while
        // the old one still exists. A later Boot therefore invalidates popups and buttons taken
        // from the earlier world.
        m_world = std::make_unique<TestWorld>(options);
        SaveStartLevel(*m_world, level);
        Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
        // The key holds 0 until the first visit has been played, and 1 from then on.
        Prefs::SetInt(StageSelectPopup::FIRST_ENTER_KEY, firstVisit ? 0 : 1);
        for (const auto& [played, stars] : bestStars) {
            // Stars are saved under the level number, for example "Pose_Level_22". They are
            // written before the scene loads, so the game starts with them.
            Prefs::SetInt("Pose_Level_" + std::to_string(played), stars);
        }
        SceneManager::LoadScene("Boot");
        // Both conditions are needed: the level has finished loading and the loading screen has
        // gone, so the menu can be tapped.
        ASSERT_TRUE(World().StepUntil([this] {
            return !LevelFunnelMgr::Instance()->IsLevelLoading() && World().Find("LoadingUI") == nullptr;
        }));
    }

    // Taps the menu's stage button and lets the map set its list up.
    StageSelectPopup& Open()
    {
        World().Tap("MainCanvas/GameBeginUI/StageButton");
        // The list needs some frames after the tap before its pages and buttons can be looked up.
        World().StepSeconds(0.2f);
        StageSelectPopup* map = Map();
        EXPECT_NE(map, nullptr);
        return *map;
    }

    // Null when there is no menu or the map is not showing, so tests also use it to check that the
    // map has closed.
    [[nodiscard]] static StageSelectPopup* Map()
    {
        GameMainUIManager* menu = GameMainUIManager::Instance();
        return menu != nullptr && menu->IsSagaMapShowing() ? menu->StageSelectPop() : nullptr;
    }

    // The button of a level on its page, when the page is built.
    [[nodiscard]] static StageSelectItemButton* Button(StageSelectPopup& map, int level)
    {
        // Level 25 gives stage (25 - 1) / 10 = 2 and then button 25 - 1 - 20 = 4 on that page.
        const int stage = (level - 1) / 10;
        for (Transform* page : map.ScrollRectMulti->GetCells()) {
            // The list builds only some of its pages, and each built page is named after its stage
            // number. A level whose page is not built gives null.
            if (page->GetGameObject().GetName() == std::to_string(stage)) {
                // Inactive buttons are included, since skipping one would shift the index of those
                // after it. The index relies on the buttons standing in level order.
                auto buttons = page->GetGameObject().GetComponentsInChildren<StageSelectItemButton>(true);
                return buttons[static_cast<std::size_t>(level - 1 - stage * 10)];
            }
        }
        return nullptr;
    }

    // Counts the stars that are really visible: a star that is active inside a hidden look does
    // not count.
    [[nodiscard]] static int LitStars(const StageSelectItemButton& button)
    {
        int lit = 0;
        for (const Handle<GameObject>& star : button.m_stars) {
            lit += star->IsActiveInHierarchy() ? 1 : 0;
        }
        return lit;
    }

    TestWorld& World() { return *m_world; }

    std::unique_ptr<TestWorld> m_world;
};

}  // namespace

TEST_F(StageMapTest, ALaterVisitListsOnePagePerReachedStageAndOneMoreNewestOnTop)
{
    Boot(25);
    StageSelectPopup& map = Open();
    const StageMapPages& pages = map.Pages();
    EXPECT_EQ(pages.reachedStages, 3);
    // Level 25 has reached stages 0 to 2, and one page more makes four.
    EXPECT_EQ(map.ScrollRectMulti->GetTotalCount(), 4);
    std::vector<int> templates;
    for (int page = 0; page < 4; ++page) {
        templates.push_back(pages.TemplateOfPage(page));
    }
    EXPECT_EQ(templates, (std::vector<int>{1, 1, 1, 0}));
    // It opens at the level in play, brought to the middle of the list.
    StageSelectItemButton* selected = Button(map, 25);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->State(), StageItemState::Select);
    EXPECT_EQ(map.SelectItemButton(), &selected->GetGameObject());
    const Rect view = ListWorld::ScreenRect(map.ScrollRectMulti->GetViewport()->GetGameObject());
    const Rect button = ListWorld::ScreenRect(selected->m_Button->GetGameObject());
    // The selected button is centred in the viewport, give or take two pixels.
    EXPECT_NEAR(button.Center().y, view.Center().y, 2.f);

    // The bottom page is the first stage, in its own template.
    map.ScrollRectMulti->JumpToCell(3, 1280.f);
    // The jump went to index 3, the last of the four pages, so the last built cell is stage 0.
    Transform* first = map.ScrollRectMulti->GetCells().back();
    EXPECT_EQ(first->GetGameObject().GetName(), "0");
    EXPECT_EQ(first->Find("Band/Text")->GetGameObject().GetComponent<Text>()->GetText(), "THE AUDITION");
}

TEST_F(StageMapTest, EachButtonShowsItsLevelsLookAndSavedStars)
{
    // Only levels 21 and 23 have saved stars, so the other buttons must show none.
    Boot(30, false, false, {{21, 2}, {23, 3}});
    StageSelectPopup& map = Open();
    // Level 31 is on the page above the one in play, and its button is found only once that page
    // has been built.
    World().Step(2);  // the page above comes into view

    // One row gives everything expected of a button. An empty `text` means that the character
    // picture takes the place of the level number.
    struct Case {
        int level;
        StageItemState state;
        const char* shown;  // the look: blue, yellow, purple or gray
        int stars;          // lit stars of a blue look
        std::string text;   // its level text, empty for a character
    };
    const std::vector<Case> cases{
        {21, StageItemState::Unlocked, "blue", 2, "21"},      // a pose level
        {23, StageItemState::Unlocked, "blue", 3, "23"},
        {27, StageItemState::Unlocked, "blue", 0, "27"},
        {22, StageItemState::Unlocked, "blue", 0, ""},        // the rhythm dance: its character
        {24, StageItemState::Unlocked, "blue", 0, ""},        // shoe making
        {29, StageItemState::Unlocked, "purple", 0, ""},      // a photoshoot
        {30, StageItemState::Select, "purple", 0, ""},        // the ballet in play
        {31, StageItemState::Lock, "gray", 0, "31"},
    };
    for (const Case& c : cases) {
        StageSelectItemButton* button = Button(map, c.level);
        ASSERT_NE(button, nullptr) << c.level;
        const std::string at = "level " + std::to_string(c.level);
        EXPECT_EQ(button->State(), c.state) << at;
        const std::string look = c.shown;
        EXPECT_EQ(button->m_blue->IsActiveInHierarchy(), look == "blue") << at;
        EXPECT_EQ(button->m_purple->IsActiveInHierarchy(), look == "purple") << at;
        EXPECT_EQ(button->m_gray->IsActiveInHierarchy(), look == "gray") << at;
        // No case here is a pose level in play, the look that is yellow, so yellow stays off for
        // all of them.
        EXPECT_FALSE(button->m_yellow->IsActiveInHierarchy()) << at;
        // The tap area of a locked level is switched off, while its gray look stays visible.
        EXPECT_EQ(button->m_Button->GetGameObject().IsActiveSelf(), c.state != StageItemState::Lock) << at << ": only playable levels take taps";
        if (look == "blue") {
            EXPECT_EQ(LitStars(*button), c.stars) << at;
            EXPECT_EQ(button->m_blueLevel->GetGameObject().IsActiveInHierarchy(), !c.text.empty()) << at;
            // Number and character exclude each other: exactly one of them shows in a blue look.
            EXPECT_EQ(button->m_blueCharacter->IsActiveInHierarchy(), c.text.empty()) << at;
            if (!c.text.empty()) {
                EXPECT_EQ(button->m_blueLevel->GetText(), c.text) << at;
            }
        }
        if (look == "gray") {
            EXPECT_EQ(button->m_grayText->GetText(), c.text) << at;
        }
    }
    // Levels 29 and 30 are both purple, so the glow is what sets the one in play apart.
    EXPECT_TRUE(Button(map, 30)->m_purple_light->IsActiveInHierarchy()) << "the selected ballet glows";
    EXPECT_FALSE(Button(map, 29)->m_purple_light->IsActiveInHierarchy());
}

TEST_F(StageMapTest, APoseLevelInPlayIsYellowWithItsNumber)
{
    // Level 25 is both the level reached and a pose level, which turns its button yellow and shows
    // the number instead of a character.
    Boot(25);
    StageSelectItemButton* button = Button(Open(), 25);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->m_yellow->IsActiveInHierarchy());
    EXPECT_TRUE(button->m_yellowLevel->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(button->m_yellowCharacter->IsActiveInHierarchy());
    EXPECT_EQ(button->m_yellowLevel->GetText(), "25");
}

TEST_F(StageMapTest, APickReplaysThatLevelAndOnlyAnEarlierOneIsRememberedForTheLeaderboard)
{
    struct Case {
        int pick;
        int remembered;
    };
    // Level 22 lies before the reached level 25, so it is remembered as a replay. Picking 25
    // itself is ordinary play and leaves -1.
    for (const Case& c : {Case{22, 22}, Case{25, -1}}) {
        Boot(25);
        StageSelectPopup& map = Open();
        StageSelectItemButton* button = Button(map, c.pick);
        ASSERT_NE(button, nullptr) << c.pick;
        button->m_Button->OnClick().Invoke();
        // A second click in the same frame must not change the outcome of the first.
        button->m_Button->OnClick().Invoke();
        LevelManager& levels = *LevelManager::Instance();
        EXPECT_EQ(levels.CurLevel(), c.pick) << "the level played now";
        // A replay changes the current level only, and the progress stays at 25.
        EXPECT_EQ(levels.StageUnlockLevel(), 25) << "the level reached stays";
        EXPECT_EQ(LeadBoardManager::Instance()->RecordReplayLevel, c.remembered) << c.pick;
        // The map is looked up again one frame after the pick, when it must be gone.
        World().Step();
        EXPECT_EQ(Map(), nullptr) << "the map goes once a level is picked";
        ASSERT_TRUE(World().StepUntil([] { return !LevelFunnelMgr::Instance()->IsLevelLoading(); }));
        // The pose level now loaded has to match the level table's entry for the picked level.
        EXPECT_EQ(LevelFunnelMgr::Instance()->PoseLevel(), LevelFunnelMgr::Instance()->GetLevelFunnels(c.pick)->pose_level);
    }
}

TEST_F(StageMapTest, AfterAReplayTheLeaderboardShowsOnlyWhenTheStarsChanged)
{
    // Level 22 starts with 2 stars in both rounds: ending with 2 changes nothing, ending with 3
    // does.
    for (const int starsAfter : {2, 3}) {
        Boot(25);
        // Saved before the pick, so that the replay starts from a known count of 2 stars.
        Prefs::SetInt("Pose_Level_22", 2);
        Button(Open(), 22)->m_Button->OnClick().Invoke();
        ASSERT_TRUE(World().StepUntil([] { return !LevelFunnelMgr::Instance()->IsLevelLoading(); }));
        // Stands in for the result of the replay, and is written only after the level has loaded.
        Prefs::SetInt("Pose_Level_22", starsAfter);
        auto& host = GameObject::Create("Host").AddComponent<Host>();
        host.StartRoutine(LeadBoardManager::Instance()->LeadBoardUIPop());
        // The popup has three frames to appear. Its absence after them counts as not shown.
        World().Step(3);
        const bool shown = World().Find("MainCanvas/BaseUI/LeaderBoardUI(Clone)") != nullptr;
        EXPECT_EQ(shown, starsAfter != 2) << "stars after the replay: " << starsAfter;
    }
}

TEST_F(StageMapTest, WhileOpenTheStarCounterShowsAndTheCoinsHideAndClosingRestoresBoth)
{
    Boot(25);
    CurrencyUI& coins = *CurrencyUI::Instance();
    StarUI& stars = *StarUI::Instance();
    coins.SetLockState(true);  // a locked display still hides for the map
    StageSelectPopup& map = Open();
    EXPECT_TRUE(stars.m_root->IsActiveSelf());
    EXPECT_FALSE(coins.m_root->IsActiveSelf());
    // While the map is open it keeps the star counter visible, so hiding the counter from
    // elsewhere lasts only until the next step.
    stars.Hide();  // another screen hiding it
    World().Step();
    EXPECT_TRUE(stars.m_root->IsActiveSelf()) << "shown again at the next fixed step";

    std::vector<std::string> calls;
    map.ExitStageUI = [&calls] { calls.push_back("ExitStageUI"); };
    // The event is static and outlives this test, while the listener holds a reference to the
    // local `calls`. It therefore has to be removed again after the tap.
    const ListenerId closing = StageSelectPopup::OnStageUIClose.AddStaticListener([&calls] { calls.push_back("OnStageUIClose"); });
    World().Tap("MainCanvas/BaseUI/StageSelectPopup(Clone)/Exit");
    StageSelectPopup::OnStageUIClose.RemoveListener(closing);
    // The popup's own callback runs before the static event, and each runs once.
    EXPECT_EQ(calls, (std::vector<std::string>{"ExitStageUI", "OnStageUIClose"}));
    EXPECT_EQ(Map(), nullptr);
    EXPECT_FALSE(stars.m_root->IsActiveSelf());
    EXPECT_TRUE(coins.m_root->IsActiveSelf());
    // The lock was set on the shared coin display, so the test releases it again.
    coins.SetLockState(false);
}

TEST_F(StageMapTest, TheFirstVisitGlidesThroughFivePagesAndBackThenShowsTheHandOnce)
{
    // Starts with the first visit flag unset, which brings the five page list and the introductory
    // glide.
    Boot(12, true);
    StageSelectPopup& map = Open();
    EXPECT_EQ(map.ScrollRectMulti->GetTotalCount(), 5);
    EXPECT_FALSE(map.m_Exit->GetGameObject().IsActiveSelf()) << "no way out during the glide";
    World().StepSeconds(3.f);
    EXPECT_EQ(map.ScrollRectMulti->GetCells().back()->GetGameObject().GetName(), "0") << "down to the first stage";
    EXPECT_TRUE(map.m_Exit->GetGameObject().IsActiveSelf());
    // Reaching the bottom does not yet end the first visit. The flag is set within the following
    // second.
    EXPECT_EQ(Prefs::GetInt(StageSelectPopup::FIRST_ENTER_KEY), 0);
    World().StepSeconds(1.f);
    EXPECT_EQ(Prefs::GetInt(StageSelectPopup::FIRST_ENTER_KEY), 1);
    World().StepSeconds(1.5f);  // the glide back at 5000 a second
    EXPECT_EQ(Prefs::GetInt(StageSelectPopup::AUTO_SHOW_KEY), 0);
    StageSelectItemButton* current = Button(map, 12);
    ASSERT_NE(current, nullptr) << "back at the level in play";
    // The hand is a child of the button it points at, so it is searched for under the button of
    // level 12.
    EXPECT_NE(current->GetTransform().Find("PopItTips(Clone)"), nullptr) << "the hand points at it";
    const Rect view = ListWorld::ScreenRect(map.ScrollRectMulti->GetViewport()->GetGameObject());
    EXPECT_TRUE(view.Contains(ListWorld::ScreenRect(current->m_Button->GetGameObject()).Center())) << "in view";
    // The flag goes to 0 once the hand has been shown, and the second opening below must not show
    // it again.
    EXPECT_EQ(Prefs::GetInt(StageSelectPopup::HAND_TIP_KEY), 0) << "shown once";

    map.OnExitButton();
    World().Step();
    StageSelectPopup& again = Open();
    // Level 12 has reached stages 0 and 1, so an ordinary visit lists 2 + 1 = 3 pages instead of
    // the fixed five.
    EXPECT_EQ(again.ScrollRectMulti->GetTotalCount(), 3) << "two stages reached, one more";
    ASSERT_NE(Button(again, 12), nullptr);
    EXPECT_EQ(Button(again, 12)->GetTransform().Find("PopItTips(Clone)"), nullptr);
}

TEST_F(StageMapTest, AfterABalletTheMapOpensByItselfAndGlidesToTheLevelInPlay)
{
    Boot(21);  // level 20 was Swan Lake
    // Open is not called here: the popup has to be showing already once the boot has finished.
    StageSelectPopup* map = Map();
    ASSERT_NE(map, nullptr) << "opened by the menu";
    World().StepSeconds(1.2f);  // the glide from the top of the list
    // The flag that requests the automatic opening is cleared, so the map does not open by itself
    // again.
    EXPECT_EQ(Prefs::GetInt(StageSelectPopup::AUTO_SHOW_KEY), 0) << "used up";
    EXPECT_TRUE(map->m_Exit->GetGameObject().IsActiveSelf());
    // An offset of 0 would be the top of the list, so a positive one means that the content has
    // moved.
    EXPECT_GT(map->ScrollRectMulti->GetContent()->GetAnchoredPosition().y, 0.f) << "it glided down from the newest page";
    StageSelectItemButton* selected = Button(*map, 21);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->State(), StageItemState::Select);
    const Rect view = ListWorld::ScreenRect(map->ScrollRectMulti->GetViewport()->GetGameObject());
    const Rect button = ListWorld::ScreenRect(selected->m_Button->GetGameObject());
    // The glide need not centre the button, so only its centre point has to lie inside the
    // viewport.
    EXPECT_TRUE(view.Contains(button.Center())) << "the level in play is in view";
}

TEST_F(StageMapTest, MidScrollScreenshot)
{
    // Rendering is on for this boot, and the mixed star counts fill the buttons of two stages.
    Boot(25, false, true, {{11, 3}, {12, 3}, {13, 2}, {15, 3}, {17, 1}, {21, 3}, {22, 2}, {23, 1}});
    StageSelectPopup& map = Open();
    World().Step(2);
    map.ScrollRectMulti->ScrollToCellWithinTime(3, 1.f);
    // The scroll to the bottom page takes one second, so 0.4 seconds catches the list in motion
    // between pages.
    World().StepSeconds(0.4f);
    const Screenshot shot = SaveScreenshot(World(), "stage_map_mid_scroll");
    // A blank or nearly empty frame would have only a few colours, so the count shows that the map
    // was really drawn.
    EXPECT_GT(shot.colours, 20);
}
