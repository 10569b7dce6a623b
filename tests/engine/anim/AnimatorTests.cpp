/*
 * Plays small clips through an Animator and compares what its state queries report with where the
 * bone really ends up. Play and the fades change the queried state at once or over time, while the
 * bone moves when Update is called by hand or when the world steps a frame. The held clips keep
 * the bone at one x, so during a fade that x shows the blend weight directly; the ramp's x shows
 * the clip time. The expected numbers therefore depend on the clip lengths and on the exact
 * sequence of updates before each check.
 */
#include "engine/anim/Animator.h"

#include "AnimTestSupport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// MoveX defaults to 0.5 and not 0, so a reset to the default can be told apart from a value that
// was merely cleared.
constexpr std::string_view ThreeStates = R"({
    "parameters": [{"name": "MoveX", "type": "float", "default": 0.5}, {"name": "Go", "type": "trigger"}],
    "layers": [{"name": "Base", "defaultState": "A", "states": [
        {"name": "A", "clip": "A"}, {"name": "B", "clip": "B"}, {"name": "Ramp", "clip": "Ramp"}]}]})";

ClipTable ThreeClips()
{
    // A rests at 0 and B at 10, so a fade from A to B at weight w puts the bone at 10w. Ramp's x
    // equals its seconds into the loop. Changing a value or a length here shifts the numbers in
    // the tests below.
    return {{"A", HoldX("A", 0.0f, 2.0f)}, {"B", HoldX("B", 10.0f, 1.0f)}, {"Ramp", RampX("Ramp", 2.0f, "Loop")}};
}

class AnimatorPlayback : public AnimatorTest {
protected:
    AnimatorPlayback() { Use(ThreeStates, ThreeClips()); }
};

// Records where in the frame it runs: the animation phase comes after Update and before LateUpdate.
class PhaseProbe final : public Component {
public:
    // Keeps a reference, so the bone's transform has to outlive the probe.
    explicit PhaseProbe(const Transform& bone) : m_bone(bone) {}
    void Update() override { seenInUpdate = m_bone.GetLocalPosition().x; }
    void LateUpdate() override { seenInLateUpdate = m_bone.GetLocalPosition().x; }
    // No clip here puts the bone at -1, so a callback that did not run shows up as -1 and not as a
    // believable 0.
    float seenInUpdate = -1.0f;
    float seenInLateUpdate = -1.0f;

private:
    const Transform& m_bone;
};

}  // namespace

TEST_F(AnimatorPlayback, PlaysAStateAtANormalisedTimeAndReportsIt)
{
    m_animator.Play("Ramp", 0, 0.25f);
    EXPECT_TRUE(Info().IsName("Ramp")) << "the state queries see a Play at once";
    EXPECT_FALSE(Info().IsName("A"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(Info().length, 2.0f);
    EXPECT_FLOAT_EQ(BoneX(), 0.0f) << "the pose waits for the next update";

    m_animator.Update(0.0f);
    // A quarter of Ramp's 2 s is 0.5 s, and Ramp's x equals its time.
    EXPECT_FLOAT_EQ(BoneX(), 0.5f) << "Update(0) poses now";

    m_animator.Update(1.0f);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(BoneX(), 1.5f);
    // 0.5 s + 1 s + 1.5 s makes 3 s, or 1.5 loops of 2 s. The reported time keeps the whole loop,
    // while the pose wraps to 1 s into the clip.
    m_animator.Update(1.5f);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 1.5f) << "a looping state counts its loops";
    EXPECT_FLOAT_EQ(BoneX(), 1.0f);

    const auto clips = m_animator.GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->GetName(), "Ramp");
    EXPECT_FLOAT_EQ(clips[0].weight, 1.0f);
}

TEST_F(AnimatorPlayback, PlayWithoutATimeKeepsAPlayingStateWhereItIs)
{
    m_animator.Play("Ramp", 0, 0.0f);
    m_animator.Update(0.5f);
    // Half a second of Ramp's 2 s is 0.25; a restart here would report 0.
    m_animator.Play("Ramp");
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.25f);
    m_animator.Play("B");
    // Layer -1 names no particular layer, yet the state is still found. B was played in between,
    // so Ramp does not resume at 0.25.
    m_animator.Play("Ramp", -1);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f) << "a state that was not playing starts from its beginning";

    m_animator.PlayInFixedTime("Ramp", 0, 1.5f);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.75f) << "fixed time is in seconds";
}

