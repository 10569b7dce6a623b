/*
 * Checks how the banner's height reaches the layout, both in the strip and spacer behind the
 * banner and in elements that the banner lifts. Each test builds a small canvas in code, raises
 * the publisher's banner status and reads the rectangles back. The two components share the static
 * backgroundLastHeight: the controller's tests check that it is stored, and the lift's test
 * overwrites it to see the target follow. Listener counts show that destroyed components stop
 * listening.
 */
#include "support/TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFactory.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/BannerBackgroundController.h"
#include "services/ads/SafeAreaBanner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A banner canvas as the start scene has it: the strip and the spacer at the bottom edge.
struct BannerScreen {
    // A raw pointer, unlike the handles below, so it must not be followed once its object has been
    // destroyed.
    BannerBackgroundController* controller = nullptr;
    Handle<Image> strip;
    Handle<Image> spacer;
};

// The references are assigned after AddComponent but before the context goes out of scope. The
// spacer test expects a finished size as soon as this returns, without a step, so both must be set
// in here.
BannerScreen BuildBannerScreen(const std::string& name)
{
    BuildContext context;
    Canvas& canvas = context.Ui().Canvas(name);
    BannerScreen screen;
    // Both anchors have y 0, so the panel spans the width along the bottom edge and gets its
    // height from its size alone.
    Image& strip = context.Ui().Panel(canvas.GetTransform(), "Strip", Vector2(0.f), Vector2(1.f, 0.f));
    Image& spacer = context.Ui().Panel(canvas.GetTransform(), "Spacer", Vector2(0.f), Vector2(1.f, 0.f));
    screen.strip = Handle<Image>(strip);
    screen.spacer = Handle<Image>(spacer);
    screen.controller = &canvas.GetGameObject().AddComponent<BannerBackgroundController>();
    screen.controller->backgroundImage = Handle<GameObject>(strip.GetGameObject());
    screen.controller->bottomSpace = Handle<RectTransform>(spacer.GetGameObject().GetRectTransform());
    return screen;
}

// The size delta equals the height only because the panels' anchors share one y; with vertically
// stretched anchors it would be a difference from the parent's height.
float HeightOf(const Handle<Image>& image) { return image->GetGameObject().GetRectTransform()->GetSizeDelta().y; }

}  // namespace

TEST(BannerBackgroundController, TheStripFollowsTheBannerHeightAndStaysHidden)
{
    TestWorld world;
    const BannerScreen screen = BuildBannerScreen("BannerCanvas");
    ASSERT_EQ(BannerBackgroundController::Instance(), screen.controller);
    struct Case {
        int adHeight;
        float stripHeight;
        float stripY;
    };
    // A positive height gives a strip 20 taller than the ad, placed at half the ad's height: 100
    // gives 120 at 50, and 250 gives 270 at 125. Zero and negative heights both give an empty
    // strip at 0.
    for (const Case& c : {Case{100, 120.f, 50.f}, Case{0, 0.f, 0.f}, Case{-5, 0.f, 0.f}, Case{250, 270.f, 125.f}}) {
        // Switched on before each event, so that finding it inactive afterwards proves that the
        // event hid it.
        screen.strip->GetGameObject().SetActive(true);
        world.Sdk().RaiseBannerStatus(c.adHeight);  // reaches the strip through the publisher's event
        // The height is stored as reported, so -5 stays -5 although the strip is clamped to 0.
        EXPECT_EQ(BannerBackgroundController::backgroundLastHeight, c.adHeight);
        EXPECT_EQ(HeightOf(screen.strip), c.stripHeight) << c.adHeight;
        EXPECT_EQ(screen.strip->GetGameObject().GetRectTransform()->GetAnchoredPosition().y, c.stripY) << c.adHeight;
        EXPECT_FALSE(screen.strip->GetGameObject().IsActiveSelf()) << "the game shows no banner";
        EXPECT_FALSE(screen.spacer->GetGameObject().IsActiveSelf());
        // The log line carries the strip's height, not the ad's: 120 for an ad of 100.
        EXPECT_TRUE(world.Log().Contains(ELogLevel::Info, "ShowBannersBackground:: Banner Height:: " +
                                                              std::to_string(static_cast<int>(c.stripHeight))));
    }
}

TEST(BannerBackgroundController, TheSpacerCoversHalfTheUnsafeBottomAndTheStoredHeightIsRead)
{
    TestWorld world;
    // The 140 is 1280 - 1140, made up of 60 below the safe area and 80 above it. Screen and stored
    // height are both set before the build, because the controller reads them while it starts.
    Screen::Configure({720, 1280}, Rect{0.f, 60.f, 720.f, 1140.f});  // 140 pixels left out
    Prefs::SetInt(BannerBackgroundController::BANNER_HEIGHT_KEY, 90);
    const BannerScreen screen = BuildBannerScreen("BannerCanvas");
    EXPECT_EQ(HeightOf(screen.spacer), 75.f);
    // No banner event has been raised, so the 90 can only come from the stored preference.
    EXPECT_EQ(BannerBackgroundController::backgroundLastHeight, 90);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Info, "BannerBackgroundController->Init: listening to the banner status"));

    screen.spacer->GetGameObject().SetActive(true);
    screen.controller->FreshBannerBackground();
    EXPECT_FALSE(screen.spacer->GetGameObject().IsActiveSelf());
}

