/*
 * Checks that the button of the lose screen hides the screen, gives one success haptic and calls
 * OnTapTryAgain once when it is set.
 */
#include "PoseScreensWorld.h"

#include "dancer/LoseUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/haptics/HapticsRecorder.h"

#include <gtest/gtest.h>

TEST(LoseUI, TryAgainHidesTheScreenAndCallsTheLevel)
{
    PoseScreensWorld screens;
    LoseUI& lose = screens.Lose();
    int tries = 0;
    lose.OnTapTryAgain = [&tries] { ++tries; };
    lose.GetGameObject().SetActive(true);
    screens.World().Step();
    lose.m_startButton->OnClick().Invoke();
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(lose.GetGameObject().IsActiveSelf());
    EXPECT_EQ(screens.World().Haptics().Count(EHapticType::Success), 1);
}

// The callback is optional: with OnTapTryAgain left unset, the press must still get as far as
// hiding the screen.
TEST(LoseUI, TryAgainWithoutACallbackOnlyHides)
{
    PoseScreensWorld screens;
    LoseUI& lose = screens.Lose();
    lose.GetGameObject().SetActive(true);
    screens.World().Step();
    lose.m_startButton->OnClick().Invoke();
    EXPECT_FALSE(lose.GetGameObject().IsActiveSelf());
}
