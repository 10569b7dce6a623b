/*
 * Checks the debug panel's registry of options and the overlay that shows them on screen; all of
 * it is compiled only with GAME_DEBUG_TOOLS. Options are added and invoked through static
 * functions, while the overlay is installed into the engine of a test world and reacts to injected
 * keys and taps as frames are stepped. Some tests compare the whole list of options, so they rely
 * on starting with an empty registry.
 */
#ifdef GAME_DEBUG_TOOLS
#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "sdk/debugpanel/DebugPanel.h"
#include "sdk/debugpanel/DebugPanelOverlay.h"

#include <gtest/gtest.h>

namespace {

// Flattens the registry to "group/name" in its own order, so that one comparison covers grouping,
// order and replacement.
std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const DebugOption& option : DebugPanel::Options()) {
        names.push_back(option.group + "/" + option.name);
    }
    return names;
}

// Points on the 720 x 1280 screen (from its bottom-left) of the first row under the first title.
constexpr Vector2 FirstActionButton{80.f, 1280.f - 57.f};
// Screen y counts from the bottom, so 57 below the top edge is 1223. Minus and plus share that
// height and sit 70 apart.
constexpr Vector2 FirstNumberMinus{610.f, 1280.f - 57.f};
constexpr Vector2 FirstNumberPlus{680.f, 1280.f - 57.f};

}  // namespace

TEST(DebugPanel, ListsOptionsByGroupInTheOrderAddedAndReplacesAnOptionAddedAgain)
{
    int calls = 0;
    DebugPanel::AddAction("Game", "Retry", [] {});
    DebugPanel::AddAction("Coins", "Add", [] {});
    DebugPanel::AddAction("Game", "Complete", [] {});
    DebugPanel::AddAction("Game", "Retry", [&] { ++calls; });
    // Complete was added after Coins/Add but is listed with its group, and groups stand in the
    // order of their first option. The second Retry takes the place of the first instead of moving
    // to the end.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Game/Retry", "Game/Complete", "Coins/Add"}));
    // An option is found by its name alone, without its group.
    EXPECT_TRUE(DebugPanel::Invoke("Retry"));
    EXPECT_EQ(calls, 1) << "the second action replaced the first";

    DebugPanel::RemoveGroup("Game");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Coins/Add"}));
}

TEST(DebugPanel, NumbersAreWrittenThroughTheirSetterAndUnknownOrWrongKindNamesAreRefused)
{
    LogCapture log;
    int value = 3;
    DebugPanel::AddInt("Game", "Level", [&] { return value; }, [&](int v) { value = v; });
    DebugPanel::AddAction("Game", "Retry", [] {});
    EXPECT_TRUE(DebugPanel::SetInt("Level", 7));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(DebugPanel::SetInt("Retry", 1));
    EXPECT_FALSE(DebugPanel::Invoke("Level"));
    EXPECT_FALSE(DebugPanel::Invoke("Missing"));
    // One log line for each refused call: a number set on an action, a number invoked as an
    // action, and an unknown name.
    EXPECT_EQ(log.CountContaining("DebugPanel->"), 3);
}

TEST(DebugPanel, AnActionMayReplaceItsOwnOption)
{
    int second = 0;
    // The running action overwrites the very option it was called from, so Invoke must not depend
    // on the stored function staying in place during the call. The first Invoke only swaps the
    // action and the second runs the new one, hence second ends at 1.
    DebugPanel::AddAction("Game", "Once", [&] { DebugPanel::AddAction("Game", "Once", [&] { ++second; }); });
    EXPECT_TRUE(DebugPanel::Invoke("Once"));
    EXPECT_TRUE(DebugPanel::Invoke("Once"));
    EXPECT_EQ(second, 1);
}

TEST(DebugPanelOverlay, F1ShowsAndHidesTheListOnTopOfEveryGameCanvas)
{
    TestWorld world;
    DebugPanel::AddAction("Game", "Retry", [] {});
    // The second argument is the initial state: false starts closed, and the tests below pass true
    // to start open.
    DebugPanelOverlay& overlay = DebugPanelOverlay::Install(world.GetEngine(), false);
    world.Step();
    EXPECT_EQ(overlay.Root(), nullptr) << "nothing is built while closed";

    InputInjector::Current().PressKey(EKeyCode::F1);
    world.Step(2);
    ASSERT_NE(overlay.Root(), nullptr);
    EXPECT_TRUE(overlay.Root()->IsActiveSelf());
    EXPECT_EQ(overlay.Root()->GetComponent<Canvas>()->GetSortingOrder(), DebugPanelOverlay::SortingOrder);

    InputInjector::Current().PressKey(EKeyCode::F1);
    world.Step(2);
    EXPECT_FALSE(overlay.IsOpen());
    // Closing hides the root and keeps the object, so Root() can still be used here.
    EXPECT_FALSE(overlay.Root()->IsActiveSelf());
}

TEST(DebugPanelOverlay, TappingAnActionRunsItAndTheStepButtonsChangeANumberShownAtOnce)
{
    TestWorld world;
    int retries = 0;
    int level = 5;
    DebugPanel::AddAction("Game", "Retry", [&] { ++retries; });
    DebugPanel::AddInt("Numbers", "Level", [&] { return level; }, [&](int v) { level = v; });
    DebugPanelOverlay::Install(world.GetEngine(), true);
    world.Step();

    InputInjector::Current().Tap(FirstActionButton);
    world.Step(2);
    EXPECT_EQ(retries, 1);
    // The number's group comes second: its row is below the action row and the second title.
    const float numberRowDrop = 44.f + 30.f;
    // The drop of 44 + 30 = 74 puts this tap at y = 1223 - 74 = 1149. A change of the overlay's
    // row or title height has to be followed here.
    InputInjector::Current().Tap({FirstNumberPlus.x, FirstNumberPlus.y - numberRowDrop});
    world.Step(2);
    InputInjector::Current().Tap({FirstNumberPlus.x, FirstNumberPlus.y - numberRowDrop});
    world.Step(2);
    // Two taps on plus and one on minus take the level from 5 to 7 and back to 6; the frames
    // stepped in between let each tap count by itself.
    InputInjector::Current().Tap({FirstNumberMinus.x, FirstNumberMinus.y - numberRowDrop});
    world.Step(2);
    EXPECT_EQ(level, 6);
    const GameObject* label = world.Find("DebugPanel/Level");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Level: 6") << "the shown value follows the number";
}

TEST(DebugPanelOverlay, EachOpeningRunsTheOpenHandlersAndRebuildsTheList)
{
    TestWorld world;
    int openings = 0;
    DebugPanel::AddOpenHandler("Picker", [&] {
        ++openings;
        // The name changes with each opening, so adding alone would not replace the old option;
        // the group has to be cleared first.
        DebugPanel::RemoveGroup("Picker");
        DebugPanel::AddAction("Picker", "Level " + std::to_string(openings), [] {});
    });
    DebugPanelOverlay& overlay = DebugPanelOverlay::Install(world.GetEngine(), true);
    world.Step(3);
    EXPECT_EQ(openings, 1) << "once per opening, not once per frame";
    EXPECT_NE(world.Find("DebugPanel/Level 1"), nullptr);

    // Closed and opened again with no frame in between, which must still count as a new opening.
    overlay.SetOpen(false);
    overlay.SetOpen(true);
    world.Step(2);
    EXPECT_EQ(openings, 2);
    EXPECT_NE(world.Find("DebugPanel/Level 2"), nullptr);
    EXPECT_EQ(world.Find("DebugPanel/Level 1"), nullptr) << "the old list is gone";
}

#endif
