/*
 * Checks rotations built from Euler angles, axes and direction pairs, and how they blend, invert
 * and convert back to angles. Most expectations rotate a known vector or compare whole rotations,
 * because a quaternion and its negative are the same rotation and would differ component by
 * component. Fixed tables cover the conventions and degenerate inputs, and seeded random rotations
 * cover the general case.
 */
#include "engine/math/Quat.h"

#include "engine/core/Random.h"
#include "support/MathAssertions.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float Tolerance = 1e-4f;

// Spans more than one turn each way on every axis, so wrapping is exercised. It draws from the
// shared generator, so callers seed that first to get the same sequence on each run.
Quaternion RandomRotation()
{
    return Quat::Euler(Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f));
}

}  // namespace

TEST(Quat, FollowsTheLeftHandedConvention)
{
    struct Case {
        Quaternion rotation;
        Vector3 input, expected;
    };
    // The axis of length 3 shows that axes are normalised, and the zero axis shows that a missing
    // one means no rotation.
    const std::vector<Case> cases{
        {Quat::Euler(0.0f, 90.0f, 0.0f), Vec3::Forward, Vec3::Right},
        {Quat::Euler(90.0f, 0.0f, 0.0f), Vec3::Forward, Vec3::Down},
        {Quat::Euler(0.0f, 0.0f, 90.0f), Vec3::Right, Vec3::Up},
        {Quat::AngleAxis(90.0f, Vec3::Up), Vec3::Forward, Vec3::Right},
        {Quat::AngleAxis(-90.0f, {0.0f, 3.0f, 0.0f}), Vec3::Forward, Vec3::Left},
        {Quat::AngleAxis(90.0f, Vec3::Zero), Vec3::Forward, Vec3::Forward},
        // Z first, then X, then Y: right rolls to up, pitches to forward, yaws to right;
        // up rolls to left, which pitch leaves alone and yaw turns to forward.
        {Quat::Euler(90.0f, 90.0f, 90.0f), Vec3::Right, Vec3::Right},
        {Quat::Euler(90.0f, 90.0f, 90.0f), Vec3::Up, Vec3::Forward},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(VectorsNear(Quat::RotateVector(c.rotation, c.input), c.expected));
    }
}

TEST(Quat, EulerIsYawTimesPitchTimesRoll)
{
    // In a product the right-hand rotation acts first, so this rolls, then pitches, then yaws. The
    // Euler call takes its angles in x, y, z order, which is why 20, 30, 10 matches.
    const Quaternion composed =
        Quat::AngleAxis(30.0f, Vec3::Up) * Quat::AngleAxis(20.0f, Vec3::Right) * Quat::AngleAxis(10.0f, Vec3::Forward);
    EXPECT_TRUE(SameRotation(Quat::Euler(20.0f, 30.0f, 10.0f), composed));
    EXPECT_TRUE(SameRotation(Quat::Euler({20.0f, 30.0f, 10.0f}), composed));
}

TEST(Quat, EulerAnglesInvertsEuler)
{
    struct Case {
        Vector3 input, expected;
    };
    // Angles come back in the range from 0 up to but not including 360, so -10 returns as 350. The
    // rows with a pitch of 90 and 270 sit exactly on the poles.
    for (const Case& c : std::vector<Case>{{{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
                                           {{-10.0f, 0.0f, 0.0f}, {350.0f, 0.0f, 0.0f}},
                                           {{0.0f, -90.0f, 45.0f}, {0.0f, 270.0f, 45.0f}},
                                           {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                                           {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
                                           {{270.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}}}) {
        const Vector3 angles = Quat::EulerAngles(Quat::Euler(c.input));
        EXPECT_TRUE(VectorsNear(angles, c.expected, 0.05f)) << c.input.x << " " << c.input.y << " " << c.input.z;
    }
    Random::InitState(11);
    for (int i = 0; i < 500; ++i) {
        const Quaternion q = RandomRotation();
        const Vector3 angles = Quat::EulerAngles(q);
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(angles[axis], 0.0f);
            ASSERT_LT(angles[axis], 360.0f);
        }
        // Rotations are compared rather than angles because several triples describe one rotation:
        // a pitch of 100 alone equals pitch 80 with yaw and roll of 180.
        ASSERT_TRUE(SameRotation(Quat::Euler(angles), q));
    }
    // At the poles yaw and roll share an axis; the angles still rebuild the same rotation.
    const Quaternion pole = Quat::Euler(90.0f, 40.0f, 25.0f);
    EXPECT_TRUE(SameRotation(Quat::Euler(Quat::EulerAngles(pole)), pole));
}

TEST(Quat, FromToRotationTurnsOneDirectionOntoAnother)
{
    struct Case {
        Vector3 from, to;
    };
    // Opposite directions have a zero cross product, so they give no axis and one must be chosen.
    // The inputs needn't be unit length, hence the normalising before the comparison.
    for (const Case& c : std::vector<Case>{{Vec3::Forward, Vec3::Right},
                                           {{1.0f, 2.0f, 3.0f}, {-3.0f, 0.5f, 2.0f}},
                                           {Vec3::Forward, Vec3::Back},
                                           {Vec3::Right, Vec3::Left},
                                           {Vec3::Up, {0.0f, 7.0f, 0.0f}},
                                           {Vec3::Up, {0.0005f, 1.0f, 0.0f}}}) {  // nearly parallel
        const Quaternion q = Quat::FromToRotation(c.from, c.to);
        EXPECT_TRUE(VectorsNear(Quat::RotateVector(q, Vec3::Normalized(c.from)), Vec3::Normalized(c.to)));
        EXPECT_NEAR(glm::length(q), 1.0f, Tolerance);
    }
    // A zero vector has no direction, so the result is no rotation.
    EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::Zero, Vec3::Up), Quat::Identity));
}

