#include "MenuScreenshotWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "flow/GameManager.h"
#include "meta/DressSceneController.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

namespace {
DressSceneController& Room() { return *GameManager::Instance()->DressSceneController(); }
}  // namespace

// The ROOM button from level 11 with 1000 coins: the room shows with the dancer and the upgrade
// panel; the floor bought for its 200 coins changes the floor's colour under the panel's rows.
TEST(DressRoomScreenshot, TheRoomBeforeAndAfterTheFloorUpgrade)
{
    std::unique_ptr<TestWorld> world = BootDrawnMenu(11);
    if (!world) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    PlayerDataMgr::Instance()->SetCurrency(1000);
    world->Tap("MainCanvas/GameBeginUI/UpgradeBtn");
    world->StepSeconds(1.f);
    ASSERT_TRUE(Room().GetGameObject().IsActiveSelf());
    const Screenshot before = SaveScreenshot(*world, "dress_room_before_upgrade");
    EXPECT_GT(before.colours, 50) << before.file;
    ExpectEachDraws(*world, "MainCanvas/DressSceneUpgradeUI/", {"RowFloor/CurrencyButton", "RowWall/CurrencyButton", "RowDecorations/CurrencyButton", "BackButton"});

    const Texture2D plain = world->RenderScreen();
    world->Tap("MainCanvas/DressSceneUpgradeUI/RowFloor/CurrencyButton");
    world->StepSeconds(1.5f);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), 800);
    const Screenshot after = SaveScreenshot(*world, "dress_room_after_upgrade");
    const Texture2D upgraded = world->RenderScreen();
    // The floor in front of the dancer's feet, left of the cabinet, above the panel.
    EXPECT_GT(ChangedShare(plain, upgraded, 40, 560, 300, 640), 0.5f) << after.file;
}
