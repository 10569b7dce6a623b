/*
 * Checks a popup's show and hide animations: their length in real time, the controls blocked while
 * they run, and the single callback at the end of each. The helper builds a popup with two canvas
 * groups, one that scales and one that only fades.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/PopupAnim.h"
#include "support/MathAssertions.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

namespace {
// The component is added before its two canvas groups, so the test first asserts that it holds
// both.
PopupAnim& MakePopup(Transform& parent)
{
    BuildContext context;
    GameObject& root = context.CreateUI("Popup", &parent);
    auto& anim = root.AddComponent<PopupAnim>();
    context.CreateUI("UIRoot", &root.GetTransform()).AddComponent<CanvasGroup>();
    context.CreateUI("UnAnimRoot", &root.GetTransform()).AddComponent<CanvasGroup>();
    return anim;
}
}  // namespace

TEST(PopupAnim, ShowsAndHidesOnRealTimeWithItsControlsBlockedMeanwhile)
{
    MenuWorld world;
    PopupAnim& popup = MakePopup(world.PopupRoot());
    ASSERT_TRUE(popup.ScaleCanvas);
    ASSERT_TRUE(popup.UnScaleCanvas);
    Time::SetTimeScale(0.f);  // a paused game still animates its popups

    int over = 0;
    popup.ShowUis([&] { ++over; });
    EXPECT_FALSE(popup.ScaleCanvas->IsInteractable());
    EXPECT_FLOAT_EQ(popup.UnScaleCanvas->GetAlpha(), 0.f);
    world.World().StepSeconds(0.3f);
    // At 0.3 seconds the fade is done but the scaling is not; the show ends by 0.4.
    EXPECT_EQ(over, 0);
    EXPECT_FLOAT_EQ(popup.UnScaleCanvas->GetAlpha(), 1.f) << "the fade is the shorter part";
    world.World().StepSeconds(0.1f);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(popup.ScaleCanvas->IsInteractable());
    EXPECT_TRUE(VectorsNear(popup.ScaleCanvas->GetTransform().GetLocalScale(), Vector3(1.f)));

    popup.HideUI([&] { ++over; });
    EXPECT_FALSE(popup.UnScaleCanvas->IsInteractable());
    world.World().StepSeconds(0.4f);
    // The same counter serves both callbacks, so 2 means show and hide each reported once.
    EXPECT_EQ(over, 2);
    EXPECT_TRUE(VectorsNear(popup.ScaleCanvas->GetTransform().GetLocalScale(), Vector3(0.f)));
    EXPECT_FLOAT_EQ(popup.ScaleCanvas->GetAlpha(), 0.f);
    EXPECT_TRUE(popup.UnScaleCanvas->IsInteractable());
    Time::SetTimeScale(1.f);
}
