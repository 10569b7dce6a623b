/*
 * Tests the overlay as the player meets it, through drawn pixels, injected taps and key presses.
 * SdkOverlayLayout gives the rectangles for a screen size, and the tests use them both to pick
 * pixels and to aim taps, so drawing, hit areas and layout have to agree. A full-screen game
 * button and a back-key counter lie underneath to show what input gets through. While a video or
 * dialog is open, input belongs to the overlay; once it closes, taps and keys reach the game
 * again.
 */
#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/SdkOverlayLayout.h"

#include <gtest/gtest.h>

namespace {

// Has to match the size of the TestWorld screen, or the computed rectangles would miss what is
// drawn and tapped.
constexpr Vector2 Screen{720.f, 1280.f};

TestWorldOptions AskingWorld(bool rendering = false)
{
    TestWorldOptions options;
    options.rendering = rendering;
    options.sdk = PublisherSdkOptions::Defaults(false);  // as in a window: ask, show dialogs
    // The window preset reloads for 2 s; 0 lets a test show a second video a few frames after the
    // first.
    options.sdk.reloadSeconds = 0.f;
    return options;
}

// A game screen under the overlay: one button over the whole screen and a reader of the back key.
class GameScreen : public Component {
public:
    int clicks = 0;
    int backKeys = 0;
    void Awake() override
    {
        UiFactory ui;
        Button& button = ui.Button(ui.Canvas("GameCanvas", 10).GetGameObject().GetTransform(), "Everywhere", "");
        // Covering the whole screen means that a tap slipping past the overlay is counted wherever
        // it lands.
        UiFactory::Stretch(*button.GetGameObject().GetRectTransform());
        button.OnClick().AddListener(*this, [this] { ++clicks; });
    }
    void Update() override { backKeys += Input::GetKeyDown(EKeyCode::Escape) ? 1 : 0; }
};

Color32 At(const Texture2D& screen, Vector2 point)
{
    return Color32::FromColor(screen.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)));
}

}  // namespace

TEST(SdkOverlay, TheVideoLayerDrawsItsBarFilledToTheProgressOverADimmedScreen)
{
    TestWorld world(AskingWorld(true));
    auto request = world.Sdk().ShowRewardedVideo("RewardSkin", [](bool) {});
    // The first step starts the video and the other 90 advance it by 1.5 s, which gives the 0.5
    // used for the layout below.
    world.Step(91);  // half of the three seconds
    ASSERT_TRUE(world.Sdk().OverlayObject());
    EXPECT_EQ(world.Sdk().OverlayObject()->GetName(), "SdkOverlay");
    const SdkOverlayLayout layout = SdkOverlayLayout::ForVideo(Screen, 0.5f);
    const Texture2D screen = world.RenderScreen();
    // With the bar half full, a point at a quarter of its width lies in the filled part and one at
    // three quarters in the empty part.
    const Color32 filled = At(screen, {layout.bar.x + layout.bar.width * 0.25f, layout.bar.Center().y});
    const Color32 empty = At(screen, {layout.bar.x + layout.bar.width * 0.75f, layout.bar.Center().y});
    const Color32 button = At(screen, {layout.closeButton.x + 5.f, layout.closeButton.y + 5.f});
    EXPECT_NEAR(filled.r, 242, 3);
    EXPECT_NEAR(filled.g, 191, 3);
    EXPECT_NEAR(empty.r, 77, 3);
    EXPECT_NEAR(button.r, 204, 3);
    EXPECT_EQ(At(screen, {5.f, 5.f}), Color32(0, 0, 0, 255));

    world.Sdk().CloseVideo();
    world.Step();
    const Texture2D after = world.RenderScreen();
    EXPECT_EQ(At(after, {layout.bar.x + 10.f, layout.bar.Center().y}), Color32(0, 0, 0, 255)) << "gone once closed";
}

TEST(SdkOverlay, TheVideoLayerTakesEveryPointerAndTheBackKeyFromTheGame)
{
    TestWorld world(AskingWorld());
    GameScreen& game = GameObject::Create("Game").AddComponent<GameScreen>();
    InputInjector::Current().Tap({50.f, 50.f});
    world.Step(2);
    EXPECT_EQ(game.clicks, 1) << "nothing open: the tap is the game's";

    std::optional<bool> result;
    auto request = world.Sdk().ShowRewardedVideo("StageSkip", [&](bool watched) { result = watched; });
    world.Step(2);
    InputInjector::Current().Tap({50.f, 50.f});
    // Tap and key arrive together: the key closes the video, and still the tap must not fall
    // through to the button below.
    InputInjector::Current().PressKey(EKeyCode::Escape);
    world.Step(2);
    EXPECT_EQ(game.clicks, 1) << "the blocker took the tap";
    EXPECT_EQ(game.backKeys, 0) << "the back key closed the video and went no further";
    EXPECT_FALSE(world.Sdk().IsModalOpen());
    EXPECT_EQ(result, false);

    auto again = world.Sdk().ShowRewardedVideo("StageSkip", [&](bool watched) { result = watched; });
    world.Step(3);
    // Clears the false left by the first video, so the check below can only pass on a new answer.
    result.reset();
    // Progress 0 is good enough for aiming, as long as the Close button does not move while the
    // bar fills.
    InputInjector::Current().Tap(SdkOverlayLayout::ForVideo(Screen, 0.f).closeButton.Center());
    world.Step(3);
    EXPECT_EQ(result, false) << "Close gives no reward";
    EXPECT_EQ(game.clicks, 1);
    InputInjector::Current().PressKey(EKeyCode::Escape);
    world.Step();
    EXPECT_EQ(game.backKeys, 1) << "with nothing open the back key is the game's";
}

TEST(SdkOverlay, ThePrivacyDialogOffersTheFiveStatesAndSavesTheTappedOne)
{
    TestWorld world(AskingWorld());
    world.Sdk().ShowPrivacySettings();
    world.Step();
    const SdkOverlayLayout layout = SdkOverlayLayout::ForDialog(Screen, *world.Sdk().Dialog());
    ASSERT_EQ(layout.consentButtons.size(), 5u);
    // The buttons follow the order of the state numbers, so index 2 picks PA.
    InputInjector::Current().Tap(layout.consentButtons[2].Center());
    world.Step(2);
    EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::PA);
    EXPECT_FALSE(world.Sdk().IsModalOpen());

    world.Sdk().ShowRateUsButton();
    world.Step();
    InputInjector::Current().Tap(layout.consentButtons[2].Center());  // no consent buttons in the rate-us dialog
    world.Step(2);
    EXPECT_TRUE(world.Sdk().IsModalOpen());
    // Reuses the privacy dialog's rectangle, so both dialogs must have their Close button in the
    // same place.
    InputInjector::Current().Tap(layout.closeButton.Center());
    world.Step(2);
    EXPECT_FALSE(world.Sdk().IsModalOpen());
    EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::PA);
}

TEST(SdkOverlay, FSixTogglesRewardedReadiness)
{
    TestWorld world;
    // Readiness is on at launch, so the first press turns it off and the second on again; the key
    // works in a headless world too.
    InputInjector::Current().PressKey(EKeyCode::F6);
    world.Step();
    EXPECT_FALSE(world.Sdk().IsRewardedVideoReady());
    InputInjector::Current().PressKey(EKeyCode::F6);
    world.Step(2);
    EXPECT_TRUE(world.Sdk().IsRewardedVideoReady());
}
