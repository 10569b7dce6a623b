/*
 * Drives a scroll view with injected pointer input and checks inertia, limits, the normalised
 * position and the choice between drag and click. The content's offset runs from 0 at the top to
 * 1400 at the bottom, while the normalised value runs the other way, from 1 to 0. Movement and
 * events happen as the world steps, so the tests step frames between acting and reading.
 */
#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 400 x 600 vertical view at the screen's centre (x 160..560, y 340..940) over 2000 units of
// content with a button at its top.
class ScrollViewFixture : public ::testing::Test {
protected:
    static constexpr float ContentHeight = 2000.f;
    // The length that does not fit in the view, and so the largest offset at rest: 2000 - 600 =
    // 1400.
    static constexpr float Hidden = ContentHeight - 600.f;
    static constexpr Vector2 Centre{360.f, 640.f};

    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");
    // The order of these members matters: MakeView uses canvas, and content is taken from view.
    // MakeView therefore must not touch the content member, which is not bound yet when it runs.
    ScrollView& view = MakeView();
    RectTransform& content = *view.GetContent();

    ScrollView& MakeView()
    {
        UiFactory factory;
        ScrollView& made = factory.ScrollView(canvas.GetTransform(), "List", {400.f, 600.f});
        made.GetContent()->SetSizeDelta({400.f, ContentHeight});
        return made;
    }
    Button& RowButton()
    {
        UiFactory factory;
        Button& button = factory.Button(content, "Row", "Row");
        RectTransform& rect = *button.GetGameObject().GetRectTransform();
        // Both anchors sit at the content's top left corner, so the position counts from there:
        // 200 to the right is the middle of the 400 wide view, and -300 is 300 down from the top.
        rect.SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rect.SetAnchoredPosition({200.f, -300.f});
        return button;
    }
    [[nodiscard]] float Offset() const { return content.GetAnchoredPosition().y; }
    // Long enough for inertia or a spring to die out in these tests.
    void Settle() { world.Step(240); }
};

}  // namespace

TEST_F(ScrollViewFixture, DraggedContentGlidesOnAfterTheReleaseAndComesToRest)
{
    // Dragging upwards raises the offset; the bound of 150 leaves some slack below the full 200 of
    // the gesture.
    world.DragScreen(Centre, Centre + Vector2(0.f, 200.f), 10);
    const float released = Offset();
    EXPECT_GT(released, 150.f);
    world.Step(5);
    EXPECT_GT(Offset(), released) << "inertia carries the content on";
    Settle();
    EXPECT_EQ(view.GetVelocity(), Vector2(0.f));
    const float rest = Offset();
    // Ten more frames must leave the offset exactly equal, so the content has really stopped and
    // is not creeping.
    world.Step(10);
    EXPECT_EQ(Offset(), rest);
    EXPECT_LE(rest, Hidden);
}

TEST_F(ScrollViewFixture, PullingPastTheTopSpringsBackOrIsHeldByTheMovementType)
{
    struct Case {
        ScrollView::EMovementType type;
        bool passesTheTopWhileHeld;
    };
    for (const Case& c : std::vector<Case>{{ScrollView::EMovementType::Elastic, true},
                                           {ScrollView::EMovementType::Clamped, false}}) {
        view.SetMovementType(c.type);
        // The view is shared by both cases, so each starts again from the top.
        content.SetAnchoredPosition({0.f, 0.f});
        auto& input = world.Input();
        input.PointerDown(0, Centre);
        // Ten moves of 30 end 300 below the start with the pointer still down. This pulls the
        // content past its top, where the offset becomes negative if the movement type lets it.
        for (int i = 1; i <= 10; ++i) {
            input.PointerMove(0, Centre - Vector2(0.f, 30.f * static_cast<float>(i)));
        }
        world.Step(12);
        EXPECT_EQ(Offset() < -1.f, c.passesTheTopWhileHeld) << static_cast<int>(c.type) << " at " << Offset();
        // Elastic content may follow the pointer but not overtake its 300 units; clamped content
        // may not go below 0 at all.
        EXPECT_GE(Offset(), c.passesTheTopWhileHeld ? -300.f : 0.f);
        input.PointerUp(0, Centre - Vector2(0.f, 300.f));
        Settle();
        EXPECT_NEAR(Offset(), 0.f, 0.5f) << static_cast<int>(c.type);
    }
}

TEST_F(ScrollViewFixture, NormalisedPositionReadsSetsAndClamps)
{
    std::vector<Vector2> raised;
    view.OnValueChanged().AddListener(view, [&raised](Vector2 position) { raised.push_back(position); });
    world.Step();
    EXPECT_FLOAT_EQ(view.GetVerticalNormalizedPosition(), 1.f) << "the top";

    view.SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(Offset(), Hidden) << "the bottom";
    view.SetVerticalNormalizedPosition(0.25f);
    // The normalised value counts from the bottom, so 0.25 leaves three quarters of the hidden
    // length above the view: 1400 * 0.75 = 1050.
    EXPECT_FLOAT_EQ(Offset(), Hidden * 0.75f);
    // Forgets events from the earlier step. The two position changes since then lead to a single
    // event with the final value.
    raised.clear();
    world.Step();
    ASSERT_EQ(raised.size(), 1u) << "one event per frame in which the content moved";
    EXPECT_FLOAT_EQ(raised[0].y, 0.25f);
    world.Step();
    EXPECT_EQ(raised.size(), 1u) << "no event while nothing moves";

    // The setter accepts values outside 0 to 1 and moves the content past its end;
    // ClampNormalizedPosition is the explicit step that brings it back to 1400.
    view.SetVerticalNormalizedPosition(-0.5f);
    EXPECT_FLOAT_EQ(view.GetVerticalNormalizedPosition(), -0.5f);
    view.ClampNormalizedPosition();
    EXPECT_FLOAT_EQ(view.GetVerticalNormalizedPosition(), 0.f);
    EXPECT_FLOAT_EQ(Offset(), Hidden);

    // At 300 the content is shorter than the 600 high view, so there is no hidden length to
    // measure a position against. The reading changes at once, while the offset needs frames to
    // return.
    content.SetSizeDelta({400.f, 300.f});
    EXPECT_FLOAT_EQ(view.GetVerticalNormalizedPosition(), 1.f) << "a content that fits reads as the top";
    Settle();
    EXPECT_NEAR(Offset(), 0.f, 0.5f) << "and springs back to it";
}

TEST_F(ScrollViewFixture, ADragThatStartsOnARowButtonScrollsAndDoesNotClick)
{
    Button& button = RowButton();
    int clicks = 0;
    button.OnClick().AddListener(button, [&clicks] { ++clicks; });
    const Vector2 onButton{360.f, 940.f - 300.f};
    // Confirms that the button lies inside the scrolled content, so the press below lands on a
    // child of the view.
    ASSERT_EQ(world.Find("Canvas/List/Viewport/Content/Row"), &button.GetGameObject());

    world.DragScreen(onButton, onButton + Vector2(0.f, 150.f), 8);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Offset(), 100.f);

    Settle();
    // The drag moved the row away from onButton, so the content goes back to the top before the
    // tap.
    view.SetVerticalNormalizedPosition(1.f);
    world.Step();
    world.Input().Tap(onButton);
    world.Step(3);
    EXPECT_EQ(clicks, 1) << "a tap on the row still clicks it";
}
