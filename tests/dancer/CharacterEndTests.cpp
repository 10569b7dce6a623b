/*
 * Checks how the dancer ends a level for each number of stars: falling, reacting sadly, or playing
 * the end animation, with or without physics. PlayEnd and PlayEndWithOutRigidBody take the stars
 * and a callback; EndFixture counts the calls, and the tests step the world to see when, or
 * whether, the callback comes. The level chosen when the fixture is built also decides the
 * outcome, so each case builds its own fixture. The last test covers the face, whose smile follows
 * the match.
 */
#include "dancer/Character.h"

#include "MathAssertions.h"
#include "dancer/DescendantSearch.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/PoseLevel.h"
#include "dancer/RigidBodyFlag.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/LevelManager.h"
#include "game/RigFixture.h"
#include "sdk/ik/BipedIk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A pose level on `level` with the shipped sad controller, the dancer set up, and a counter of
// callbacks.
struct EndFixture {
    // The level and the sad controller's path are set before rig.Init, so they are in place when
    // the dancer is set up. The win controller is put on afterwards, which lets a test see it
    // replaced by the sad one.
    explicit EndFixture(int level)
    {
        GameObject::Create("LevelManager").AddComponent<LevelManager>().ChangeCurLevel(level);
        PoseLevel& pose = GameObject::Create("PoseLevel").AddComponent<PoseLevel>();
        pose.m_levelBaseConfig.m_girlSadAnimator = "animators/girl_sad";
        rig.Init();
        girl().GetAnimator()->SetController(Resources::Load<AnimatorController>("animators/win/win_single_01"));
    }
    Character& girl() { return rig.Girl(); }
    std::function<void()> Count()
    {
        // The callback keeps a pointer to this fixture, so the fixture must stay alive and in
        // place as long as the dancer may still call it.
        return [this] { ++calls; };
    }
    bool RagdollFalls()
    {
        const auto& parts = girl().GetRigidBodies();
        // A body that is not kinematic is moved by physics. The first part stands for the whole
        // ragdoll, and a dancer without parts counts as not falling.
        return !parts.empty() && !parts.front()->Rigidbody()->IsKinematic();
    }
    RigFixture rig;
    int calls = 0;
};

float SmileWeight(Character& girl)
{
    auto* face = FindDescendant(girl.GetTransform(), "girl_face_001")->GetGameObject().GetComponent<SkinnedMeshRenderer>();
    // The shape is looked up by name, so the test does not depend on the order of shapes in the
    // mesh. Weights run from 0 to 100.
    return face->GetBlendShapeWeight(face->GetSharedMesh()->GetBlendShapeIndex("Smile"));
}

}  // namespace

TEST(CharacterEnd, ZeroStarsDropTheRagdollOnlyFromLevelFour)
{
    for (const auto& [level, falls] : std::vector<std::pair<int, bool>>{{2, false}, {4, true}}) {
        EndFixture end(level);
        EXPECT_FALSE(end.girl().PlayEnd(0, end.Count())) << level;
        EXPECT_EQ(end.RagdollFalls(), falls) << level;
        EXPECT_TRUE(end.girl().m_isEnd);
        EXPECT_EQ(end.girl().GetBipedIk()->IsEnabled(), !falls) << "standing, she keeps the pose; falling, she lets it go";
        EXPECT_FALSE(end.girl().GetLeftHandFlag()->GetGameObject().IsActiveSelf());
        // With no stars PlayEnd returns false and the callback stays silent; thirty frames leave
        // room for a late call to show.
        end.rig.World().Step(30);
        EXPECT_EQ(end.calls, 0);
    }
    EndFixture end(1);  // without physics the ragdoll falls on any level
    EXPECT_FALSE(end.girl().PlayEndWithOutRigidBody(0, end.Count()));
    EXPECT_TRUE(end.RagdollFalls());
}

TEST(CharacterEnd, OneStarCallsBackAtOnceUnlessTheRowAsksForTheSadReaction)
{
    {
        EndFixture end(2);
        EXPECT_TRUE(end.girl().PlayEnd(1, end.Count()));
        // No frame has been stepped, so the callback must have run inside PlayEnd itself.
        EXPECT_EQ(end.calls, 1);
    }
    {
        EndFixture end(4);  // the shipped row of level 4 has one_star_sad_anim
        EXPECT_TRUE(end.girl().PlayEnd(1, end.Count()));
        // With the sad reaction the callback waits: none at first, then one within three frames,
        // by which time the sad controller is in place.
        EXPECT_EQ(end.calls, 0);
        EXPECT_TRUE(end.girl().GetFace()->IsPlaying(Character::SAD_ANIM));
        end.rig.World().Step(3);
        EXPECT_EQ(end.calls, 1);
        EXPECT_EQ(end.girl().GetAnimator()->GetController(), Resources::Load<AnimatorController>("animators/girl_sad"));
        EXPECT_TRUE(end.girl().GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("End"));
    }
    {
        EndFixture end(2);
        EXPECT_TRUE(end.girl().PlayEndWithOutRigidBody(1, end.Count()));
        end.rig.World().Step(30);
        // The variant without physics accepts one star too, but gives no callback on this level.
        EXPECT_EQ(end.calls, 0);
    }
}

