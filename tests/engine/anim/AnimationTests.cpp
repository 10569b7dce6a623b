/*
 * Tests the Animation component, which plays clips by name, through whole world steps. A step
 * advances 1/60 second, so Step(30) is half a second, and since the fixture's ramp clips make
 * Bone's x equal to the clip time, the bone's position shows directly which time was sampled. The
 * tests cover stopping, reversing, freezing, restarting, wrapping, disabling, manual sampling and
 * automatic play.
 */
#include "engine/anim/Animation.h"

#include "AnimTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A legacy player on "Root" whose clips move "Bone" along x by one unit per second of clip time.
class LegacyAnimation : public ::testing::Test {
protected:
    // One clip for each wrap mode under test. The order matters: walk is added first and so
    // becomes the default clip.
    LegacyAnimation()
    {
        m_animation.AddClip(RampX("walk", 1.0f, "Once"));
        m_animation.AddClip(RampX("spin", 1.0f, "Loop"));
        m_animation.AddClip(RampX("hold", 1.0f, "Clamp"));
    }

    float BoneX() const { return m_bone.GetTransform().GetLocalPosition().x; }
    void SetBoneX(float x) { m_bone.GetTransform().SetLocalPosition({x, 0.0f, 0.0f}); }
    // Dereferences the result directly, so the name must be one of the added clips; GetState gives
    // null for others.
    AnimationState& State(std::string_view name) { return *m_animation.GetState(name); }

    TestWorld m_world;
    // Members are initialized in the order declared, and the bone and the component both need
    // m_root to exist first.
    GameObject& m_root = GameObject::Create("Root");
    GameObject& m_bone = GameObject::Create("Bone", &m_root.GetTransform());
    Animation& m_animation = m_root.AddComponent<Animation>();
};

}  // namespace

TEST_F(LegacyAnimation, OnceClipStopsAtItsEndAndKeepsTheLastPose)
{
    ASSERT_TRUE(m_animation.Play("walk"));
    m_world.Step(30);
    EXPECT_NEAR(BoneX(), 0.5f, 1e-4f);
    EXPECT_TRUE(m_animation.IsPlaying("walk"));

    // 65 steps in total, five past the end of the one-second clip.
    m_world.Step(35);
    EXPECT_FALSE(m_animation.IsPlaying("walk"));
    EXPECT_FALSE(m_animation.IsPlaying());
    EXPECT_FLOAT_EQ(BoneX(), 1.0f) << "the end pose is shown";
    EXPECT_FLOAT_EQ(State("walk").GetTime(), 1.0f) << "the time stays clamped on the end";

    // The clip cannot produce 5, so a further write by the player would show at once.
    SetBoneX(5.0f);
    m_world.Step(5);
    EXPECT_FLOAT_EQ(BoneX(), 5.0f) << "a stopped clip no longer writes";
}

TEST_F(LegacyAnimation, NegativeSpeedRunsBackFromTheCurrentTime)
{
    m_animation.Play("walk");
    m_world.Step(30);
    // The state is at 0.5 here, and 15 steps back lead to 0.25. Starting from the end would give
    // 0.75.
    State("walk").SetSpeed(-1.0f);
    m_world.Step(15);
    EXPECT_NEAR(BoneX(), 0.25f, 1e-4f) << "backwards from where it was, not from the end";
    EXPECT_TRUE(m_animation.IsPlaying("walk"));

    // 20 steps would lead to about -0.08, so the time is clamped to 0 and the clip stops.
    m_world.Step(20);
    EXPECT_FLOAT_EQ(BoneX(), 0.0f);
    EXPECT_FALSE(m_animation.IsPlaying("walk")) << "a Once clip stops at its start too";
    EXPECT_FLOAT_EQ(State("walk").GetTime(), 0.0f);
}

TEST_F(LegacyAnimation, SpeedZeroHoldsThePoseAndStaysPlaying)
{
    m_animation.Play("walk");
    m_world.Step(30);
    State("walk").SetSpeed(0.0f);
    m_world.Step(120);
    EXPECT_NEAR(BoneX(), 0.5f, 1e-4f);
    EXPECT_TRUE(m_animation.IsPlaying("walk"));

    // A Once clip stops by running past its end, not by standing on it, so time set by hand does
    // not end it while the speed is 0.
    State("walk").SetNormalizedTime(1.0f);  // a frozen clip shows whatever time it is given
    m_world.Step();
    EXPECT_FLOAT_EQ(BoneX(), 1.0f);
    EXPECT_TRUE(m_animation.IsPlaying("walk")) << "held on its end, a frozen Once clip does not stop";
}