TEST(Quat, LookRotationFacesForwardWithUpAsNearAsItCan)
{
    struct Case {
        Vector3 forward, up;
    };
    for (const Case& c : std::vector<Case>{{Vec3::Right, Vec3::Up},
                                           {{1.0f, -1.0f, 2.0f}, Vec3::Up},
                                           {Vec3::Back, {0.0f, 1.0f, 1.0f}},
                                           {Vec3::Up, Vec3::Up},  // parallel: any up will do
                                           {Vec3::Down, Vec3::Up}}) {
        const Quaternion q = Quat::LookRotation(c.forward, c.up);
        EXPECT_TRUE(VectorsNear(Quat::RotateVector(q, Vec3::Forward), Vec3::Normalized(c.forward)));
        const Vector3 up = Quat::RotateVector(q, Vec3::Up);
        // The rotated up must be perpendicular to forward even when the hint is not; the hint only
        // settles the roll.
        EXPECT_NEAR(glm::dot(up, Vec3::Normalized(c.forward)), 0.0f, Tolerance);
        // When forward and the hint are parallel, the hint can't settle the roll, so the checks
        // below would have no defined answer.
        if (glm::length(glm::cross(c.forward, c.up)) > 1e-3f) {
            EXPECT_GT(glm::dot(up, c.up), 0.0f);
            // Right being perpendicular to the hint puts up in the plane of forward and the hint,
            // which is the closest it can get.
            EXPECT_NEAR(glm::dot(Quat::RotateVector(q, Vec3::Right), c.up), 0.0f, Tolerance);
        }
    }
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Forward), Quat::Identity));
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Zero), Quat::Identity));
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Right), Quat::Euler(0.0f, 90.0f, 0.0f)));
}

TEST(Quat, BlendsTakeTheShortestArcWithClampedT)
{
    // The yaws are 40 degrees apart, so the midpoint is 10 + 20 = 30. Because b is negated, a
    // blend that didn't flip its sign would go the long way round.
    const Quaternion a = Quat::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion b = -Quat::Euler(0.0f, 50.0f, 0.0f);  // the same rotation, opposite hemisphere
    struct Case {
        float t, yaw;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 10.0f}, {0.5f, 30.0f}, {1.0f, 50.0f}, {-1.0f, 10.0f}, {2.0f, 50.0f}}) {
        EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, c.t), Quat::Euler(0.0f, c.yaw, 0.0f))) << c.t;
        const Quaternion nlerp = Quat::Nlerp(a, b, c.t);
        EXPECT_NEAR(glm::length(nlerp), 1.0f, Tolerance);
        EXPECT_NEAR(Quat::EulerAngles(nlerp).y, c.yaw, 0.5f) << c.t;  // nlerp is close to slerp at 40 degrees
    }
}

TEST(Quat, InverseUndoesARotation)
{
    Random::InitState(5);
    for (int i = 0; i < 50; ++i) {
        const Quaternion q = RandomRotation();
        const Vector3 v{Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)};
        // The looser tolerance allows for error from two rotations of vectors with components up
        // to 5.
        EXPECT_TRUE(VectorsNear(Quat::RotateVector(Quat::Inverse(q), Quat::RotateVector(q, v)), v, 1e-3f));
    }
}
