#include "TestWorld.h"
#include "engine/render/Texture2D.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/SdkOverlayLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr Vector2 Screen{720.f, 1280.f};

TestWorldOptions AskingWorld(bool rendering = false)
{
    TestWorldOptions options;
    options.rendering = rendering;
    options.sdk = PublisherSdkOptions::Defaults(false);  // as in a window: ask, show dialogs
    return options;
}

Color32 At(const Texture2D& screen, Vector2 point)
{
    return Color32::FromColor(screen.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)));
}

}  // namespace

TEST(SdkOverlay, TheVideoLayerDrawsItsBarFilledToTheProgressOverADimmedScreen)
{
    TestWorld world(AskingWorld(true));
    auto request = world.Sdk().ShowRewardedVideo("RewardSkin", [](bool) {});
    world.Step(91);  // half of the three seconds
    const SdkOverlayLayout layout = SdkOverlayLayout::ForVideo(Screen, 0.5f);
    const Texture2D screen = world.RenderScreen();
    const Color32 filled = At(screen, {layout.bar.x + layout.bar.width * 0.25f, layout.bar.Center().y});
    const Color32 empty = At(screen, {layout.bar.x + layout.bar.width * 0.75f, layout.bar.Center().y});
    const Color32 button = At(screen, {layout.closeButton.x + 5.f, layout.closeButton.y + 5.f});
    EXPECT_NEAR(filled.r, 242, 2);
    EXPECT_NEAR(filled.g, 191, 2);
    EXPECT_NEAR(empty.r, 77, 2);
    EXPECT_NEAR(button.r, 204, 2);
    EXPECT_EQ(At(screen, {5.f, 5.f}), Color32(0, 0, 0, 255));

    world.Sdk().CloseVideo();
    const Texture2D after = world.RenderScreen();
    EXPECT_EQ(At(after, {layout.bar.x + 10.f, layout.bar.Center().y}), Color32(0, 0, 0, 255)) << "gone once closed";
}

TEST(SdkOverlay, TapsOnTheVideoLayerAreSwallowedAndCloseEndsIt)
{
    TestWorld world(AskingWorld());
    EXPECT_FALSE(world.Sdk().HandleTap({360.f, 640.f}));  // nothing open: the game's tap
    std::optional<bool> result;
    auto request = world.Sdk().ShowRewardedVideo("StageSkip", [&](bool watched) { result = watched; });
    world.Step(10);
    EXPECT_TRUE(world.Sdk().HandleTap({10.f, 10.f}));
    EXPECT_NE(world.Sdk().VideoOverlay(), nullptr) << "a tap beside the button changes nothing";
    const SdkOverlayLayout layout = SdkOverlayLayout::ForVideo(Screen, world.Sdk().VideoOverlay()->Progress());
    EXPECT_TRUE(world.Sdk().HandleTap(layout.closeButton.Center()));
    EXPECT_EQ(world.Sdk().VideoOverlay(), nullptr);
    world.Step();
    EXPECT_EQ(result, false);
}

TEST(SdkOverlay, ThePrivacyDialogOffersTheFiveStatesAndSavesTheTappedOne)
{
    TestWorld world(AskingWorld());
    world.Sdk().ShowPrivacySettings();
    ASSERT_TRUE(world.Sdk().Dialog());
    const SdkOverlayLayout layout = SdkOverlayLayout::ForDialog(Screen, *world.Sdk().Dialog());
    ASSERT_EQ(layout.consentButtons.size(), 5u);
    EXPECT_TRUE(world.Sdk().HandleTap(layout.consentButtons[2].Center()));
    EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::PA);
    EXPECT_FALSE(world.Sdk().IsModalOpen());

    world.Sdk().ShowRateUsButton();
    const SdkOverlayLayout rateUs = SdkOverlayLayout::ForDialog(Screen, *world.Sdk().Dialog());
    EXPECT_TRUE(rateUs.consentButtons.empty());
    EXPECT_TRUE(world.Sdk().HandleTap(rateUs.closeButton.Center()));
    EXPECT_FALSE(world.Sdk().IsModalOpen());
}
