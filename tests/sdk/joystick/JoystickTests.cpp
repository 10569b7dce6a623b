/*
 * Feeds pointer events to a joystick on a test canvas and checks when it is grabbed, where its
 * knob goes and which direction it reports. The injector queues the events and stepping the world
 * delivers them, so the helpers step after sending. Direction is the knob's offset divided by its
 * reach, with a length of at most 1. The rest point is taken from the knob's place at the grab,
 * and letting go or hiding the stick clears the direction.
 */
#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/joystick/Joystick.h"
#include "support/MathAssertions.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance)
{
    // Lifted to three dimensions to reuse VectorsNear; the equal zero z values add no difference.
    return VectorsNear(Vector3(actual, 0.f), Vector3(expected, 0.f), tolerance);
}

// A stick whose area spans 100..400 on both axes, with a knob resting at its centre (250, 250 on
// the screen) and a reach of 80 pixels. Offsets are from that rest point.
class JoystickFixture : public ::testing::Test {
protected:
    static constexpr float Range = 80.f;
    const Vector2 centre{250.f, 250.f};

    // Members are initialised in the order they are declared: the world comes first because the
    // rest is built inside it, and the stick last because AddStick() uses the area, the knob and
    // the rest point.
    TestWorld world;
    InputInjector& input = InputInjector::Current();
    Canvas& canvas = MakeTestCanvas("Canvas");
    Image& area = MakeBox(canvas.GetTransform(), "Joystick", {100.f, 100.f}, {400.f, 400.f});
    Image& knob = MakeBox(area.GetTransform(), "Handle", {0.f, 0.f}, {40.f, 40.f});
    const Vector3 restPoint{150.f, 150.f, 0.f};  // the area's centre, in its own space
    Joystick& stick = AddStick();

    Joystick& AddStick()
    {
        // The knob lies on top of the area, so it must not catch the press meant for the stick.
        knob.SetRaycastTarget(false);
        knob.GetTransform().SetLocalPosition(restPoint);
        Joystick& joystick = area.GetGameObject().AddComponent<Joystick>();
        joystick.m_range = Range;
        return joystick;
    }
    // Measured from the fixture's rest point, even in a test that moves the knob's own rest
    // elsewhere.
    Vector2 KnobOffset() { return Vector2(knob.GetTransform().GetLocalPosition() - restPoint); }
    void Press(Vector2 at)
    {
        input.PointerDown(0, at);
        world.Step();
    }
    // A first move far enough to start a drag, then the move to the point.
    void DragTo(Vector2 from, Vector2 to)
    {
        input.PointerMove(0, from + Vector2(0.f, 20.f));
        input.PointerMove(0, to);
        world.Step(2);
    }
    void Release(Vector2 at)
    {
        input.PointerUp(0, at);
        world.Step();
    }
};

}  // namespace

TEST_F(JoystickFixture, APressInsideGrabsItAndOneOutsideDoesNot)
{
    Press({500.f, 500.f});
    EXPECT_FALSE(stick.IsAlive()) << "outside the stick's area";
    Release({500.f, 500.f});

    // 130 pixels right of the centre, beyond the reach, so the knob stops at 80 and the direction
    // is full.
    Press({380.f, 250.f});
    EXPECT_TRUE(stick.IsAlive());
    EXPECT_TRUE(Near(KnobOffset(), Vector2(Range, 0.f), 1e-3f)) << "the knob jumps under the finger, within its reach";
    EXPECT_TRUE(Near(stick.GetDirection(), Vector2(1.f, 0.f), 1e-4f));
}

TEST_F(JoystickFixture, APressOnTheRestPointGivesNoDirection)
{
    Press(centre);
    EXPECT_TRUE(stick.IsAlive());
    const Vector2 direction = stick.GetDirection();
    EXPECT_EQ(direction, Vector2(0.f)) << "a zero vector, never a NaN";
    EXPECT_FALSE(std::isnan(direction.x) || std::isnan(direction.y));
}

TEST_F(JoystickFixture, DragsMoveTheKnobWithinItsReach)
{
    struct Case {
        const char* name;
        Vector2 to;
        Vector2 knob;
        Vector2 direction;
    };
    // At full reach along the diagonal each axis gets 80 / 1.414, about 56.57 pixels. Inside the
    // reach the offset is simply scaled: 40 / 80 gives 0.5.
    const float diagonal = Range / std::sqrt(2.f);
    const std::vector<Case> cases{
        {"half way right", {290.f, 250.f}, {40.f, 0.f}, {0.5f, 0.f}},
        {"a little down", {250.f, 230.f}, {0.f, -20.f}, {0.f, -0.25f}},
        {"far left, past the area", {20.f, 250.f}, {-Range, 0.f}, {-1.f, 0.f}},
        {"far up and right", {450.f, 450.f}, {diagonal, diagonal}, {0.70710678f, 0.70710678f}},
    };
    for (const Case& c : cases) {
        Press(centre);
        DragTo(centre, c.to);
        EXPECT_TRUE(Near(KnobOffset(), c.knob, 1e-3f)) << c.name;
        EXPECT_TRUE(Near(stick.GetDirection(), c.direction, 1e-4f)) << c.name;
        // The small margin is for rounding in the diagonal case.
        EXPECT_LE(std::hypot(stick.GetDirection().x, stick.GetDirection().y), 1.f + 1e-5f) << c.name;
        Release(c.to);
    }
}

TEST_F(JoystickFixture, TheReleaseRecentresTheKnobAndClearsTheDirection)
{
    Press(centre);
    DragTo(centre, {320.f, 300.f});
    ASSERT_NE(stick.GetDirection(), Vector2(0.f));
    Release({320.f, 300.f});
    EXPECT_FALSE(stick.IsAlive());
    EXPECT_EQ(stick.GetDirection(), Vector2(0.f));
    EXPECT_TRUE(Near(KnobOffset(), Vector2(0.f), 1e-4f));
}

TEST_F(JoystickFixture, TheKnobRestsWhereTheScreenPutItBeforeTheGrab)
{
    // Moves the rest to (190, 210) on the screen. A press there gives no direction, and 40 pixels
    // up from it gives 40 / 80 = 0.5. Measured from the area's centre, both would come out
    // differently.
    knob.GetTransform().SetLocalPosition(restPoint + Vector3(-60.f, -40.f, 0.f));
    const Vector2 rest = centre + Vector2(-60.f, -40.f);
    Press(rest);
    EXPECT_EQ(stick.GetDirection(), Vector2(0.f));
    DragTo(rest, rest + Vector2(0.f, 40.f));
    EXPECT_TRUE(Near(stick.GetDirection(), Vector2(0.f, 0.5f), 1e-4f));
    Release(rest);
    EXPECT_TRUE(Near(KnobOffset(), Vector2(-60.f, -40.f), 1e-4f));
}

TEST_F(JoystickFixture, HidingTheStickLetsGoOfIt)
{
    Press(centre);
    DragTo(centre, {300.f, 250.f});
    stick.Show(false);
    EXPECT_FALSE(stick.IsAlive());
    EXPECT_EQ(stick.GetDirection(), Vector2(0.f));
    EXPECT_FALSE(area.GetGameObject().IsActiveSelf());
    // The finger comes up while the stick is hidden, so the press after showing it again is a new
    // touch.
    Release({300.f, 250.f});

    stick.Show(true);
    Press({330.f, 250.f});
    EXPECT_TRUE(stick.IsAlive()) << "shown again, it takes presses";
}
