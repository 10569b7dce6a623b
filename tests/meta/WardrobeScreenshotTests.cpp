#include "MenuScreenshotWorld.h"
#include "meta/ChangeModelUI.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

// The wardrobe from level 4: the outfits tab's grid of cells three to a row, each with its
// picture or its name, the worn outfit marked and the price and video badges.
TEST(WardrobeScreenshot, TheOutfitGrid)
{
    std::unique_ptr<TestWorld> world = BootDrawnMenu(4);
    if (!world) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    world->Tap("MainCanvas/GameBeginUI/SkinBtn");
    world->Step(5);
    const Screenshot shot = SaveScreenshot(*world, "wardrobe_outfits");
    EXPECT_GT(shot.colours, 20) << shot.file;
    // The first row: the worn practice leotard, the mint leotard for 300 coins, a tutu earned by a video.
    const std::string row = "MainCanvas/BaseUI/ChangeModelUI(Clone)/Window/PageOUTFITS/Viewport/Content/item_0/";
    ExpectEachDraws(*world, row, {"Item1/EquipedFlag", "Item1/SelectedFlag", "Item1/Icon", "Item2/CurrencyRoot", "Item2/Icon",
                                  "Item3/RvUnlock"});
    ExpectEachDraws(*world, "MainCanvas/BaseUI/ChangeModelUI(Clone)/Window/", {"Tab/TabOUTFITS", "Tab/TabHAIR", "Tab/TabSTAGES", "ExitButton"});
    EXPECT_EQ(world->Find(row + "Item2/LockFlag"), nullptr) << "an item for sale is not locked";
}
