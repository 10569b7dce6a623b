/*
 * Poses a rigged dancer in a test world and checks how her six drag targets, solver, handles,
 * match value and ragdoll behave. A typical test builds a RigFixture, sets the win type, the
 * allowed filter or a missing bone, calls Init, then moves targets towards their goals and reads
 * the result. A target's Progress falls from 1 at the start pose to 0 at its goal, while
 * CalculateProgress rises from 0 to 1 for a full match. Sounds and log lines are read back from
 * the fixture's world, and handles from the AnchorCtlUIManager instance.
 */
#include "dancer/Character.h"

#include "MathAssertions.h"
#include "game/RigFixture.h"
#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/BoneLocator.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/RigidBodyFlag.h"
#include "engine/audio/AudioLog.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/ik/BipedIk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The order is fixed: feet, hands, head, pelvis, left before right. An entry can be null, as the
// left hand's is when its bone is switched off, so callers that dereference the list need a rig
// with all its bones.
std::vector<IKRootBase*> AllTargets(const Character& girl)
{
    return {girl.GetLeftFootFlag(), girl.GetRightFootFlag(), girl.GetLeftHandFlag(),
            girl.GetRightHandFlag(), girl.GetHeadFlag(),     girl.GetPelvisFlag()};
}

// Counts over the whole audio log, so a test compares running totals: 1 after the first goal,
// still 1 after a silent return, 2 after re-arming.
int Pops(TestWorld& world)
{
    int pops = 0;
    for (const AudioLogEntry& entry : world.Audio().Entries()) {
        const bool played = entry.action == EAudioAction::Play || entry.action == EAudioAction::OneShot;
        // Searching backwards from position 0 can match only at the front, which makes this a
        // prefix test. && binds tighter than ?:, so the conditional covers both checks.
        pops += played && entry.clip.rfind("Audio/pop (", 0) == 0 ? 1 : 0;
    }
    return pops;
}

// Both outlive the routine: the world that runs it ends with the test case.
Routine WaitThenMark(Character& girl, bool& done)
{
    co_await girl.WaitForBodyToSleep();
    done = true;
}

}  // namespace

TEST(Character, SetUpPlacesSixNodesWiresTheSolverAndMakesHiddenHandles)
{
    RigFixture rig;
    rig.Init();
    Character& girl = rig.Girl();
    // Stops the test here if a target is missing, because the lines below dereference the targets.
    for (IKRootBase* target : AllTargets(girl)) {
        ASSERT_NE(target, nullptr);
    }
    EXPECT_TRUE(VectorsNear(girl.GetLeftHandFlag()->GetTransform().GetPosition(),
                            RigFixture::Bone(rig.StartPose(), "Bip001 L Hand").GetPosition()));
    EXPECT_EQ(girl.GetPelvisFlag()->GetTransform().GetParent()->GetGameObject().GetName(), "PelvisRoot");
    EXPECT_EQ(girl.GetHeadFlag()->GetTransform().GetParent()->GetGameObject().GetName(), "PoseRoot");

    // Every bone both poses hold got a locator, and the dancer now stands in the start pose.
    EXPECT_EQ(girl.GetBoneLocators().size(), 32u);  // 30 bones and the body and face renderer objects
    Transform& ownArm = RigFixture::Bone(girl.GetGameObject(), "Bip001 L UpperArm");
    EXPECT_TRUE(SameRotation(ownArm.GetLocalRotation(), RigFixture::Bone(rig.StartPose(), "Bip001 L UpperArm").GetLocalRotation()));

    BipedIk& ik = *girl.GetBipedIk();
    EXPECT_EQ(ik.GetPelvisTarget(), &girl.GetPelvisFlag()->GetTransform());
    EXPECT_FLOAT_EQ(ik.GetPelvisPositionWeight(), 1.f);
    EXPECT_FLOAT_EQ(ik.GetPelvisRotationWeight(), 1.f);
    EXPECT_FLOAT_EQ(ik.GetSpinePositionWeight(), 0.f);

    // The reach is the base pose's straight limb: upper arm + forearm + hand offset.
    EXPECT_NEAR(girl.GetLeftHandFlag()->GetMaxDistance(), 0.47f, 1e-4f);
    EXPECT_NEAR(girl.GetLeftFootFlag()->GetMaxDistance(), 0.81f, 1e-3f);

    const auto& anchors = AnchorCtlUIManager::Instance()->GetAnchors();
    // Fatal on purpose: the fixed indexes 0 and 5 below would run past a shorter list.
    ASSERT_EQ(anchors.size(), 6u);
    EXPECT_EQ(anchors[0]->m_targetGo->GetName(), "Bip001 L Toe01");
    EXPECT_EQ(anchors[5]->m_targetGo->GetName(), "Bip001 Spine");  // the pelvis handle follows its first child
    for (const auto& anchor : anchors) {
        EXPECT_FALSE(anchor->IsShown());
    }

    // The limb goals follow the nodes from the next frame on.
    rig.World().Step();
    EXPECT_TRUE(VectorsNear(ik.GetGoalPosition(EIkLimb::RightHand), girl.GetRightHandFlag()->GetTransform().GetPosition()));
    // The hand node steers where the hand goes but not how it is turned: full position weight, no
    // rotation weight.
    EXPECT_FLOAT_EQ(ik.GetPositionWeight(EIkLimb::RightHand), 1.f);
    EXPECT_FLOAT_EQ(ik.GetRotationWeight(EIkLimb::RightHand), 0.f);
}

