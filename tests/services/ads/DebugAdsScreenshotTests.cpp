/*
 * Renders the debug rewarded video in a game world, saves a screenshot and checks that the title
 * and both buttons are on screen and stacked without overlap. The picture is only tested for
 * having several colours; the layout is checked from the elements' rectangles. Without a render
 * device the test is skipped.
 */
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RVEvent.h"
#include "support/TestWorld.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

namespace {

// The screen rectangle of an element of an overlay canvas, in pixels.
Rect ScreenRect(const GameObject& object)
{
    // Takes the smallest and largest coordinates, so the order of the corners does not matter.
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    Vector2 low(corners[0]);
    Vector2 high(corners[0]);
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// Touching edges count as inside, so an element exactly as large as the screen passes.
bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

TEST(DebugAdsScreenshot, TheDebugVideoShowsItsTitleAndTwoSeparateButtons)
{
    TestWorld world(GameWorldOptions(GameContent(), true));
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    VantelAds::AdsManager::IS_DEBUG_ADS = true;
    // The request stays in a local because dropping it would destroy its debug canvas.
    const auto request = AdsHelper::ShowRewardingAd("GiselleUnlock", [](bool) {}, [](bool) {});
    request->ShowRV();
    world.Step(2);
    const Screenshot shot = SaveScreenshot(world, "debug_rewarded_video");
    // Cleared before the first ASSERT, which would leave the test early and keep the static flag
    // on for later tests.
    VantelAds::AdsManager::IS_DEBUG_ADS = false;
    // A blank frame would have a single colour.
    EXPECT_GT(shot.colours, 3) << shot.file;

    const Rect screen{0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const GameObject* reward = world.Find("DebugRewardedAdsCanvas/RewardBtn");
    const GameObject* decline = world.Find("DebugRewardedAdsCanvas/NoRewardBtn");
    const GameObject* title = world.Find("DebugRewardedAdsCanvas/TitleArea");
    // The pointers are dereferenced below, so a missing element has to end the test here.
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(decline, nullptr);
    ASSERT_NE(title, nullptr);
    for (const GameObject* element : {reward, decline, title}) {
        EXPECT_TRUE(Inside(ScreenRect(*element), screen)) << element->GetName();
    }
    // Y grows upwards, so the decline button's top edge must be below the reward button's bottom
    // edge: one at 300 with height 100 needs the other to start above 400.
    EXPECT_LT(ScreenRect(*decline).y + ScreenRect(*decline).height, ScreenRect(*reward).y) << "the buttons do not overlap";
    EXPECT_LT(ScreenRect(*reward).y + ScreenRect(*reward).height, ScreenRect(*title).y) << "the title is above them";
}
