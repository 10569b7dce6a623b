/*
 * Tests the callbacks that states make to their behaviours as an Animator enters, updates and
 * leaves them. The fixture registers behaviours under the names that controller JSON refers to,
 * RecordingBehaviour adds each call to one shared list, and the tests take that list after each
 * step to compare the exact order of calls. Other behaviours switch states or throw from inside a
 * callback.
 */
#include "engine/anim/AnimatorStateBehaviour.h"

#include "AnimTestSupport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Calls = std::vector<std::string>;

// A function-local static, shared by every recorder, so calls from different states end up in one
// list in the order they happened.
Calls& Recorded()
{
    static Calls calls;
    return calls;
}

// Returns the calls so far and leaves the list empty, so each check sees only what happened since
// the last one.
Calls TakeCalls() { return std::exchange(Recorded(), {}); }

class RecordingBehaviour final : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layer) override { Record("Enter", state, layer); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int layer) override { Record("Update", state, layer); }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int layer) override { Record("Exit", state, layer); }

private:
    static void Record(const std::string& what, const AnimatorStateInfo& state, int layer)
    {
        // Layer 0 is left out of the text: entering A gives "Enter A" there and "Enter A layer 1"
        // on the next layer.
        Recorded().push_back(what + " " + state.name + (layer == 0 ? "" : " layer " + std::to_string(layer)));
    }
};

// Plays the other dance state at once when its own clip has played through, as a dance chain does.
class NextDanceBehaviour final : public AnimatorStateBehaviour {
public:
    // Calls Play on the animator that is running this very callback, so the animator must cope
    // with a state change in the middle of its update.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override
    {
        if (state.normalizedTime >= 0.99f) {
            animator.Play(state.IsName("Dance1") ? "Dance2" : "Dance1", 0, 0.0f);
        }
    }
};

class ThrowingBehaviour final : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { throw std::runtime_error("boom"); }
};

class StateBehaviours : public AnimatorTest {
protected:
    // Names must be registered before a controller is set, since that is when they are looked up.
    // Calls left over from an earlier test are thrown away.
    StateBehaviours()
    {
        AnimatorStateBehaviour::Register<RecordingBehaviour>("Recorder");
        AnimatorStateBehaviour::Register<NextDanceBehaviour>("NextDance");
        AnimatorStateBehaviour::Register<ThrowingBehaviour>("Thrower");
        TakeCalls();
    }
    // The registry outlives the fixture, so it is emptied to keep these names out of other tests.
    ~StateBehaviours() override { AnimatorStateBehaviour::ClearRegistry(); }
};

}  // namespace

TEST_F(StateBehaviours, EnterUpdateAndExitFollowThePlayingStates)
{
    Use(R"({"layers": [{"name": "Base", "states": [
            {"name": "A", "clip": "A", "behaviours": ["Recorder"]},
            {"name": "B", "clip": "B", "behaviours": ["Recorder"]}]}]})",
        {{"A", HoldX("A", 0.0f)}, {"B", HoldX("B", 1.0f)}});
    EXPECT_EQ(TakeCalls(), Calls{}) << "callbacks run in the update, not in SetController";

    m_animator.Update(0.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"Enter A", "Update A"}));

    // The fade lasts 0.2 seconds, so the first update of 0.1 ends halfway with both states
    // running, and the second completes it.
    m_animator.CrossFadeInFixedTime("B", 0.2f);
    m_animator.Update(0.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"Enter B", "Update A", "Update B"})) << "both states play during the fade";
    m_animator.Update(0.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"Exit A", "Update B"})) << "the source exits when the fade ends";

    // Play has no fade, so B exits before A enters, and even an update of 0 seconds delivers the
    // callbacks.
    m_animator.Play("A");
    m_animator.Update(0.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"Exit B", "Enter A", "Update A"}));

    // Deactivating the object records no Exit for A; the list holds just the new Enter and Update.
    m_root.SetActive(false);
    m_root.SetActive(true);
    m_world.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Enter A", "Update A"})) << "a restart enters the default state in the animation phase";
}

TEST_F(StateBehaviours, ABehaviourMaySwitchStatesWhileItRuns)
{
    Use(R"({"layers": [{"name": "Base", "states": [
            {"name": "Dance1", "clip": "One", "behaviours": ["Recorder", "NextDance"]},
            {"name": "Dance2", "clip": "Two", "behaviours": ["Recorder", "NextDance"]}]}]})",
        {{"One", HoldX("One", 1.0f)}, {"Two", HoldX("Two", 2.0f)}});
    m_animator.Update(0.5f);
    EXPECT_EQ(TakeCalls(), (Calls{"Enter Dance1", "Update Dance1"}));

    // The clip reaches normalized time 1, so NextDance, which runs after Recorder, switches
    // states. Dance2 is entered and posed in this same update, but its own first Update call comes
    // later.
    m_animator.Update(0.5f);
    EXPECT_EQ(TakeCalls(), (Calls{"Update Dance1", "Exit Dance1", "Enter Dance2"}));
    EXPECT_TRUE(Info().IsName("Dance2"));
    EXPECT_FLOAT_EQ(BoneX(), 2.0f) << "the new state shows in the same update, with no fade";
}

TEST_F(StateBehaviours, FailingOrUnknownBehavioursAreReportedAndTheAnimatorGoesOn)
{
    LogCapture log;
    // Recorder is listed last, so its calls show that neither the exception nor the unknown name
    // before it cut the list short.
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "A", "behaviours": ["Thrower", "Missing", "Recorder"]}]}]})",
        {{"A", HoldX("A", 4.0f)}});
    // The unknown name is reported as soon as the controller is set, before any update.
    EXPECT_EQ(log.CountContaining("Animator->SetController: Root: state A: unknown state behaviour Missing"), 1)
        << log.Dump();

    m_animator.Update(0.1f);
    EXPECT_EQ(log.CountContaining("Animator->OnStateEnter: Root: boom"), 1) << log.Dump();
    EXPECT_EQ(TakeCalls(), (Calls{"Enter A", "Update A"})) << "the next behaviour still runs";
    EXPECT_FLOAT_EQ(BoneX(), 4.0f);
}
