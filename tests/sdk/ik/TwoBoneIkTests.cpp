/*
 * Tests the two-bone solver by itself, with plain values and no engine. A chain of three joints, a
 * goal and a bend hint go in, and a solved chain with positions and rotations comes out. The rigs
 * keep rotations and local offsets as a skeleton does, so the chain can be rebuilt from the solved
 * rotations and compared with the solved positions. Most cases use a leg with its hip at (0, 1,
 * 0), whose end can get between roughly 0.05 and 0.95 away from the hip.
 */
#include "sdk/ik/TwoBoneIk.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float Tolerance = 1e-4f;
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A chain built the way a skeleton holds it: each joint's rotation carries the next bone's offset,
// so a solve whose rotations do not produce its positions shows up as a mismatch.
struct Rig {
    Vector3 root;
    // Rotations in the world, not relative to the parent: ChainWith applies each to its own offset
    // without multiplying them together.
    Quaternion upper, lower, end;
    Vector3 upperOffset, lowerOffset;  // local offsets of the mid joint and the end

    [[nodiscard]] TwoBoneChain Chain() const { return ChainWith(upper, lower, end); }

    // Places the joints from the root down: the mid joint is the root plus the turned upper
    // offset, and the end adds the turned lower offset. The end's own rotation moves no joint.
    [[nodiscard]] TwoBoneChain ChainWith(const Quaternion& u, const Quaternion& l, const Quaternion& e) const
    {
        TwoBoneChain chain;
        chain.upper = {root, u};
        chain.lower = {root + u * upperOffset, l};
        chain.end = {chain.lower.position + l * lowerOffset, e};
        return chain;
    }
};

Quaternion Euler(float x, float y, float z) { return Quaternion(glm::radians(Vector3(x, y, z))); }

// A leg hanging from the hip at (0, 1, 0) with the knee slightly forward (+z); bones 0.5 and 0.45.
Rig Leg()
{
    // Both offsets are still zero, so all joints lie at the hip until BentLeg or StraightLeg fills
    // them in.
    return Rig{{0.f, 1.f, 0.f},        Euler(10.f, 20.f, 5.f), Euler(-15.f, 20.f, 5.f), Euler(30.f, 0.f, 0.f),
               Vector3(0.f), Vector3(0.f)};
}

Rig BentLeg()
{
    Rig rig = Leg();
    // The inverse turns an offset wanted in the world into a local one, whatever the bone's
    // rotation. Chain() then puts the knee at (0, 0.5, 0.03) and the ankle at (0, 0.05, 0).
    rig.upperOffset = glm::inverse(rig.upper) * Vector3(0.f, -0.5f, 0.03f);
    rig.lowerOffset = glm::inverse(rig.lower) * Vector3(0.f, -0.45f, -0.03f);
    return rig;
}

Rig StraightLeg()
{
    Rig rig = Leg();
    // The same ankle at (0, 0.05, 0), but with the knee exactly on the line to it, so the pose has
    // no bend side.
    rig.upperOffset = glm::inverse(rig.upper) * Vector3(0.f, -0.5f, 0.f);
    rig.lowerOffset = glm::inverse(rig.lower) * Vector3(0.f, -0.45f, 0.f);
    return rig;
}

TwoBoneGoal PositionGoal(const Vector3& position, float weight = 1.f)
{
    TwoBoneGoal goal;
    goal.position = position;
    goal.positionWeight = weight;
    return goal;
}

// The usual bend hint, the side on which the bent leg already has its knee.
const Vector3 Forward{0.f, 0.f, 1.f};

bool IsFinite(const TwoBoneChain& c)
{
    // Rotations are checked as well as positions, since a solve can return good positions next to
    // a broken rotation.
    for (const IkJoint* joint : {&c.upper, &c.lower, &c.end}) {
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(joint->position[i]))
                return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!std::isfinite(joint->rotation[i]))
                return false;
        }
    }
    return true;
}

