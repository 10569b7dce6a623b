/*
 * Exercises the storyline card of the menu and the level-end routine that opens it. The card tests
 * call ShowStoryline directly and read the texts back, two of them with a replacement
 * StorylineText table that repeats a storyline. The last test runs the routine on a small host
 * component, steps frames until the card is up, closes it and checks that the stored key keeps it
 * from coming back, even after a relaunch. The world has to exist before the menu is built.
 */
#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LevelEndHelper.h"
#include "meta/StorylineUI.h"
#include "support/game/LevelWorld.h"
#include "support/game/TestMenu.h"

#include <gtest/gtest.h>

namespace {

class Host : public Component {};

Host& MakeHost() { return GameObject::Create("Host").AddComponent<Host>(); }

bool IsShown(const StorylineUI& card) { return card.GetGameObject().IsActiveSelf(); }

// Storyline 1 has two rows, and the row of storyline 2 comes after the repeated one, so a loader
// that stopped at the duplicate would lose WELL DONE.
const std::string TableWithADuplicate = R"({"_datas":[
    {"id":1,"storyline":1,"title":"FIRST AUDITION","content":"a","btn_text":"GO"},
    {"id":2,"storyline":1,"title":"SECOND AUDITION","content":"b","btn_text":"GO"},
    {"id":3,"storyline":2,"title":"WELL DONE","content":"c","btn_text":"THANKS"},
    {"id":4,"storyline":0,"title":"NOBODY","content":"d","btn_text":"-"}]})";

}  // namespace

TEST(StorylineUI, ShowsTheCardOfItsTypeAndClosesOnceOnATap)
{
    LevelWorld world;
    TestMenu menu = TestMenu::Build();
    StorylineUI& card = *menu.story;
    EXPECT_FALSE(IsShown(card));
    int closed = 0;
    card.ShowStoryline(StoryLineType::Artist, [&closed] { ++closed; });
    EXPECT_TRUE(IsShown(card));
    EXPECT_EQ(card.m_Title->GetText(), "ARTIST");
    EXPECT_EQ(card.m_TitleMask->GetText(), "ARTIST");
    EXPECT_EQ(card.m_BtnText->GetText(), "CONTINUE");
    EXPECT_EQ(card.m_BtnText_Mask->GetText(), "CONTINUE");
    EXPECT_EQ(card.m_Content->GetText(), "You joined the company as an artist of the corps de ballet.");

    // Two ways of closing in a row: the button's click hides the card and runs the callback, and
    // the direct Exit after it must not run the callback again, so closed stays 1.
    card.m_MaskBtn->OnClick().Invoke();
    card.Exit();  // a double tap
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown(card));
}

TEST(StorylineUI, ADuplicateRowKeepsTheFirstAndLosesNoLaterRow)
{
    LevelWorld world(1, {{"StorylineText", TableWithADuplicate}});
    TestMenu menu = TestMenu::Build();
    StorylineUI& card = *menu.story;
    card.ShowStoryline(StoryLineType::Audition, {});
    EXPECT_EQ(card.m_Title->GetText(), "FIRST AUDITION");
    EXPECT_TRUE(world.World().Log().Contains(ELogLevel::Warning, "StorylineText has a second row for Audition (id 2)"));
    card.ShowStoryline(StoryLineType::Well_Done, {});
    EXPECT_EQ(card.m_Title->GetText(), "WELL DONE");
}

TEST(StorylineUI, ACardWithoutARowShowsNothingOfTheCardBefore)
{
    LevelWorld world(1, {{"StorylineText", TableWithADuplicate}});
    TestMenu menu = TestMenu::Build();
    StorylineUI& card = *menu.story;
    // A filled card comes first, because texts left over from it are what the loop looks for.
    card.ShowStoryline(StoryLineType::Well_Done, {});
    for (const StoryLineType type : {StoryLineType::None, StoryLineType::Principal}) {
        card.ShowStoryline(type, {});
        EXPECT_EQ(card.m_Title->GetText(), "") << ToString(type);
        EXPECT_EQ(card.m_Content->GetText(), "") << ToString(type);
        EXPECT_TRUE(IsShown(card)) << "the player still closes it: " << ToString(type);
    }
}

TEST(StorylineUI, ALevelEndShowsItsStorylineOnceAndRemembersItAcrossARestart)
{
    LevelWorld world(3, {}, true);  // level 3 names Well_Done
    TestMenu menu = TestMenu::Build();
    Host& host = MakeHost();
    RoutineHandle end = host.StartRoutine(LevelEndHelper::ShowStoryLine());
    world.World().Step(3);
    ASSERT_TRUE(IsShown(*menu.story));
    EXPECT_EQ(menu.story->m_Title->GetText(), "WELL DONE");
    EXPECT_TRUE(end.IsRunning()) << "the level end waits for the card";
    // The key is written when the card is closed, not when it is shown, so it is absent here and 1
    // right after the tap.
    EXPECT_FALSE(Prefs::HasKey("Well_Done"));

    menu.story->m_MaskBtn->OnClick().Invoke();
    EXPECT_EQ(Prefs::GetInt("Well_Done"), 1);
    world.World().Step(2);
    EXPECT_FALSE(end.IsRunning());

    end = host.StartRoutine(LevelEndHelper::ShowStoryLine());
    EXPECT_FALSE(IsShown(*menu.story));
    world.World().Step(1);
    EXPECT_FALSE(end.IsRunning()) << "a seen storyline costs one frame";

    world.Relaunch();
    EXPECT_EQ(Prefs::GetInt("Well_Done"), 1);
    // The menu and the host are built anew for the relaunched world; the stored key is what must
    // carry over.
    menu = TestMenu::Build();
    Host& again = MakeHost();
    end = again.StartRoutine(LevelEndHelper::ShowStoryLine());
    world.World().Step(1);
    EXPECT_FALSE(IsShown(*menu.story));
    EXPECT_FALSE(end.IsRunning());
}