TEST(BannerBackgroundController, OneLivesForTheProcessAndASecondDestroysItself)
{
    TestWorld world;
    const BannerScreen first = BuildBannerScreen("First");
    world.Sdk().RaiseBannerStatus(100);
    const BannerScreen second = BuildBannerScreen("Second");
    // Watches the object through a handle, since second.controller dangles once the step has
    // destroyed the duplicate.
    const Handle<GameObject> secondObject(second.controller->GetGameObject());
    world.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(BannerBackgroundController::Instance(), first.controller);
    // The first controller's object has left the scene it was built in for the persistent one.
    EXPECT_EQ(first.controller->GetGameObject().GetScene().Name(), SceneManager::PersistentSceneName);
    EXPECT_EQ(world.Sdk().BannerStatusChanged().ListenerCount(), 1) << "only the first listens";

    // Removal shows after the next step, when the listener count drops from 1 to 0.
    Object::Destroy(first.controller->GetGameObject());
    world.Step();
    EXPECT_EQ(world.Sdk().BannerStatusChanged().ListenerCount(), 0);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Info, "BannerBackgroundController->OnDestroy: stopped listening"));
}

namespace {

// An element lifted by the banner on a canvas of the screen's own units.
struct LiftedScreen {
    SafeAreaBanner* lift = nullptr;
    Handle<RectTransform> target;
};

// With onCanvas false the root is a plain UI object, so the lift finds no Canvas among its
// parents.
LiftedScreen BuildLiftedScreen(bool onCanvas, int posY)
{
    BuildContext context;
    GameObject& root = onCanvas ? context.Ui().Canvas("Menu").GetGameObject() : context.CreateUI("Loose");
    Image& bottomBar = context.Ui().Panel(root.GetTransform(), "BottomBar");
    LiftedScreen screen;
    screen.target = Handle<RectTransform>(bottomBar.GetGameObject().GetRectTransform());
    screen.lift = &bottomBar.GetGameObject().AddComponent<SafeAreaBanner>();
    screen.lift->target = screen.target;
    screen.lift->posY = posY;
    return screen;
}

}  // namespace

TEST(SafeAreaBanner, TheTargetRisesByTheBannerHeightInCanvasUnits)
{
    TestWorld world;
    const LiftedScreen screen = BuildLiftedScreen(true, 8);
    const Canvas* canvas = screen.lift->GetGameObject().GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float canvasHeight = canvas->GetGameObject().GetRectTransform()->GetRect().height;
    // With a canvas height of 0 the expected value below would shrink to posY and prove nothing.
    ASSERT_GT(canvasHeight, 0.f);
    // With no banner the offset is posY alone, and it is already applied when the build returns.
    EXPECT_EQ(screen.target->GetOffsetMin().y, 8.f) << "no banner reported yet";

    world.Sdk().RaiseBannerStatus(128);
    // Pixels become a share of the screen height, then canvas units, and posY is added unscaled.
    // If screen and canvas were both 1280 high, 128 would give 128 + 8 = 136; on a canvas 2560
    // units high it would give 264.
    const float expected = 128.f / static_cast<float>(Screen::Height()) * canvasHeight + 8.f;
    EXPECT_FLOAT_EQ(screen.target->GetOffsetMin().y, expected);
    EXPECT_EQ(screen.target->GetOffsetMin().x, 0.f);

    // Written directly, without an event, so only the repeated update can bring the target back to
    // 0 + 8.
    BannerBackgroundController::backgroundLastHeight = 0;  // what every fixed step applies again
    world.Step();
    EXPECT_EQ(screen.target->GetOffsetMin().y, 8.f);

    Object::Destroy(screen.lift->GetGameObject());
    world.Step();
    EXPECT_EQ(world.Sdk().BannerStatusChanged().ListenerCount(), 0);
}

TEST(SafeAreaBanner, WithoutACanvasNothingMoves)
{
    TestWorld world;
    const LiftedScreen screen = BuildLiftedScreen(false, 8);
    const Vector2 before = screen.target->GetOffsetMin();
    // Tries both ways of moving the target, the banner event here and the update during the step.
    world.Sdk().RaiseBannerStatus(128);
    world.Step();
    EXPECT_EQ(screen.target->GetOffsetMin(), before);
}
