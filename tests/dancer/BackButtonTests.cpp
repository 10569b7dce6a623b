/*
 * Checks that two taps on the HUD's back button send a single BackFunnel event without arguments
 * and leave the button marked as clicked.
 */
#include "PoseScreensWorld.h"

#include "dancer/BackButton.h"
#include "dancer/GameUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "support/game/EventSpy.h"

#include <gtest/gtest.h>

TEST(BackButton, TheFirstTapLeavesTheLevelAndLaterOnesDoNothing)
{
    PoseScreensWorld screens;
    screens.ShowHud();
    BackButton& back = *screens.Hud().m_BackBtn;
    ASSERT_TRUE(back.GetGameObject().IsActiveInHierarchy());
    EventSpy spy;
    Button& button = *back.GetGameObject().GetComponent<Button>();
    button.OnClick().Invoke();
    button.OnClick().Invoke();
    // The whole key list is compared, so a second event from the second tap would fail here.
    EXPECT_EQ(spy.Keys(), (std::vector<std::string>{"BackFunnel"}));
    EXPECT_TRUE(spy.Dispatches().front().args.empty());
    EXPECT_TRUE(back.IsClicked());
}
