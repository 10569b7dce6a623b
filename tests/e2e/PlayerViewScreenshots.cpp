#include "dancer/GameUI.h"
#include "dancer/PoseLevel.h"
#include "dancer/UIManager.h"
#include "engine/prefs/Prefs.h"
#include "flow/LevelFunnelMgr.h"
#include "engine/scene/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "meta/GameRvButton.h"
#include "meta/UnlockUI.h"
#include "engine/ui/Button.h"
#include "services/config/ConfigAssetEnums.h"
#include "support/game/PoseLevelWorld.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

// The moments a new player meets first, drawn headless and written to "screenshots/player_<name>.png".
namespace {
constexpr int GoldenOpera = 20000008;  // a dark theatre stage

bool NoRenderer() { return RenderDevice::Current() == nullptr; }

}  // namespace

TEST(PlayerView, LevelOneFirstPose)
{
    PoseLevelWorld game(1, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    SaveScreenshot(game.World(), "player_level1_menu");
    game.TapStart();
    game.World().StepSeconds(2.2f);  // the call to action and the guide hand
    SaveScreenshot(game.World(), "player_level1_first_pose");
}

TEST(PlayerView, LevelFourSideOnHandles)
{
    PoseLevelWorld game(4, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    SaveScreenshot(game.World(), "player_level4_handles");
}

TEST(PlayerView, LevelEightThumbnail)
{
    PoseLevelWorld game(8, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    game.World().StepSeconds(0.6f);  // the thumbnail opens enlarged
    SaveScreenshot(game.World(), "player_level8_thumbnail_enlarged");
    ASSERT_TRUE(game.StepUntilHandlesShown());
    SaveScreenshot(game.World(), "player_level8_thumbnail");
}

TEST(PlayerView, TheatreStageTitle)
{
    PoseLevelWorld game(7, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    Prefs::SetInt(ToString(EItemType::Environment), GoldenOpera);
    Prefs::Save();
    game.World().Relaunch();
    ASSERT_TRUE(game.StepUntilStartScreen());
    SaveScreenshot(game.World(), "player_theatre_title");
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    SaveScreenshot(game.World(), "player_theatre_play");
}

// The popup that ends level 2 of a first pass, opened over the next level's start screen on the
// shipped content.
TEST(PlayerView, UnlockPopupWithItsIcon)
{
    PoseLevelWorld game(3, true);
    if (NoRenderer()) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();  // the menu's begin screen gives way, as at a level end
    const auto row = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(2);
    ASSERT_TRUE(row.has_value());
    Transform* made = UIManager::Instance()->ShowUI(UnlockUI::TEMPLATE_PATH);
    ASSERT_NE(made, nullptr);
    UnlockUI& popup = *made->GetGameObject().GetComponent<UnlockUI>();
    popup.Init(*row, [] {});
    game.World().StepSeconds(1.f);  // the popup has grown in and its bar is filling
    SaveScreenshot(game.World(), "player_unlock_popup");
}
