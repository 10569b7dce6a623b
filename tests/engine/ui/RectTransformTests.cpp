/*
 * Checks the rectangle arithmetic of RectTransform: how anchors, pivot, size and offsets turn into
 * places on the screen, and back. On the test canvas one unit is one pixel of a 720 x 1280 screen,
 * so the expected values can be worked out by hand from that size. Most RectFixture tests read
 * results straight after the setters, without stepping the world. The later tests cover the canvas
 * itself: its scale factor, its refit after a screen change, and its placement in front of a
 * camera, where conversions and taps must go through that camera.
 */
#include "MathAssertions.h"
#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

// The member order matters: the canvas is made in the world, and root is taken from the canvas.
class RectFixture : public ::testing::Test {
protected:
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");
    RectTransform& root = *canvas.GetGameObject().GetRectTransform();

    // A new child starts with its anchors and pivot in the parent's centre, which the tests that
    // don't set them rely on.
    RectTransform& Child(const std::string& name, Transform& parent)
    {
        return *GameObject::CreateUI(name, &parent).GetRectTransform();
    }
};

}  // namespace

TEST_F(RectFixture, RootCanvasCoversTheScreenInScreenPixels)
{
    EXPECT_EQ(root.GetRect().Size(), Vector2(720.f, 1280.f));
    const auto corners = root.GetWorldCorners();
    EXPECT_TRUE(VectorsNear(corners[0], Vector3(0.f, 0.f, 0.f)));
    // Corner 2 is the one opposite corner 0, the top right.
    EXPECT_TRUE(VectorsNear(corners[2], Vector3(720.f, 1280.f, 0.f)));
}

TEST_F(RectFixture, AnchorsPivotAndSizePlaceTheRectangle)
{
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector2 expectedSize;
        Vector3 expectedBottomLeft;  // world, = screen pixels
    };
    // The size is the anchored span plus sizeDelta, and the pivot sits at anchoredPosition from
    // the anchor. Centred: 360 - 50 = 310 and 640 - 25 = 615. Top right: 720 - 10 - 100 = 610.
    // Stretched: 720 - 40 = 680 wide, starting at 20. In the last case the pivot is on the bottom
    // edge, so the rectangle starts at 640 + 100 = 740.
    const std::vector<Case> cases{
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.f, 50.f}, {0.f, 0.f}, {100.f, 50.f}, {310.f, 615.f, 0.f}},
        {{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {100.f, 50.f}, {10.f, 20.f}, {100.f, 50.f}, {10.f, 20.f, 0.f}},
        {{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {100.f, 50.f}, {-10.f, -20.f}, {100.f, 50.f}, {610.f, 1210.f, 0.f}},
        {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-40.f, -80.f}, {0.f, 0.f}, {680.f, 1200.f}, {20.f, 40.f, 0.f}},
        {{0.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.f}, {0.f, 200.f}, {0.f, 100.f}, {720.f, 200.f}, {0.f, 740.f, 0.f}},
    };
    for (const Case& c : cases) {
        // A fresh element per case, so no setting carries over from the one before.
        RectTransform& rect = Child("Element", root);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect.GetRect().Size(), c.expectedSize);
        EXPECT_TRUE(VectorsNear(rect.GetWorldCorners()[0], c.expectedBottomLeft));
    }
}

TEST_F(RectFixture, ChildrenFollowWhenTheParentRectangleChanges)
{
    RectTransform& panel = Child("Panel", root);
    panel.SetSizeDelta({200.f, 200.f});
    RectTransform& fill = Child("Fill", panel);
    fill.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    fill.SetSizeDelta({-20.f, -20.f});
    RectTransform& corner = Child("Corner", panel);
    corner.SetAnchors({1.f, 1.f}, {1.f, 1.f});
    corner.SetSizeDelta({10.f, 10.f});

    // The children are not touched again; their new places must follow from the panel alone. The
    // fill becomes 400 - 20 by 100 - 20, and the panel's top right corner moves to (360 + 200, 640
    // + 50).
    panel.SetSizeDelta({400.f, 100.f});
    EXPECT_EQ(fill.GetRect().Size(), Vector2(380.f, 80.f));
    EXPECT_TRUE(VectorsNear(corner.GetPosition(), Vector3(560.f, 690.f, 0.f)));
    // A new pivot keeps the panel's pivot point at (360, 640) and moves the rectangle around it.
    // The panel now reaches from there to (760, 740), and the corner child goes along.
    panel.SetPivot({0.f, 0.f});
    EXPECT_TRUE(VectorsNear(corner.GetPosition(), Vector3(760.f, 740.f, 0.f)));
}