TEST_F(LegacyAnimation, PlayDoesNotRestartAClipThatIsStillPlaying)
{
    m_animation.Play("walk");
    m_world.Step(30);
    // A restart here would leave the time at 0.1 after six steps; going on gives 36 steps, or 0.6.
    m_animation.Play("walk");
    m_world.Step(6);
    EXPECT_NEAR(State("walk").GetTime(), 0.6f, 1e-4f);

    m_animation.Play("spin");
    EXPECT_FALSE(m_animation.IsPlaying("walk")) << "playing a clip stops the others";
    EXPECT_FLOAT_EQ(State("walk").GetTime(), 0.0f) << "and rewinds them";
    m_animation.Play("walk");
    m_world.Step(6);
    EXPECT_NEAR(BoneX(), 0.1f, 1e-4f) << "a clip that was not playing starts from its beginning";

    m_world.Step(70);
    ASSERT_FALSE(m_animation.IsPlaying("walk"));
    m_animation.Play("walk");
    m_world.Step(6);
    EXPECT_NEAR(BoneX(), 0.1f, 1e-4f) << "a clip that ended starts again from its beginning";
}

TEST_F(LegacyAnimation, LoopAndClampClipsKeepPlayingPastTheirEnd)
{
    m_animation.Play("spin");
    // The state's time is not wrapped: 90 steps give a normalized time of 1.5, and only the
    // sampled pose wraps, to 0.5.
    m_world.Step(90);
    EXPECT_TRUE(m_animation.IsPlaying("spin"));
    EXPECT_NEAR(State("spin").GetNormalizedTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(BoneX(), 0.5f, 1e-4f);

    m_animation.Play("hold");
    m_world.Step(90);
    EXPECT_TRUE(m_animation.IsPlaying("hold"));
    EXPECT_FLOAT_EQ(BoneX(), 1.0f);
    // This works only if the time of a Clamp clip is itself held at 1. Had it run on to 1.5, 30
    // steps back would still show x = 1.
    State("hold").SetSpeed(-1.0f);
    m_world.Step(30);
    EXPECT_NEAR(BoneX(), 0.5f, 1e-4f) << "a clamped clip runs back at once from its end";
}

TEST_F(LegacyAnimation, DisabledComponentIsNeitherAdvancedNorSampled)
{
    m_animation.Play("walk");
    m_world.Step(30);
    m_animation.SetEnabled(false);
    SetBoneX(7.0f);
    m_world.Step(30);
    EXPECT_FLOAT_EQ(BoneX(), 7.0f) << "other code may move the objects meanwhile";
    EXPECT_NEAR(State("walk").GetTime(), 0.5f, 1e-4f);

    m_animation.SetEnabled(true);
    // The 30 steps spent disabled do not count, so six more lead from 0.5 to 0.6.
    m_world.Step(6);
    EXPECT_NEAR(BoneX(), 0.6f, 1e-4f) << "it goes on where it was";
}

TEST_F(LegacyAnimation, SampleShowsThePlayingClipsNowWithoutMovingThemOn)
{
    m_animation.Play("walk");
    // SetTime alone moves no object; Sample writes the pose without a world step.
    State("walk").SetTime(0.75f);
    m_animation.Sample();
    EXPECT_FLOAT_EQ(BoneX(), 0.75f);
    EXPECT_FLOAT_EQ(State("walk").GetTime(), 0.75f);

    State("walk").SetEnabled(false);
    SetBoneX(2.0f);
    m_animation.Sample();
    EXPECT_FLOAT_EQ(BoneX(), 2.0f) << "only enabled states are sampled";
}

TEST_F(LegacyAnimation, UnknownClipsGiveNeutralAnswers)
{
    LogCapture log;
    EXPECT_FALSE(m_animation.Play("jump"));
    EXPECT_EQ(log.CountContaining("Animation->Play: no clip jump on Root"), 1) << log.Dump();
    EXPECT_EQ(m_animation.GetState("jump"), nullptr);
    EXPECT_EQ(m_animation.GetClip("jump"), nullptr);
    EXPECT_FALSE(m_animation.HasClip("jump"));
    EXPECT_FALSE(m_animation.IsPlaying("jump"));
    // Stopping an unknown clip must simply do nothing.
    m_animation.Stop("jump");
    EXPECT_EQ(m_animation.GetDefaultClip()->GetName(), "walk") << "the first clip added is the default";
}

TEST_F(LegacyAnimation, PlaysItsDefaultClipAutomaticallyWhenEnabled)
{
    m_animation.SetPlayAutomatically(true);
    // The component was enabled before the flag was set, so the object is switched off and on to
    // run the enabling again.
    m_root.SetActive(false);
    m_root.SetActive(true);
    m_world.Step();
    EXPECT_TRUE(m_animation.IsPlaying("walk"));

    // The default is walk, so spin still playing after the toggle shows that automatic play did
    // not replace it.
    m_animation.Play("spin");
    m_animation.SetEnabled(false);
    m_animation.SetEnabled(true);
    m_world.Step();
    EXPECT_TRUE(m_animation.IsPlaying("spin")) << "a clip already playing is left alone";
}
