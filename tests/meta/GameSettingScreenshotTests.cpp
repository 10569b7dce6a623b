#include "MenuScreenshotWorld.h"
#include "meta/GameSettingUI.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

// The settings screen over the menu, with the music switched off: each switch shows one face, and
// the buttons draw where they stand.
TEST(GameSettingScreenshot, TheScreenWithItsSwitches)
{
    std::unique_ptr<TestWorld> world = BootDrawnMenu(4);
    if (!world) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    world->Tap("MainCanvas/GameBeginUI/SettingBtn");
    world->Tap("MainCanvas/GameSettingUI/Window/BGM");
    world->Step(3);
    const Screenshot shot = SaveScreenshot(*world, "settings_screen");
    EXPECT_GT(shot.colours, 10) << shot.file;

    const std::string window = "MainCanvas/GameSettingUI/Window/";
    ExpectEachDraws(*world, window, {"BGM/OFF", "SFX/ON", "VibrationBtn/ON", "RateUsBtn", "PrivacyPolicyButton", "TermsOfUseButton", "BackButton"});
    EXPECT_EQ(world->Find(window + "BGM/ON"), nullptr) << "one face at a time";
}