TEST_F(RectFixture, LocalPositionAndAnchoredPositionFollowEachOther)
{
    RectTransform& rect = Child("Element", root);
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetAnchoredPosition({30.f, 40.f});
    // Local positions count from the parent's pivot, here the screen's centre, while the anchored
    // position counts from the bottom left anchor: 30 - 360 = -330 and 40 - 640 = -600.
    EXPECT_TRUE(VectorsNear(rect.GetLocalPosition(), Vector3(-330.f, -600.f, 0.f)));
    rect.SetLocalPosition({0.f, 0.f, 5.f});
    // The reverse way: local zero is the centre, so the anchored position becomes (360, 640), and
    // z passes through unchanged.
    EXPECT_EQ(rect.GetAnchoredPosition3D(), Vector3(360.f, 640.f, 5.f));
    rect.SetPosition({100.f, 100.f, 0.f});
    EXPECT_EQ(rect.GetAnchoredPosition(), Vector2(100.f, 100.f));
}

TEST_F(RectFixture, OffsetsMoveTheCornersAndSizeFollowsTheAnchors)
{
    RectTransform& rect = Child("Element", root);
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetOffsetMin({10.f, 20.f});
    // Offsets are measured from the anchors to the matching corners, so an inset at the top right
    // is negative. The width is 720 - 10 - 30 = 680 and the top right corner is (690, 1240).
    rect.SetOffsetMax({-30.f, -40.f});
    EXPECT_EQ(rect.GetRect().Size(), Vector2(680.f, 1220.f));
    EXPECT_TRUE(VectorsNear(rect.GetWorldCorners()[0], Vector3(10.f, 20.f, 0.f)));
    EXPECT_TRUE(VectorsNear(rect.GetWorldCorners()[2], Vector3(690.f, 1240.f, 0.f)));
    EXPECT_EQ(rect.GetOffsetMin(), Vector2(10.f, 20.f));
    EXPECT_EQ(rect.GetOffsetMax(), Vector2(-30.f, -40.f));

    rect.SetSizeWithCurrentAnchors(EAxis::Horizontal, 100.f);
    EXPECT_FLOAT_EQ(rect.GetRect().width, 100.f);
    // The anchors still span 720, so a width of 100 has to be stored as 100 - 720 = -620.
    EXPECT_FLOAT_EQ(rect.GetSizeDelta().x, -620.f);
}

TEST_F(RectFixture, ReparentingKeepsTheAnchoredPlaceOrTheWorldPlace)
{
    RectTransform& left = Child("Left", root);
    left.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    left.SetPivot({0.f, 0.f});
    left.SetSizeDelta({100.f, 100.f});
    RectTransform& right = Child("Right", root);
    right.SetAnchors({1.f, 0.f}, {1.f, 0.f});
    right.SetPivot({1.f, 0.f});
    right.SetSizeDelta({200.f, 200.f});

    RectTransform& kept = Child("KeepsAnchored", left);
    kept.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    kept.SetAnchoredPosition({5.f, 5.f});
    // With false the anchored position is kept and the world place changes. The right panel spans
    // x 520..720, so 5 from its corner is x = 525.
    kept.SetParent(&right, false);
    EXPECT_EQ(kept.GetAnchoredPosition(), Vector2(5.f, 5.f));
    EXPECT_TRUE(VectorsNear(kept.GetPosition(), Vector3(525.f, 5.f, 0.f)));

    RectTransform& stays = Child("StaysInPlace", left);
    stays.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    stays.SetAnchoredPosition({5.f, 5.f});
    // With true the world place is kept and the anchored position is worked out again: 5 - 520 =
    // -515.
    stays.SetParent(&right, true);
    EXPECT_TRUE(VectorsNear(stays.GetPosition(), Vector3(5.f, 5.f, 0.f)));
    EXPECT_EQ(stays.GetAnchoredPosition(), Vector2(-515.f, 5.f));
}

TEST_F(RectFixture, ScreenPointsMeetRotatedAndScaledRectangles)
{
    RectTransform& rect = Child("Element", root);
    rect.SetSizeDelta({100.f, 20.f});
    rect.SetLocalEulerAngles({0.f, 0.f, 90.f});
    rect.SetLocalScale({2.f, 2.f, 1.f});
    // Centred on the screen, 40 wide and 200 tall after the turn and the scale.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {360.f, 730.f}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {390.f, 640.f}));
    Vector2 local;
    // The point is 100 above the centre. Undoing the scale of 2 gives 50, and undoing the quarter
    // turn brings it onto the local x axis.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {360.f, 740.f}, nullptr, local));
    EXPECT_NEAR(local.x, 50.f, 1e-3f);
    EXPECT_NEAR(local.y, 0.f, 1e-3f);
}