TEST_F(AnimatorPlayback, CrossFadeBlendsTheTwoStatesOverItsDuration)
{
    m_animator.Update(0.0f);
    m_animator.CrossFadeInFixedTime("B", 1.0f);
    m_animator.Update(0.25f);
    // A quarter through the 1 s fade: 0.75 * 0 + 0.25 * 10 = 2.5.
    EXPECT_NEAR(BoneX(), 2.5f, 1e-4f);
    EXPECT_TRUE(Info().IsName("A")) << "the source stays the current state until the fade ends";
    m_animator.Update(0.25f);
    EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);
    m_animator.Update(0.5f);
    EXPECT_NEAR(BoneX(), 10.0f, 1e-4f);
    EXPECT_TRUE(Info().IsName("B"));
    // B lasts 1 s and the fade took 1 s, so B has played exactly once when it becomes current.
    EXPECT_NEAR(Info().normalizedTime, 1.0f, 1e-5f) << "the destination ran from its start during the fade";

    // A normalised duration is a fraction of the source state's length: B lasts 1 s.
    m_animator.CrossFade("A", 0.5f);
    // Half of B's 1 s gives a 0.5 s fade, so this update reaches its middle: 10 * 0.5 + 0 * 0.5 =
    // 5.
    m_animator.Update(0.25f);
    EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);
    m_animator.Update(0.25f);
    EXPECT_TRUE(Info().IsName("A"));
    EXPECT_NEAR(BoneX(), 0.0f, 1e-4f);
}

TEST_F(AnimatorPlayback, ACrossFadeDuringAnotherStartsFromTheHeavierSide)
{
    m_animator.Update(0.0f);
    m_animator.CrossFadeInFixedTime("B", 1.0f);
    // B now weighs 0.75 against A's 0.25, which decides the source of the next fade.
    m_animator.Update(0.75f);
    m_animator.CrossFadeInFixedTime("A", 1.0f);
    m_animator.Update(0.5f);
    EXPECT_TRUE(Info().IsName("B")) << "B weighed more, so the new fade starts from it";
    // Half of B's full 10. Had the new fade started from the blended pose at 7.5, this would be
    // 3.75.
    EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);

    m_animator.CrossFadeInFixedTime("Ramp", 0.0f);
    EXPECT_TRUE(Info().IsName("Ramp")) << "a fade of no length switches at once";
}

TEST_F(AnimatorPlayback, SpeedScalesTimeAndSurvivesANewController)
{
    m_animator.Play("Ramp", 0, 0.0f);
    m_animator.SetSpeed(0.5f);
    // One second at half speed moves Ramp by 0.5 s, a quarter of its 2 s.
    m_animator.Update(1.0f);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.25f);

    // Moves MoveX off its default first, otherwise the check after the controller swap would pass
    // without any reset.
    m_animator.SetFloat("MoveX", 3.0f);
    m_animator.SetController(ControllerFromJson(ThreeStates, ThreeClips()));
    EXPECT_FLOAT_EQ(m_animator.GetSpeed(), 0.5f) << "speed is a property of the animator, not of the controller";
    EXPECT_FLOAT_EQ(m_animator.GetFloat("MoveX"), 0.5f) << "parameters go back to their defaults";
    EXPECT_TRUE(Info().IsName("A")) << "states go back to their defaults";
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
}

