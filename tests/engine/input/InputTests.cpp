/*
 * Checks the polled Input state and the focus and pause callbacks frame by frame. Events queued in
 * the InputInjector take effect when the world steps, after which touches, mouse button 0 and keys
 * are read through static calls. Edges such as down, up and Ended last for one frame, so the
 * number of steps between assertions matters.
 */
#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

class InputFixture : public ::testing::Test {
protected:
    TestWorld world;
    InputInjector& input = InputInjector::Current();
};

class FocusRecorder : public Component {
public:
    std::vector<std::string> events;
    void OnApplicationFocus(bool hasFocus) override { events.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

}  // namespace

TEST_F(InputFixture, TouchPhasesAndTheMouseAgreeFrameByFrame)
{
    // A drag with one step takes three frames: press, a single move of 20 units, release. A fourth
    // frame clears the ended touch.
    input.Drag({10.f, 20.f}, {30.f, 20.f}, 1);
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10.f, 20.f));

    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20.f, 0.f));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFixture, HeldTouchTurnsStationary)
{
    input.PointerDown(0, {5.f, 5.f});
    // The second frame brings no new event for the held pointer, so its phase goes from Began to
    // Stationary.
    world.Step(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputFixture, MultiTouchOffKeepsOnlyTheFirstPointerUntilAllAreLifted)
{
    Input::SetMultiTouchEnabled(false);
    input.PointerDown(0, {1.f, 1.f});
    input.PointerDown(1, {2.f, 2.f});
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    input.PointerUp(0, {1.f, 1.f});
    input.PointerMove(1, {3.f, 3.f});
    world.Step(2);
    EXPECT_EQ(Input::TouchCount(), 0) << "the second pointer was pressed while the first was down";
    // Lifting pointer 1 ends its exclusion. Pressed again with nothing else down, it counts as the
    // first pointer and keeps its own id 1.
    input.PointerUp(1, {3.f, 3.f});
    input.PointerDown(1, {4.f, 4.f});
    world.Step(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::SetMultiTouchEnabled(true);
    // Pointer 1 is still down, so this press makes two touches.
    input.PointerDown(2, {5.f, 5.f});
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputFixture, BackKeyIsDownForOneFrameAndCanBeConsumed)
{
    input.PressKey(EKeyCode::Escape);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(EKeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(EKeyCode::Escape));
    // Consuming hides the down edge from later readers in this frame, while the key itself still
    // counts as held.
    Input::ConsumeKeyDown(EKeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(EKeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(EKeyCode::Escape));
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(EKeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(EKeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(EKeyCode::Escape));
}

TEST_F(InputFixture, FocusAndPauseReachComponentsOnlyOnRealChanges)
{
    auto& recorder = GameObject::Create("Recorder").AddComponent<FocusRecorder>();
    input.Focus(true);  // already focused
    input.Pause(true);
    world.Step();
    input.Focus(false);
    input.Pause(false);
    world.Step();
    // Focus was already lost in the step before, so this gives no second blur; only the following
    // call is a change.
    input.Focus(false);
    input.Focus(true);
    world.Step(3);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"pause", "blur", "resume", "focus"}));
    EXPECT_TRUE(input.IsIdle());
}
