/*
 * Tests the BipedIk component on a test skeleton: limbs pulled to goals, a pelvis drawn to a
 * target, and a spine weight that is stored and reported but moves nothing. Goals and weights set
 * on the component take effect when the world steps, between Update and LateUpdate, with the limbs
 * solved from where the pelvis ends up. Tests that expect no change take a snapshot of the local
 * poses before stepping and compare it afterwards. The bend of a straight limb depends on the
 * body's facing and on how the limb bent before.
 */
#include "sdk/ik/BipedIk.h"

#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "ik/TestBiped.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float Tolerance = 1e-4f;
// The order gives the index its meaning in the arrays of LimbDriver: goals[0] belongs to the left
// foot, goals[3] to the right hand.
constexpr std::array<EIkLimb, 4> Limbs{EIkLimb::LeftFoot, EIkLimb::RightFoot, EIkLimb::LeftHand, EIkLimb::RightHand};

// The axis must have unit length, which is why a diagonal axis is normalized by the caller.
Quaternion AboutAxis(float degrees, const Vector3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Writes the four goals in Update, as the rig does, and records where the end bones are in LateUpdate.
class LimbDriver : public Component {
public:
    // Has to be set before the first step, since Update uses it without a check.
    BipedIk* ik = nullptr;
    std::array<Vector3, 4> goals{};
    std::array<Vector3, 4> seenInLateUpdate{};

    void Update() override
    {
        for (int i = 0; i < 4; ++i) {
            ik->SetGoalPosition(Limbs[i], goals[i]);
            ik->SetPositionWeight(Limbs[i], 1.f);
            ik->SetRotationWeight(Limbs[i], 0.f);
        }
    }
    void LateUpdate() override
    {
        // Reading here, not after the frame, shows that the solve is already done when other
        // LateUpdate code runs.
        for (int i = 0; i < 4; ++i)
            seenInLateUpdate[i] = ik->GetLimbBones(Limbs[i]).end->GetPosition();
    }
};

struct BonePose {
    Vector3 localPosition;
    Quaternion localRotation;
};

// Lists a bone before its children, depth first, so an index means the same bone in two lists as
// long as the hierarchy does not change.
std::vector<BonePose> LocalPoses(Transform& root)
{
    std::vector<BonePose> poses{{root.GetLocalPosition(), root.GetLocalRotation()}};
    for (Transform* child : root.Children()) {
        for (const BonePose& pose : LocalPoses(*child))
            poses.push_back(pose);
    }
    return poses;
}

void ExpectSamePoses(Transform& root, const std::vector<BonePose>& before)
{
    const std::vector<BonePose> after = LocalPoses(root);
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Compared exactly: a solver that writes back a recomputed pose, off by mere rounding,
        // does not count as leaving the bones alone.
        EXPECT_EQ(after[i].localPosition, before[i].localPosition) << i;
        EXPECT_EQ(after[i].localRotation, before[i].localRotation) << i;
    }
}

float RotationDifference(const Quaternion& a, const Quaternion& b) { return 1.f - std::abs(glm::dot(a, b)); }

// Leaves the rotation weight as it is, so the end bone is asked to move but not to turn.
void SetGoal(BipedIk& ik, EIkLimb limb, const Vector3& position, float positionWeight = 1.f)
{
    ik.SetGoalPosition(limb, position);
    ik.SetPositionWeight(limb, positionWeight);
}

}  // namespace

TEST(BipedIk, LimbsReachTheirGoalsAfterUpdateAndBeforeLateUpdate)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create();
    auto& driver = biped.root->AddComponent<LimbDriver>();
    driver.ik = biped.ik;
    driver.goals = {Vector3(-0.2f, 0.3f, 0.25f), Vector3(0.3f, 0.2f, -0.2f), Vector3(-0.45f, 1.6f, 0.1f),
                    Vector3(0.3f, 1.2f, 0.3f)};
    for (int frame = 0; frame < 3; ++frame) {
        world.Step();
        for (int i = 0; i < 4; ++i) {
            EXPECT_LT(glm::distance(driver.seenInLateUpdate[i], driver.goals[i]), Tolerance) << i << " frame " << frame;
        }
        // Moved only after the checks, so each frame is compared with the goal it was solved for:
        // z is 0.25, then 0.15, then 0.05.
        driver.goals[0].z -= 0.1f;  // a goal that moves on
    }
}