TEST(Character, EachTargetIsOneAtTheStartPoseAndZeroAtTheEndPose)
{
    RigFixture rig;
    // Set before Init so that the pelvis counts too; the full match at the end then needs all six
    // targets at their goals.
    rig.Girl().m_winType = LevelWinType::Anchor_Position;
    rig.Init();
    Character& girl = rig.Girl();
    rig.World().Step();
    EXPECT_FLOAT_EQ(girl.CalculateProgress(), 0.f);
    for (IKRootBase* target : AllTargets(girl)) {
        EXPECT_FLOAT_EQ(target->Progress(), 1.f) << target->GetGameObject().GetName();
    }
    // Head first: its pelvis turn leaves the pelvis node where it is.
    for (IKRootBase* target : {static_cast<IKRootBase*>(girl.GetPelvisFlag()), static_cast<IKRootBase*>(girl.GetHeadFlag()),
                               static_cast<IKRootBase*>(girl.GetLeftFootFlag()), static_cast<IKRootBase*>(girl.GetRightFootFlag()),
                               static_cast<IKRootBase*>(girl.GetLeftHandFlag()), static_cast<IKRootBase*>(girl.GetRightHandFlag())}) {
        rig.MoveTowardsGoal(*target, 0.f);
        EXPECT_FLOAT_EQ(target->Progress(), 0.f) << target->GetGameObject().GetName();
    }
    EXPECT_FLOAT_EQ(girl.CalculateProgress(), 1.f);
    // The record holds the match just calculated, so it is read after the CalculateProgress call
    // above.
    EXPECT_FLOAT_EQ(girl.m_recordProgress, 1.f);
}

TEST(Character, ThePelvisCountsOnlyForAnchorPosition)
{
    struct Case {
        LevelWinType winType;
        float match;  // the pelvis matched, every other target at its start
    };
    // With Align_Position the pelvis is left out and the other five are at their start, so the
    // match is 0. With Anchor_Position it is one of six: (1 + 5 * 0) / 6, about 0.167.
    for (const Case& c : std::vector<Case>{{LevelWinType::Align_Position, 0.f}, {LevelWinType::Anchor_Position, 1.f / 6.f}}) {
        // A new rig for each case, since the win type has to be in place before Init.
        RigFixture rig;
        rig.Girl().m_winType = c.winType;
        rig.Init();
        rig.MoveTowardsGoal(*rig.Girl().GetPelvisFlag(), 0.f);
        EXPECT_FLOAT_EQ(rig.Girl().GetPelvisFlag()->Progress(), 0.f);
        EXPECT_NEAR(rig.Girl().CalculateProgress(), c.match, 1e-6f) << static_cast<int>(c.winType);
    }
}

