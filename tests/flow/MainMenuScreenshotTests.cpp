#include "FlowWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

// The menu over the first pose level of the game, drawn on the 720 x 1280 screen: the counters,
// the buttons of level 4 and the level strip with the fourth node current.
TEST(MainMenuScreenshot, TheBeginScreenOverALevel)
{
    TestWorldOptions options = StartSceneOptions(GameContent());
    options.firstScene.clear();
    options.rendering = true;
    TestWorld world(options);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    Prefs::SetInt(LevelManager::LEVEL_KEY, 4);
    Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
    SceneManager::LoadScene("Boot");
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    ASSERT_TRUE(world.StepUntil([&world] { return OverlayColor().a == 0.f && world.Find("LoadingUI") == nullptr; }));
    world.Step();

    GameBeginUI& begin = *GameMainUIManager::Instance()->GameBeginUI();
    ASSERT_TRUE(begin.m_levelFunnelUI->IsActiveInHierarchy());
    EXPECT_TRUE(begin.m_levelFunnelItems[3].m_levelNumOutLine->IsActiveInHierarchy()) << "level 4 is the current node";
    EXPECT_TRUE(begin.m_skinBtn->GetGameObject().IsActiveInHierarchy());
    const Screenshot shot = SaveScreenshot(world, "main_menu_over_level");
    EXPECT_GT(shot.colours, 5) << shot.file;
}
