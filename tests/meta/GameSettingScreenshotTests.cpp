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

    const Texture2D frame = world->RenderScreen();
    const std::string window = "MainCanvas/GameSettingUI/Window/";
    for (const char* part : {"BGM/OFF", "SFX/ON", "VibrationBtn/ON", "RateUsBtn", "PrivacyPolicyButton", "TermsOfUseButton", "BackButton"}) {
        GameObject* element = world->Find(window + part);
        ASSERT_NE(element, nullptr) << part << " shows";
        element->SetActive(false);
        const Texture2D without = world->RenderScreen();
        element->SetActive(true);
        EXPECT_GT(DifferenceOver(frame, without, *element), 0.02f) << part << " draws on the picture";
    }
    EXPECT_EQ(world->Find(window + "BGM/ON"), nullptr) << "one face at a time";
}