TEST(Character, IgnoredTargetsAreLeftOutAndNoneCountedGivesZero)
{
    {
        RigFixture rig;  // only the left foot is the player's to drag
        rig.allowed = [](int type) { return type == static_cast<int>(EAnchorUIType::LeftFoot); };
        rig.Init();
        Character& girl = rig.Girl();
        EXPECT_TRUE(girl.GetRightHandFlag()->m_isIgnore);
        // An ignored target is placed in the end pose at once, not in the start pose like one the
        // player drags.
        EXPECT_TRUE(VectorsNear(girl.GetRightHandFlag()->GetTransform().GetPosition(),
                                RigFixture::Bone(rig.EndPose(), "Bip001 R Hand").GetPosition()));
        rig.World().Step();
        // The ignored right hand already sits at its goal, so counting it would lift this above 0.
        // The left foot alone then takes the match from 0 to 1.
        EXPECT_FLOAT_EQ(girl.CalculateProgress(), 0.f);
        rig.MoveTowardsGoal(*girl.GetLeftFootFlag(), 0.f);
        EXPECT_FLOAT_EQ(girl.CalculateProgress(), 1.f);
    }
    {
        RigFixture rig;  // nothing to drag: nothing counts, and the match is 0, not NaN
        rig.allowed = [](int) { return false; };
        rig.Init();
        rig.World().Step();
        // An average over no targets would be 0 / 0, which is NaN for floats, so the empty case
        // needs its own answer.
        const float match = rig.Girl().CalculateProgress();
        EXPECT_FALSE(std::isnan(match));
        EXPECT_FLOAT_EQ(match, 0.f);
    }
}

TEST(Character, AGoalReachedGivesTheHeavyImpactAndOnePopUntilRearmed)
{
    RigFixture rig;
    rig.Init();
    IKTargetRoot& hand = *rig.Girl().GetLeftHandFlag();
    // The haptics recorder is reached statically, not through this rig's world, so the test
    // compares against a count taken beforehand.
    const int heavyBefore = Haptics::Recorder().Count(EHapticType::Heavy);
    rig.MoveTowardsGoal(hand, 0.8f);  // arms the sound
    rig.MoveTowardsGoal(hand, 0.f);
    EXPECT_EQ(Pops(rig.World()), 1);
    EXPECT_EQ(Haptics::Recorder().Count(EHapticType::Heavy), heavyBefore + 1);

    // Leaving the goal by less than the re-arming margin and coming back stays silent.
    rig.MoveTowardsGoal(hand, 0.15f);
    ASSERT_LE(hand.Progress(), 0.05f);
    rig.MoveTowardsGoal(hand, 0.f);
    EXPECT_EQ(Pops(rig.World()), 1);
    EXPECT_EQ(Haptics::Recorder().Count(EHapticType::Heavy), heavyBefore + 2);  // the impact has no arming

    // Now Progress goes above 0.05, which re-arms the sound, so the next arrival brings the total
    // to 2.
    rig.MoveTowardsGoal(hand, 0.5f);
    ASSERT_GT(hand.Progress(), 0.05f);
    rig.MoveTowardsGoal(hand, 0.f);
    EXPECT_EQ(Pops(rig.World()), 2);
}

TEST(Character, AMissingBoneLeavesOutItsAnchorWithOneLogLine)
{
    RigFixture rig;
    // An inactive bone counts as missing. It is switched off before Init, which is where the
    // anchors are made.
    RigFixture::Bone(rig.StartPose(), "Bip001 L Hand").GetGameObject().SetActive(false);
    rig.Init();
    Character& girl = rig.Girl();
    EXPECT_EQ(girl.GetLeftHandFlag(), nullptr);
    EXPECT_NE(girl.GetRightHandFlag(), nullptr);
    EXPECT_EQ(rig.World().Log().CountContaining("the start pose has no Bip001 L Hand"), 1);
    EXPECT_EQ(AnchorCtlUIManager::Instance()->GetAnchors().size(), 5u);
    // Several frames run with the left hand target null, so the per-frame work is covered as well
    // as the set-up.
    rig.World().Step(3);
    rig.MoveTowardsGoal(*girl.GetRightHandFlag(), 0.f);
    // One matched target out of four gives 0.25. Counting the missing hand as unmatched would give
    // 1 / 5 = 0.2 and fail.
    EXPECT_NEAR(girl.CalculateProgress(), 1.f / 4.f, 1e-6f);  // both feet, the right hand and the head count
}