TEST(CharacterEnd, TwoStarsWaitForRestThenPlayTheEndAnimationAtThePelvis)
{
    {
        EndFixture end(2);
        Character& girl = end.girl();
        // The turn of 20 degrees gives the later check something to undo: the ending must bring
        // her back to no rotation.
        girl.GetTransform().SetLocalRotation(Quat::Euler(0.f, 20.f, 0.f));
        EXPECT_TRUE(girl.PlayEnd(2, end.Count()));
        end.rig.World().Step(10);
        EXPECT_EQ(end.calls, 0);  // still in the 0.3 s pause after the body rests
        // The wait is bounded, so a callback that never comes fails the test instead of hanging
        // it.
        EXPECT_TRUE(end.rig.World().StepUntil([&] { return end.calls == 1; }, 30));
        EXPECT_TRUE(girl.GetAnimator()->IsEnabled());
        EXPECT_TRUE(girl.GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("End"));
        EXPECT_TRUE(SameRotation(girl.GetTransform().GetLocalRotation(), Quat::Identity));
        EXPECT_FLOAT_EQ(girl.GetTransform().GetPosition().y, 0.f);
        EXPECT_FLOAT_EQ(girl.m_recordProgress, 1.f);
    }
    EndFixture quick(2);  // without physics: a short pause, one frame, then the end
    EXPECT_TRUE(quick.girl().PlayEndWithOutRigidBody(3, quick.Count()));
    EXPECT_TRUE(quick.rig.World().StepUntil([&] { return quick.calls == 1; }, 10));
}

// The pose the player made holds after the finish until the ending's own animation moves her: at
// one star without a sad reaction for good, at two stars until the end animation starts.
TEST(CharacterEnd, TheFinishedPoseHoldsUntilTheEndingMovesHer)
{
    for (int stars : {1, 2}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        EndFixture end(2);
        Character& girl = end.girl();
        end.rig.MoveTowardsGoal(*girl.GetRightFootFlag(), 0.f);  // the bent knee of the end pose
        end.rig.MoveTowardsGoal(*girl.GetLeftHandFlag(), 0.f);
        // The limbs need a few frames to settle on the moved targets; positions recorded earlier
        // would differ from the held pose.
        end.rig.World().Step(3);
        Transform& knee = RigFixture::Bone(girl.GetGameObject(), "Bip001 R Calf");
        Transform& hand = RigFixture::Bone(girl.GetGameObject(), "Bip001 L Hand");
        const Vector3 kneeAt = knee.GetPosition();
        const Vector3 handAt = hand.GetPosition();

        EXPECT_TRUE(girl.PlayEnd(stars, end.Count()));
        // One star is watched for 120 frames as nothing should ever move her; at two stars only
        // the 15 frames before the end animation can be required to stay still.
        const int holdFrames = stars == 1 ? 120 : 15;  // two stars: the body is still coming to rest
        for (int frame = 0; frame < holdFrames; ++frame) {
            end.rig.World().Step();
            // The assert stops at the first frame that drifts by more than a millimetre, and so
            // names the frame where the pose was lost.
            ASSERT_TRUE(VectorsNear(knee.GetPosition(), kneeAt, 1e-3f)) << "frame " << frame;
            ASSERT_TRUE(VectorsNear(hand.GetPosition(), handAt, 1e-3f)) << "frame " << frame;
        }
        if (stars == 2) {
            ASSERT_TRUE(end.rig.World().StepUntil([&] { return end.calls == 1; }, 60));
            EXPECT_FALSE(girl.GetBipedIk()->IsEnabled()) << "the end animation moves her now";
        }
    }
}

TEST(CharacterEnd, TheFaceSmilesWithTheMatchAndRestsCalm)
{
    EndFixture end(1);
    Character& girl = end.girl();
    end.rig.World().Step();
    EXPECT_NEAR(SmileWeight(girl), 0.f, 1e-3f);  // at rest: "Happy" at its end
    girl.UpdateBodyFace(0.7f);
    end.rig.World().Step();
    // The match is a fraction and the shape weight a percentage, so 0.7 gives 70.
    EXPECT_NEAR(SmileWeight(girl), 70.f, 1e-2f);
    EXPECT_FLOAT_EQ(girl.m_recordProgress, 0.7f);
}