std::string Text(const Vector3& v)
{
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Rebuilds the chain from the solved rotations and checks it agrees with the solved positions.
void ExpectRotationsProducePositions(const Rig& rig, const TwoBoneChain& solved, const std::string& label)
{
    const TwoBoneChain rebuilt = rig.ChainWith(solved.upper.rotation, solved.lower.rotation, solved.end.rotation);
    // Tighter than Tolerance, because this compares the solver's two outputs with each other and
    // not with a goal.
    EXPECT_LT(glm::distance(rebuilt.lower.position, solved.lower.position), 1e-5f) << label;
    EXPECT_LT(glm::distance(rebuilt.end.position, solved.end.position), 1e-5f) << label;
    // Exact, since the solve may turn the upper bone but must not move the root.
    EXPECT_EQ(solved.upper.position, rig.root) << label;
}

// Normal of the plane the chain bends in, oriented by the bend.
Vector3 BendNormal(const TwoBoneChain& c)
{
    // For the bent leg this is (0, -0.5, 0.03) x (0, -0.95, 0) = (0.0285, 0, 0), so a knee in
    // front gives +x and a knee behind gives -x. A straight chain gives zero.
    return glm::cross(c.lower.position - c.upper.position, c.end.position - c.upper.position);
}

}  // namespace

TEST(TwoBoneIk, ReachesReachableGoals)
{
    const std::vector<Vector3> goals{
        {0.f, 0.0505f, 0.f},  // just inside full reach (0.95 - margin for the straight leg)
        {0.f, 0.3f, 0.2f},    // in front, bent
        {0.3f, 0.5f, 0.f},    // out to the side
        {0.f, 1.f, 0.7f},     // lifted forward to hip height
        {0.f, 1.4f, 0.5f},    // above the hip
        {0.f, 1.06f, 0.f},    // near the shortest reach (0.05 + margin)
        {-0.2f, 0.4f, -0.3f}, // behind and across
    };
    // A goal must be in reach of both rigs. The first one is 0.9495 from the hip, barely under the
    // 0.95 of the straight leg.
    for (const Rig& rig : {BentLeg(), StraightLeg()}) {
        for (const Vector3& goal : goals) {
            const TwoBoneChain solved = TwoBoneIk::Solve(rig.Chain(), PositionGoal(goal), Forward);
            EXPECT_LT(glm::distance(solved.end.position, goal), Tolerance) << Text(goal);
            ExpectRotationsProducePositions(rig, solved, Text(goal));
        }
    }
}

TEST(TwoBoneIk, UnreachableGoalsStopOnTheLineToTheGoal)
{
    struct Case {
        Vector3 goal;
        float reach;  // distance of the end from the root the solve must stop at
    };
    const Rig rig = BentLeg();
    // Measured from the offsets, because the 0.03 of knee bend makes the bones a little longer
    // than 0.5 and 0.45: about 0.5009 and 0.4510. They span about 0.952 when stretched and 0.05
    // when folded.
    const float upperLength = glm::length(rig.upperOffset);
    const float lowerLength = glm::length(rig.lowerOffset);
    // The margin keeps the end short of the fully stretched limb, and below also of the fully
    // folded one, where the three joints would lie on one line.
    const float longest = upperLength + lowerLength - TwoBoneIk::ReachMargin;
    const float shortest = std::abs(upperLength - lowerLength) + TwoBoneIk::ReachMargin;
    const std::vector<Case> cases{
        {{0.f, -5.f, 0.f}, longest},   // straight down, far
        {{3.f, 1.f, 0.f}, longest},    // far to the side
        {{0.f, 0.f, 0.95f}, longest},  // just beyond, diagonally (1.34 away)
        {{0.f, 1.f, 0.01f}, shortest}, // closer than the folded limb allows
        {{0.f, 0.99f, 0.f}, shortest},
    };
    for (const Case& c : cases) {
        const TwoBoneChain solved = TwoBoneIk::Solve(rig.Chain(), PositionGoal(c.goal), Forward);
        // Walks from the root towards the goal by the allowed reach. For the goal (3, 1, 0) the
        // direction is (1, 0, 0), so the end belongs at (longest, 1, 0).
        const Vector3 expected = rig.root + glm::normalize(c.goal - rig.root) * c.reach;
        EXPECT_LT(glm::distance(solved.end.position, expected), Tolerance) << Text(c.goal);
        ExpectRotationsProducePositions(rig, solved, Text(c.goal));
    }
}