TEST(Character, NextPoseKeepsNodesAndHandlesAndMovesNodesToTheNewStart)
{
    RigFixture rig;
    rig.Init();
    Character& girl = rig.Girl();
    IKTargetRoot& hand = *girl.GetLeftHandFlag();
    rig.MoveTowardsGoal(hand, 0.5f);
    // A turn that neither pose supplies, so the later check can tell a kept rotation from one read
    // again from the pose.
    hand.GetTransform().SetRotation(Quat::Euler(0.f, 0.f, 33.f));
    const Quaternion dragged = hand.GetTransform().GetRotation();

    // Turning the upper arm carries the hand bone to a new place. The position check below then
    // passes only if InitNext reads the pose again instead of returning the node to its old start.
    RigFixture::Bone(rig.StartPose(), "Bip001 L UpperArm").SetLocalRotation(Quat::Euler(0.f, 0.f, 40.f));
    // The parents are the ones the first Init gave the head and pelvis nodes, so the hierarchy
    // stays as it was.
    girl.InitNext(rig.StartPose(), rig.EndPose(), rig.BasePose(), *girl.GetHeadFlag()->GetTransform().GetParent(),
                  *girl.GetPelvisFlag()->GetTransform().GetParent(), Quat::Identity);
    // Comparing addresses shows that the node itself was reused, not replaced by an equal one.
    EXPECT_EQ(girl.GetLeftHandFlag(), &hand);
    EXPECT_EQ(AnchorCtlUIManager::Instance()->GetAnchors().size(), 6u);
    // Index 2 is the left hand's handle. Handles are hidden after the first Init but shown after
    // InitNext.
    EXPECT_TRUE(AnchorCtlUIManager::Instance()->GetAnchors()[2]->IsShown());
    EXPECT_TRUE(VectorsNear(hand.GetTransform().GetPosition(), RigFixture::Bone(rig.StartPose(), "Bip001 L Hand").GetPosition()));
    EXPECT_TRUE(SameRotation(hand.GetTransform().GetRotation(), dragged));
    // Progress is measured from the new start, so the earlier drag to 0.5 no longer counts.
    EXPECT_FLOAT_EQ(hand.Progress(), 1.f);
}

// Init is not called: the parts are already there and kinematic on a fresh rig. EnablePhysics
// hands them to the simulation and DisablePhysics takes them back.
TEST(Character, RagdollPartsStartPosedAndFallWhenPhysicsIsOn)
{
    RigFixture rig;
    Character& girl = rig.Girl();
    ASSERT_EQ(girl.GetRigidBodies().size(), 11u);
    for (const auto& part : girl.GetRigidBodies()) {
        EXPECT_TRUE(part->Rigidbody()->IsKinematic());
    }
    girl.EnablePhysics();
    for (const auto& part : girl.GetRigidBodies()) {
        EXPECT_FALSE(part->Rigidbody()->IsKinematic());
    }
    girl.DisablePhysics();
    EXPECT_TRUE(girl.GetRigidBodies()[0]->Rigidbody()->IsKinematic());
}

TEST(Character, TheSleepWaitEndsAtOnceForAPosedBodyAndAfterThreeSecondsOtherwise)
{
    struct Case {
        bool kinematic;
        int maxFrames;
        bool warned;
    };
    // The frame limits keep a wait that never ends from hanging the test. At 60 frames a second
    // the 3 s limit falls at frame 180, so 200 leaves 20 frames to spare, while a kinematic body
    // must be done within 2.
    for (const Case& c : std::vector<Case>{{true, 2, false}, {false, 200, true}}) {
        RigFixture rig;
        Character& girl = rig.Girl();
        girl.InitComponents();
        RigidBody& body = *girl.GetComponent<RigidBody>();
        body.SetKinematic(c.kinematic);  // dynamic: she falls with nothing below and never rests
        bool done = false;
        // The routine writes to done through a reference, so the loop below sees the change as
        // soon as the wait ends.
        girl.StartRoutine(WaitThenMark(girl, done));
        int frames = 0;
        while (!done && frames < c.maxFrames) {
            rig.World().Step();
            ++frames;
        }
        EXPECT_TRUE(done) << c.kinematic;
        if (!c.kinematic) {
            EXPECT_GE(frames, 180);  // 3 s at 60 frames a second
        }
        // The log line separates the two ways out: giving up after 3 s writes it, and ending at
        // once for a kinematic body does not.
        EXPECT_EQ(rig.World().Log().Contains("did not come to rest within 3 s"), c.warned) << c.kinematic;
    }
}
