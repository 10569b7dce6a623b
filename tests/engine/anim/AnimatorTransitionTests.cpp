/*
 * Runs one state graph by setting parameters, updating and reading back which state is current.
 * Parameters alone change nothing: conditions are tested inside Update, any-state transitions
 * before the current state's own. A transition without a duration switches in that same update,
 * while one with a duration leaves the source current until its fade ends. Each test therefore
 * depends on the size and order of its updates.
 */
#include "engine/anim/Animator.h"

#include "AnimTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Idle -> Walk on the bool "Walking"; Walk -> Idle when it is cleared; Walk -> Jump on the trigger
// "Jump"; Jump back to Idle once it has played through; any state -> Fall while "Height" < 0;
// Idle -> Count when the int "Step" equals 2.
constexpr std::string_view Graph = R"({
    "parameters": [
        {"name": "Walking", "type": "bool"}, {"name": "Jump", "type": "trigger"},
        {"name": "Height", "type": "float", "default": 1}, {"name": "Step", "type": "int"}],
    "layers": [{"name": "Base", "states": [
        {"name": "Idle", "clip": "Idle", "transitions": [
            {"to": "Walk", "conditions": [{"parameter": "Walking", "mode": "if"}]},
            {"to": "Count", "conditions": [{"parameter": "Step", "mode": "equals", "threshold": 2}]}]},
        {"name": "Walk", "clip": "Walk", "transitions": [
            {"to": "Idle", "conditions": [{"parameter": "Walking", "mode": "ifNot"}]},
            {"to": "Jump", "duration": 0.5, "fixedDuration": false, "conditions": [{"parameter": "Jump", "mode": "if"}]}]},
        {"name": "Jump", "clip": "Jump", "transitions": [{"to": "Idle", "exitTime": 1.0, "offset": 0.5}]},
        {"name": "Fall", "clip": "Fall"},
        {"name": "Count", "clip": "Idle"}],
      "anyStateTransitions": [{"to": "Fall", "conditions": [{"parameter": "Height", "mode": "less", "threshold": 0}]}]}]})";

class AnimatorTransitions : public AnimatorTest {
protected:
    AnimatorTransitions()
    {
        // Each clip holds its own x from 0 to 3, so the bone tells most states apart. Count
        // borrows Idle's clip and has to be recognised by name.
        Use(Graph, {{"Idle", HoldX("Idle", 0.0f, 2.0f)},
                    {"Walk", HoldX("Walk", 1.0f, 2.0f)},
                    {"Jump", HoldX("Jump", 2.0f, 1.0f, "Once")},
                    {"Fall", HoldX("Fall", 3.0f)}});
    }
};

}  // namespace

TEST_F(AnimatorTransitions, ConditionsMoveBetweenStatesAndTriggersAreUsedUp)
{
    // The layer names no default state and starts in Idle, the first one listed. Neither of Idle's
    // conditions holds yet.
    m_animator.Update(0.1f);
    EXPECT_TRUE(Info().IsName("Idle"));

    m_animator.SetBool("Walking", true);
    m_animator.Update(0.1f);
    EXPECT_TRUE(Info().IsName("Walk")) << "a transition without a duration switches in the update that takes it";

    m_animator.SetTrigger("Jump");
    // A zero-length update still tests conditions, so the fade begins here with no time on it and
    // the next 0.5 s counts in full.
    m_animator.Update(0.0f);
    EXPECT_FALSE(m_animator.GetBool("Jump")) << "taking the transition used the trigger up";
    m_animator.Update(0.5f);
    EXPECT_TRUE(Info().IsName("Walk")) << "half of Walk's 2 s is a 1 s fade";
    // Halfway between Walk's 1 and Jump's 2.
    EXPECT_NEAR(BoneX(), 1.5f, 1e-4f);
    m_animator.Update(0.5f);
    EXPECT_TRUE(Info().IsName("Jump"));

    // Walk alone has a transition on this trigger, and the layer has left Walk, so nothing uses it
    // up in the next update.
    m_animator.SetTrigger("Jump");
    m_animator.Update(0.1f);
    EXPECT_TRUE(m_animator.GetBool("Jump")) << "a trigger no transition uses stays set";
    m_animator.ResetTrigger("Jump");
    EXPECT_FALSE(m_animator.GetBool("Jump"));
}

TEST_F(AnimatorTransitions, AnExitTimeWaitsForTheSourceToPlayThatFar)
{
    m_animator.Play("Jump", 0, 0.0f);
    // 0.9 s of a 1 s clip is short of the exit time 1.0; the next 0.1 s reaches it. With no
    // conditions and no duration, the switch follows in that update.
    m_animator.Update(0.9f);
    EXPECT_TRUE(Info().IsName("Jump"));
    m_animator.Update(0.1f);
    EXPECT_TRUE(Info().IsName("Idle"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.5f) << "the destination starts at the transition's offset";
}

TEST_F(AnimatorTransitions, AnyStateTransitionsComeFirstAndNeverRestartTheirDestination)
{
    m_animator.SetBool("Walking", true);
    // Both Idle's transition to Walk and the any-state one to Fall can now be taken in the same
    // update, so the result shows their order.
    m_animator.SetFloat("Height", -1.0f);
    m_animator.Update(0.1f);
    EXPECT_TRUE(Info().IsName("Fall")) << "the any-state transition wins over Idle's own";
    m_animator.Update(0.4f);
    EXPECT_TRUE(Info().IsName("Fall"));
    // The count begins after the update that took the transition, whose 0.1 s is not added. A
    // restart while Height stays below 0 would put this back to 0.
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.4f) << "it does not start Fall again while the condition holds";
    EXPECT_FLOAT_EQ(BoneX(), 3.0f);
}

TEST_F(AnimatorTransitions, IntegerConditionsCompareExactly)
{
    m_animator.SetInteger("Step", 1);
    // 1 is below the threshold of 2, so a comparison that accepted smaller values would already
    // leave Idle here.
    m_animator.Update(0.1f);
    EXPECT_TRUE(Info().IsName("Idle"));
    m_animator.SetInteger("Step", 2);
    EXPECT_EQ(m_animator.GetInteger("Step"), 2);
    m_animator.Update(0.1f);
    EXPECT_TRUE(Info().IsName("Count"));
}