TEST(BipedIk, ZeroWeightsLeaveTheSkeletonUntouched)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create();
    Transform& target = GameObject::Create("PelvisTarget").GetTransform();
    target.SetPosition({0.5f, 0.5f, 0.5f});
    target.SetRotation(AboutAxis(40.f, {0.f, 1.f, 0.f}));
    // The target and the goals are all well away from the pose, and no weight is set at all. This
    // checks that the default weights are zero and that a zero weight lets nothing through.
    biped.ik->SetPelvisTarget(target);
    for (EIkLimb limb : Limbs) {
        biped.ik->SetGoalPosition(limb, {1.f, 2.f, 3.f});
        biped.ik->SetGoalRotation(limb, AboutAxis(90.f, {1.f, 0.f, 0.f}));
    }
    const auto before = LocalPoses(biped.root->GetTransform());
    world.Step(2);
    ExpectSamePoses(biped.root->GetTransform(), before);
}

TEST(BipedIk, PelvisFollowsItsTargetByItsWeights)
{
    struct Case {
        float positionWeight, rotationWeight;
    };
    // The last case has a position weight above 1, which must act like 1 and not carry the pelvis
    // past its target.
    for (const Case& c : std::vector<Case>{{1.f, 1.f}, {0.5f, 0.f}, {0.f, 1.f}, {0.f, 0.f}, {2.f, 1.f}}) {
        const std::string label = std::to_string(c.positionWeight) + " / " + std::to_string(c.rotationWeight);
        TestWorld world;
        TestBiped biped = TestBiped::Create();
        Transform& pelvis = *biped.bones.pelvis;
        const Vector3 startPosition = pelvis.GetPosition();
        const Quaternion startRotation = pelvis.GetRotation();
        Transform& target = GameObject::Create("PelvisTarget").GetTransform();
        target.SetPosition({0.3f, 1.f, 0.2f});
        target.SetRotation(AboutAxis(30.f, {0.f, 1.f, 0.f}));
        biped.ik->SetPelvisTarget(target);
        biped.ik->SetPelvisPositionWeight(c.positionWeight);
        biped.ik->SetPelvisRotationWeight(c.rotationWeight);
        // A fixed point in the world: the foot must reach it wherever the pelvis goes, which fails
        // if the leg is solved before the pelvis has moved.
        const Vector3 footGoal(0.f, 0.3f, 0.3f);
        SetGoal(*biped.ik, EIkLimb::LeftFoot, footGoal);
        world.Step();

        // With 0.5 the pelvis belongs halfway between its start and the target; 2 is clamped to 1
        // and expects the target itself.
        const float w = std::min(c.positionWeight, 1.f);
        EXPECT_LT(glm::distance(pelvis.GetPosition(), glm::mix(startPosition, target.GetPosition(), w)), 1e-5f) << label;
        // Enough for the rotation weights used here, which are 0 or 1. A case in between would
        // need a blended rotation.
        const Quaternion expectedRotation = c.rotationWeight > 0.f ? target.GetRotation() : startRotation;
        EXPECT_LT(RotationDifference(pelvis.GetRotation(), expectedRotation), 1e-6f) << label;
        // The limbs are solved from where the pelvis ends up.
        EXPECT_LT(glm::distance(biped.bones.leftLeg.end->GetPosition(), footGoal), Tolerance) << label;
    }
}