TEST(CanvasScaler, ScalesFromTheReferenceResolution)
{
    struct Case {
        Vector2Int screen;
        float match;
        float scale;
    };
    // Match 0 follows the width and match 1 the height: for 1080 x 2400 that is 1080 / 720 = 1.5
    // or 2400 / 1280 = 1.875. Between them the ratios are mixed as powers, so 2 and 1 at 0.5 give
    // the square root of 2, not the average of 1.5.
    for (const Case& c : std::vector<Case>{{{720, 1280}, 0.f, 1.f},
                                           {{1080, 1920}, 0.f, 1.5f},
                                           {{1080, 2400}, 0.f, 1.5f},
                                           {{1080, 2400}, 1.f, 1.875f},
                                           {{1440, 1280}, 0.5f, 1.4142135f}}) {
        TestWorld world;
        // The screen is set before the canvas exists, so the canvas is fitted to this size from
        // the start and no step is needed before reading its rectangle.
        Screen::Configure(c.screen, std::nullopt);
        GameObject& object = GameObject::CreateUI("Canvas");
        auto& scaler = object.AddComponent<CanvasScaler>();
        scaler.SetMatchWidthOrHeight(c.match);
        object.AddComponent<Canvas>();
        EXPECT_NEAR(scaler.ComputeScaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
        const Rect& rect = object.GetRectTransform()->GetRect();
        // The canvas is laid out in units of the reference, and multiplying by the scale must give
        // back the screen's pixels.
        EXPECT_NEAR(rect.width * c.scale, static_cast<float>(c.screen.x), 1e-2f);
        EXPECT_NEAR(rect.height * c.scale, static_cast<float>(c.screen.y), 1e-2f);
    }
}

TEST(CanvasScaler, RootCanvasRefitsWhenTheScreenChanges)
{
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");
    Screen::Configure({1080, 1920}, std::nullopt);
    // An existing canvas is given a step to pick up the new size before it is read.
    world.Step();
    EXPECT_EQ(canvas.GetGameObject().GetRectTransform()->GetRect().Size(), Vector2(1080.f, 1920.f));
}

TEST(CameraCanvas, LiesInFrontOfItsCameraAndConvertsThroughIt)
{
    // Both projections must give the same screen places, although they map depth in different
    // ways.
    for (const bool orthographic : {false, true}) {
        TestWorld world;
        GameObject& eye = GameObject::Create("UICamera");
        // The camera is moved and turned so that a canvas left at the origin or facing straight
        // ahead would fail.
        eye.GetTransform().SetPosition({3.f, 2.f, -5.f});
        eye.GetTransform().SetEulerAngles({0.f, 30.f, 0.f});
        auto& camera = eye.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        Canvas& canvas = MakeTestCanvas("Canvas");
        canvas.SetRenderMode(ERenderMode::ScreenSpaceCamera);
        canvas.SetPlaneDistance(10.f);
        canvas.SetWorldCamera(&camera);
        world.Step();
        ASSERT_EQ(canvas.GetEventCamera(), &camera);

        Image& box = MakeBox(canvas.GetTransform(), "Box", {100.f, 100.f}, {200.f, 300.f});
        RectTransform& rect = *box.GetRectTransform();
        // The box's local origin is its bottom left corner, so (50, 100) is its centre, at (150,
        // 200) on the screen.
        const Vector2 centre = RectTransformUtility::WorldToScreenPoint(&camera, rect.TransformPoint({50.f, 100.f, 0.f}));
        EXPECT_NEAR(centre.x, 150.f, 0.05f) << orthographic;
        EXPECT_NEAR(centre.y, 200.f, 0.05f) << orthographic;
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {110.f, 290.f}, &camera));
        // x = 90 is 10 pixels left of the box's edge, while the point above, at x = 110, is 10
        // pixels inside.
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {90.f, 290.f}, &camera));
        const Vector3 toCanvas = canvas.GetTransform().GetPosition() - eye.GetTransform().GetPosition();
        // The canvas's position lies at exactly the plane distance from the camera.
        EXPECT_NEAR(glm::length(toCanvas), 10.f, 1e-4f);

        auto& recorder = box.GetGameObject().AddComponent<PointerRecorder>();
        // Checks the same conversion from the input side: a tap inside the box has to arrive as a
        // single click.
        InputInjector::Current().Tap({150.f, 250.f});
        world.Step(2);
        EXPECT_EQ(recorder.Count("click"), 1) << orthographic;
    }
}