TEST(TwoBoneIk, MidJointKeepsThePreSolveBendSide)
{
    struct Case {
        const char* name;
        Rig rig;
        Vector3 goal;
        Vector3 hint;
    };
    // Points against the bent leg's knee, so a solver that follows the hint where the pose has its
    // own bend fails those cases.
    const Vector3 back{0.f, 0.f, -1.f};
    const std::vector<Case> cases{
        {"crouch", BentLeg(), {0.f, 0.4f, 0.f}, back},  // the pose's bend wins over the hint
        {"foot forward", BentLeg(), {0.f, 0.5f, 0.5f}, back},
        {"kick to hip height", BentLeg(), {0.f, 1.f, 0.6f}, back},  // knee must end up above, not below
        {"foot behind", BentLeg(), {0.f, 0.6f, -0.5f}, back},
        {"foot to the side", BentLeg(), {0.4f, 0.5f, 0.1f}, back},
        {"straight, hint forward", StraightLeg(), {0.f, 0.4f, 0.f}, Forward},
        {"straight, hint back", StraightLeg(), {0.f, 0.4f, 0.f}, back},
        {"straight, kick", StraightLeg(), {0.f, 1.f, 0.6f}, Forward},
    };
    for (const Case& c : cases) {
        const TwoBoneChain pose = c.rig.Chain();
        const TwoBoneChain solved = TwoBoneIk::Solve(pose, PositionGoal(c.goal), c.hint);
        // A bent pose supplies the side itself; a straight one takes it from the hint. Forward
        // crossed with down is (0, 0, 1) x (0, -1, 0) = (1, 0, 0), the same +x that the bent leg
        // gives.
        const Vector3 before = TwoBoneIk::BendDirection(pose) ? BendNormal(pose) : glm::cross(c.hint, Vector3(0.f, -1.f, 0.f));
        // A positive product means the side was kept. In the kick to hip height the goal lies 0.6
        // straight ahead, so the normal's x is 0.6 times the knee's height above the hip and is
        // positive only with the knee above it.
        EXPECT_GT(glm::dot(BendNormal(solved), before), 0.f) << c.name;
        EXPECT_LT(glm::distance(solved.end.position, c.goal), Tolerance) << c.name;
    }
}

TEST(TwoBoneIk, BendDirectionIsNoneForAStraightChain)
{
    EXPECT_FALSE(TwoBoneIk::BendDirection(StraightLeg().Chain()));
    const auto bent = TwoBoneIk::BendDirection(BentLeg().Chain());
    ASSERT_TRUE(bent);
    // The line from hip to ankle is vertical here, so a unit direction at right angles to it
    // towards the knee is (0, 0, 1).
    EXPECT_GT(bent->z, 0.99f);  // the knee is in front of the hip-to-ankle line
}

