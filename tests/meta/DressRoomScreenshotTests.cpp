#include "MenuScreenshotWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "meta/DressSceneController.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/PoseLevelWorld.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

namespace {
DressSceneController& Room() { return *GameManager::Instance()->DressSceneController(); }
}  // namespace

// The ROOM button at level 11 with 1000 coins: the room shows with the dancer and the upgrade
// panel; the floor bought for its 200 coins changes the floor's colour between the dancer and the
// panel; the decorations bought bring the cat, and the camera flies to it and back.
TEST(DressRoomScreenshot, TheRoomBeforeAndAfterItsUpgrades)
{
    PoseLevelWorld game(11, true);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    TestWorld& world = game.World();
    ASSERT_TRUE(game.StepUntilStartScreen());
    PlayerDataMgr::Instance()->SetCurrency(1000);
    world.Tap("MainCanvas/GameBeginUI/UpgradeBtn");
    world.StepSeconds(1.f);
    ASSERT_TRUE(Room().GetGameObject().IsActiveSelf());
    const Screenshot before = SaveScreenshot(world, "dress_room_before_upgrade");
    ExpectEachDraws(world, "MainCanvas/DressSceneUpgradeUI/",
                    {"RowFloor/CurrencyButton", "RowWall/CurrencyButton", "RowDecorations/CurrencyButton", "RowFloor/Icon1", "BackButton"});
    const Texture2D plain = world.RenderScreen();

    world.Tap("MainCanvas/DressSceneUpgradeUI/RowFloor/CurrencyButton");
    world.StepSeconds(1.5f);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), 800);
    const Screenshot after = SaveScreenshot(world, "dress_room_after_upgrade");
    // Screen rows from the bottom: the floor shows between the panel's top row and the dancer's feet.
    EXPECT_GT(ChangedShare(plain, world.RenderScreen(), 20, 440, 200, 480), 0.5f) << before.file << " / " << after.file;

    world.Tap("MainCanvas/DressSceneUpgradeUI/RowDecorations/CurrencyButton");
    world.StepSeconds(0.9f);
    EXPECT_TRUE(Room().Decoration("cat")->IsActiveSelf());
    const Screenshot cat = SaveScreenshot(world, "dress_room_cat");
    EXPECT_GT(cat.colours, 50) << cat.file;
    world.StepSeconds(2.f);
    const Screenshot back = SaveScreenshot(world, "dress_room_with_cat");
    EXPECT_GT(back.colours, 50) << back.file;
}