TEST(BipedIk, EndBoneTurnsOnlyByItsRotationWeight)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create();
    Transform& hand = *biped.bones.rightArm.end;
    const Quaternion localBefore = hand.GetLocalRotation();
    const Quaternion goalRotation = AboutAxis(70.f, glm::normalize(Vector3(1.f, 1.f, 0.f)));
    SetGoal(*biped.ik, EIkLimb::RightHand, {0.4f, 1.1f, 0.3f});
    biped.ik->SetGoalRotation(EIkLimb::RightHand, goalRotation);

    world.Step();
    // It is the local rotation that stays, so the hand still turns in the world together with the
    // forearm.
    EXPECT_EQ(hand.GetLocalRotation(), localBefore) << "rotation weight 0 keeps the local rotation";

    biped.ik->SetRotationWeight(EIkLimb::RightHand, 1.f);
    world.Step();
    // At full weight the goal gives the rotation in the world, and turning the hand must not take
    // it off its position goal.
    EXPECT_LT(RotationDifference(hand.GetRotation(), goalRotation), 1e-6f);
    EXPECT_LT(glm::distance(hand.GetPosition(), biped.ik->GetGoalPosition(EIkLimb::RightHand)), Tolerance);
}

TEST(BipedIk, StraightLimbsBendKneesForwardAndElbowsBackInTheBodysFrame)
{
    // A bend side fixed in world axes would pass at 0 degrees but send the knee backwards at 180.
    for (float facing : {0.f, 180.f, 90.f}) {
        TestWorld world;
        TestBiped biped = TestBiped::Create("Dancer", true);
        Transform& body = biped.root->GetTransform();
        body.SetRotation(AboutAxis(facing, {0.f, 1.f, 0.f}));
        const Vector3 forward = body.GetForward();
        // Goals straight along each limb, nearer than its length: only the bend side decides.
        const Vector3 hip = biped.bones.leftLeg.upper->GetPosition();
        const Vector3 shoulder = biped.bones.rightArm.upper->GetPosition();
        // Straight down is the same for each facing, so the foot's offset can be written in world
        // axes. The arm turns with the body, so the hand's goal is built from the body's right.
        SetGoal(*biped.ik, EIkLimb::LeftFoot, hip + Vector3(0.f, -0.6f, 0.f));
        SetGoal(*biped.ik, EIkLimb::RightHand, shoulder + body.GetRight() * 0.3f);
        world.Step();

        const Vector3 knee = biped.bones.leftLeg.lower->GetPosition() - hip;
        const Vector3 elbow = biped.bones.rightArm.lower->GetPosition() - shoulder;
        EXPECT_GT(glm::dot(knee, forward), 0.1f) << facing;
        // The elbow has to go both behind the shoulder and below it, so either sign being wrong
        // fails.
        EXPECT_LT(glm::dot(elbow, forward), -0.05f) << facing;
        EXPECT_LT(elbow.y, -0.05f) << facing;
    }
}

TEST(BipedIk, StraightLimbBendsTheWayItLastBent)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create("Dancer", true);
    Transform& thigh = *biped.bones.leftLeg.upper;
    Transform& calf = *biped.bones.leftLeg.lower;
    const Vector3 hip = thigh.GetPosition();
    const Vector3 goal = hip + Vector3(0.f, -0.6f, 0.f);
    SetGoal(*biped.ik, EIkLimb::LeftFoot, goal);

    // A pose with the shin swung forward puts the knee behind the hip-to-ankle line.
    calf.SetLocalRotation(AboutAxis(-30.f, {1.f, 0.f, 0.f}));
    world.Step();
    // This is the opposite of the forward knee that a straight leg gets by default, so the next
    // result cannot come from the default.
    EXPECT_LT(calf.GetPosition().z, hip.z - 0.1f);

    // Back to a straight pose: no bend of its own, so the remembered side holds.
    thigh.SetLocalRotation(Quat::Identity);
    // The solve has written its rotations into the thigh and the calf, so both must be reset to
    // make the leg straight again.
    calf.SetLocalRotation(Quat::Identity);
    world.Step();
    // Without the remembered side the knee would come out in front of the hip, as in the test
    // before.
    EXPECT_LT(calf.GetPosition().z, hip.z - 0.1f);
    EXPECT_LT(glm::distance(biped.bones.leftLeg.end->GetPosition(), goal), Tolerance);
}