TEST(TwoBoneIk, WeightsBlendBetweenPoseAndGoal)
{
    const Rig rig = BentLeg();
    const TwoBoneChain pose = rig.Chain();
    const Quaternion goalRotation = Euler(0.f, 90.f, 0.f);
    // The end bone's rotation relative to the lower bone, which has to survive a solve that does
    // not ask for a rotation.
    const Quaternion endLocal = glm::inverse(pose.lower.rotation) * pose.end.rotation;
    struct Case {
        float positionWeight, rotationWeight;
    };
    // Weights outside 0 to 1 are included on purpose: negative ones must act like 0, and 3 like 1.
    for (const Case& c : std::vector<Case>{{0.f, 0.f}, {-1.f, -2.f}, {0.f, 1.f}, {0.5f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {3.f, 0.5f}}) {
        const std::string label = std::to_string(c.positionWeight) + " / " + std::to_string(c.rotationWeight);
        TwoBoneGoal goal = PositionGoal({0.f, 0.5f, 0.5f}, c.positionWeight);
        goal.rotation = goalRotation;
        goal.rotationWeight = c.rotationWeight;
        const TwoBoneChain solved = TwoBoneIk::Solve(pose, goal, Forward);
        ExpectRotationsProducePositions(rig, solved, label);
        if (c.positionWeight <= 0.f) {  // untouched, to the bit
            // Compared exactly, so with no position weight the solver has to hand the joints back
            // and not solve towards the old position.
            EXPECT_EQ(solved.upper.rotation, pose.upper.rotation) << label;
            EXPECT_EQ(solved.lower.rotation, pose.lower.rotation) << label;
            EXPECT_EQ(solved.lower.position, pose.lower.position) << label;
            EXPECT_EQ(solved.end.position, pose.end.position) << label;
        } else if (c.positionWeight >= 1.f) {
            EXPECT_LT(glm::distance(solved.end.position, goal.position), Tolerance) << label;
        } else {  // part of the way: nearer than the pose, not yet there
            // The pose's end (0, 0.05, 0) is about 0.673 from the goal, so at half weight the
            // remaining distance must be below about 0.623 and above 0.05.
            const float start = glm::distance(pose.end.position, goal.position);
            const float now = glm::distance(solved.end.position, goal.position);
            EXPECT_LT(now, start - 0.05f) << label;
            EXPECT_GT(now, 0.05f) << label;
        }
        if (c.rotationWeight <= 0.f) {  // the end bone keeps its local rotation
            const Quaternion local = glm::inverse(solved.lower.rotation) * solved.end.rotation;
            // The absolute value accepts q and -q, which are the same rotation.
            EXPECT_GT(std::abs(glm::dot(local, endLocal)), 1.f - 1e-6f) << label;
        } else if (c.rotationWeight >= 1.f) {
            EXPECT_GT(std::abs(glm::dot(solved.end.rotation, goalRotation)), 1.f - 1e-6f) << label;
        }
    }
}

TEST(TwoBoneIk, DegenerateInputsStayFinite)
{
    struct Case {
        const char* name;
        Rig rig;
        Vector3 goal;
        Vector3 hint;
    };
    Rig folded = BentLeg();  // end back at the root
    // Undoes the upper bone's (0, -0.5, 0.03) exactly, so the line from root to end has no length
    // and no direction.
    folded.lowerOffset = glm::inverse(folded.lower) * Vector3(0.f, 0.5f, -0.03f);
    Rig noUpper = BentLeg();
    // The mid joint falls onto the root, so the upper bone has no direction to turn from; noBones
    // takes away the lower one too.
    noUpper.upperOffset = Vector3(0.f);
    Rig noBones = BentLeg();
    noBones.upperOffset = noBones.lowerOffset = Vector3(0.f);
    const Vector3 root = BentLeg().root;
    const std::vector<Case> cases{
        {"goal at the root", BentLeg(), root, Forward},
        {"goal on the axis below", StraightLeg(), {0.f, 0.2f, 0.f}, Forward},
        {"goal on the axis above", StraightLeg(), {0.f, 1.5f, 0.f}, Forward},
        {"goal on the axis, no hint", StraightLeg(), {0.f, 0.5f, 0.f}, Vector3(0.f)},
        {"goal on the axis, hint along it", StraightLeg(), {0.f, 0.5f, 0.f}, {0.f, 1.f, 0.f}},
        {"goal along the thigh", BentLeg(), root + Vector3(0.f, -0.5f, 0.03f) * 0.5f, Forward},
        {"folded chain", folded, {0.f, 0.5f, 0.2f}, Forward},
        {"folded chain, goal at root", folded, root, Vector3(0.f)},
        {"no upper bone", noUpper, {0.f, 0.5f, 0.f}, Forward},
        {"no bones", noBones, {0.f, 0.5f, 0.f}, Forward},
        {"goal at infinity", BentLeg(), {Inf, 0.f, 0.f}, Forward},
        {"goal not a number", BentLeg(), {NaN, 0.f, 0.f}, Forward},
        {"far goal", BentLeg(), {1e20f, -1e20f, 1e20f}, Forward},
    };
    // The far goal is finite, but its squared length of about 3e40 is beyond the largest float,
    // about 3.4e38, so it tests overflow apart from the infinite goal.
    for (const Case& c : cases) {
        TwoBoneGoal goal = PositionGoal(c.goal);
        // At full weight, so that the odd rotations below are really used.
        goal.rotationWeight = 1.f;
        // A zero quaternion has no length to normalize by and the second holds a NaN. The third is
        // a proper half turn, which leaves the position as the only odd input.
        for (const Quaternion& rotation : {Quaternion(0.f, 0.f, 0.f, 0.f), Quaternion(NaN, 0.f, 0.f, 0.f), Euler(0.f, 180.f, 0.f)}) {
            goal.rotation = rotation;
            const TwoBoneChain solved = TwoBoneIk::Solve(c.rig.Chain(), goal, c.hint);
            // No particular pose is required for such inputs, only numbers that a skeleton can
            // take.
            EXPECT_TRUE(IsFinite(solved)) << c.name;
        }
    }
}