TEST_F(AnimatorPlayback, EnablingOrActivatingRestartsAtTheDefaultState)
{
    m_animator.Play("B");
    m_animator.Update(0.5f);
    ASSERT_FLOAT_EQ(BoneX(), 10.0f);

    m_root.SetActive(false);
    m_root.SetActive(true);
    // The restart is visible to the queries as soon as the object is active again; the bone needs
    // the Step below.
    EXPECT_TRUE(Info().IsName("A"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    m_world.Step();
    EXPECT_FLOAT_EQ(BoneX(), 0.0f) << "the default pose shows within the frame";

    // This Play comes before the re-enable, so the restart discards it; the one further down comes
    // after and survives.
    m_animator.Play("B");
    m_animator.SetEnabled(false);
    m_animator.SetEnabled(true);
    EXPECT_TRUE(Info().IsName("A")) << "re-enabling the component restarts it too";
    m_animator.Play("B");
    EXPECT_TRUE(Info().IsName("B")) << "a state played after enabling is kept";
}

TEST_F(AnimatorPlayback, TheAnimationPhaseEvaluatesEveryEnabledAnimatorBetweenUpdateAndLateUpdate)
{
    auto& probe = m_root.AddComponent<PhaseProbe>(m_bone.GetTransform());
    m_animator.Play("B");
    m_world.Step();
    // The bone is still at its old x during Update, although Play("B") was called before the frame
    // began.
    EXPECT_FLOAT_EQ(probe.seenInUpdate, 0.0f);
    EXPECT_FLOAT_EQ(probe.seenInLateUpdate, 10.0f);
    EXPECT_NEAR(Info().normalizedTime, 1.0f / 60.0f, 1e-5f) << "one frame of game time";

    m_animator.SetEnabled(false);
    // The queries accept this Play while the animator is disabled, but the bone stays at B's 10;
    // posing A would have moved it to 0.
    m_animator.Play("A", 0, 0.0f);
    m_world.Step(3);
    EXPECT_FLOAT_EQ(BoneX(), 10.0f) << "a disabled animator writes nothing";
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f) << "and does not move on";
}

TEST_F(AnimatorPlayback, UnknownNamesAreReportedAndChangeNothing)
{
    LogCapture log;
    m_animator.Play("Jump");
    m_animator.CrossFade("Jump", 0.2f, 0);
    // A exists, but the controller has a single layer, so the lookup fails on the layer. The
    // message names the layer when the caller gave one.
    m_animator.Play("A", 3);
    EXPECT_TRUE(Info().IsName("A"));
    EXPECT_EQ(log.CountContaining("Animator->Play: no state Jump on Root"), 1) << log.Dump();
    EXPECT_EQ(log.CountContaining("Animator->CrossFade: no state Jump in layer 0 on Root"), 1) << log.Dump();
    EXPECT_EQ(log.CountContaining("Animator->Play: no state A in layer 3 on Root"), 1) << log.Dump();

    for (int i = 0; i < 3; ++i) {
        m_animator.SetFloat("BlendIndex", 1.0f);
    }
    // MoveX exists as a float, so this fails on the type and gets a different message from a
    // missing name.
    m_animator.SetBool("MoveX", true);
    EXPECT_EQ(log.CountContaining("Animator->SetFloat: no parameter BlendIndex"), 1) << "once per name: " << log.Dump();
    EXPECT_EQ(log.CountContaining("Animator->SetBool: no parameter MoveX of that type"), 1) << log.Dump();
    EXPECT_FLOAT_EQ(m_animator.GetFloat("MoveX"), 0.5f) << "a parameter of another type is left alone";

    // Queries outside the layer range, negative or too high, return empty or zero results instead
    // of failing.
    EXPECT_FALSE(m_animator.GetCurrentAnimatorStateInfo(2).IsName("A"));
    EXPECT_TRUE(m_animator.GetCurrentAnimatorClipInfo(-1).empty());
    EXPECT_FLOAT_EQ(m_animator.GetLayerWeight(5), 0.0f);
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerDoesNothing)
{
    // This fixture is used directly, without a Use call, so no controller is set. Both the manual
    // update and the frame's own animation phase have to cope with that.
    m_animator.Update(1.0f);
    m_animator.Play("A");
    m_world.Step();
    EXPECT_EQ(m_animator.GetLayerCount(), 0);
    EXPECT_FALSE(Info().IsName("A"));
    EXPECT_FLOAT_EQ(BoneX(), 0.0f);
}