TEST(BipedIk, SpineWeightAboveZeroIsReportedOnce)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create();
    const auto spine = LocalPoses(*biped.bones.spine.front());
    biped.ik->SetSpinePositionWeight(0.f);
    // Setting the weight to 0 asks for nothing and so logs nothing; of the two settings above zero
    // that follow, the first alone is reported.
    EXPECT_EQ(world.Log().CountContaining("not supported"), 0);
    biped.ik->SetSpinePositionWeight(0.5f);
    biped.ik->SetSpinePositionWeight(1.f);
    world.Step();
    EXPECT_EQ(world.Log().CountContaining("BipedIk->SetSpinePositionWeight"), 1);
    // The value is stored although it has no effect, so a reader gets back what was set.
    EXPECT_FLOAT_EQ(biped.ik->GetSpinePositionWeight(), 1.f);
    ExpectSamePoses(*biped.bones.spine.front(), spine);
}

TEST(BipedIk, LimbMissingABoneIsReportedOnceAndSkipped)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create();
    BipedIkReferences references = biped.bones;
    // Clears the bone in a copy of the references; biped.bones stays complete for the checks
    // below.
    references.rightLeg.lower.Reset();
    biped.ik->SetReferences(references);
    SetGoal(*biped.ik, EIkLimb::RightFoot, {0.1f, 0.3f, 0.2f});
    const Vector3 handGoal(-0.4f, 1.2f, 0.2f);
    SetGoal(*biped.ik, EIkLimb::LeftHand, handGoal);
    world.Step(3);
    // Three frames find the same missing bone, yet the line appears once. The left hand still
    // reaches its goal, so the broken limb must not stop the others.
    EXPECT_EQ(world.Log().CountContaining("BipedIk->Solve: the RightFoot limb of Dancer is missing a bone"), 1);
    EXPECT_LT(glm::distance(biped.bones.leftArm.end->GetPosition(), handGoal), Tolerance);
}

TEST(BipedIk, DisabledOrDestroyedSolverLeavesTheBonesAlone)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create();
    // A goal with full weight, so that a solver that still ran would visibly move the leg.
    SetGoal(*biped.ik, EIkLimb::LeftFoot, {0.f, 0.3f, 0.3f});
    biped.ik->SetEnabled(false);
    const auto before = LocalPoses(biped.root->GetTransform());
    world.Step();
    ExpectSamePoses(biped.root->GetTransform(), before);

    Object::Destroy(*biped.ik);
    world.Step(2);  // the hook goes with its component
    ExpectSamePoses(biped.root->GetTransform(), before);
}

TEST(BipedIk, DegenerateGoalsKeepTheBonesFinite)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create("Dancer", true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SetGoal(*biped.ik, EIkLimb::LeftFoot, biped.bones.leftLeg.upper->GetPosition());  // at the hip
    SetGoal(*biped.ik, EIkLimb::RightFoot, {nan, 0.f, 0.f});
    // Far beyond the arm's length, while the right hand's goal lies close by in line with its
    // straight arm, which gives no bend side of its own.
    SetGoal(*biped.ik, EIkLimb::LeftHand, biped.bones.leftArm.upper->GetPosition() + Vector3(-5.f, 0.f, 0.f));
    SetGoal(*biped.ik, EIkLimb::RightHand, biped.bones.rightArm.upper->GetPosition() + Vector3(0.2f, 0.f, 0.f));
    world.Step(2);
    for (EIkLimb limb : Limbs) {
        // A broken rotation of a bone shows in the position of the next one down: the upper bone's
        // in the middle joint, the middle's in the end. Checking these two therefore covers both
        // solved rotations.
        for (const Handle<Transform>* bone : {&biped.ik->GetLimbBones(limb).lower, &biped.ik->GetLimbBones(limb).end}) {
            const Vector3 p = (*bone)->GetPosition();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
    }
}
