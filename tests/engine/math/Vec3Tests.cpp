/*
 * Checks the vector helpers, with weight on inputs that would otherwise divide by zero: zero
 * vectors, zero axes and normals, and moves between equal points. Angles are in degrees, and their
 * sign follows the engine's left-handed axes. Each row or labelled call stands alone, with no
 * state carried over.
 */
#include "engine/math/Vec3.h"

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(Vec3, NormalizedKeepsZeroVectorsZero)
{
    EXPECT_TRUE(VectorsNear(Vec3::Normalized({3.0f, 0.0f, 4.0f}), {0.6f, 0.0f, 0.8f})) << "3-4-5";
    EXPECT_TRUE(VectorsNear(Vec3::Normalized(Vec3::Zero), Vec3::Zero)) << "zero";
    // Lengths this small count as zero, so noise isn't blown up into a unit direction.
    EXPECT_TRUE(VectorsNear(Vec3::Normalized({1e-6f, 0.0f, 0.0f}), Vec3::Zero)) << "tiny";
}

TEST(Vec3, AnglesAreInDegreesAndNeverNaN)
{
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    // The sign is that of the cross product of from and to along the axis: up to right gives back,
    // so it is negative about forward. Opposite vectors and a zero axis leave that product at 0,
    // and the angle then stays positive.
    const std::vector<Case> cases{
        {Vec3::Forward, Vec3::Right, Vec3::Up, 90.0f, 90.0f},  // a positive yaw turns forward to the right
        {Vec3::Right, Vec3::Forward, Vec3::Up, 90.0f, -90.0f},
        {Vec3::Up, Vec3::Right, Vec3::Forward, 90.0f, -90.0f},
        {Vec3::Up, {1.0f, 1.0f, 0.0f}, Vec3::Back, 45.0f, 45.0f},
        {Vec3::Forward, Vec3::Back, Vec3::Up, 180.0f, 180.0f},
        {Vec3::Forward, {0.0f, 0.0f, 5.0f}, Vec3::Up, 0.0f, 0.0f},
        {Vec3::Zero, Vec3::Right, Vec3::Up, 0.0f, 0.0f},
        {Vec3::Right, Vec3::Zero, Vec3::Up, 0.0f, 0.0f},
        {Vec3::Right, Vec3::Forward, Vec3::Zero, 90.0f, 90.0f},
    };
    for (const Case& c : cases) {
        const float angle = Vec3::Angle(c.from, c.to);
        const float signedAngle = Vec3::SignedAngle(c.from, c.to, c.axis);
        // Checked apart from the values so that a NaN stops the test at once.
        ASSERT_FALSE(std::isnan(angle));
        ASSERT_FALSE(std::isnan(signedAngle));
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        EXPECT_NEAR(signedAngle, c.signedAngle, 1e-3f);
    }
}

TEST(Vec3, ProjectsOntoLinesAndPlanes)
{
    // The dot product is 15 and the normal's squared length is 25, so the result is 15 / 25 x 5 =
    // 3 in y; the normal needn't be unit length.
    EXPECT_TRUE(VectorsNear(Vec3::Project({2.0f, 3.0f, 4.0f}, {0.0f, 5.0f, 0.0f}), {0.0f, 3.0f, 0.0f})) << "project";
    EXPECT_TRUE(VectorsNear(Vec3::Project({2.0f, 3.0f, 4.0f}, Vec3::Zero), Vec3::Zero)) << "zero normal";
    EXPECT_TRUE(VectorsNear(Vec3::ProjectOnPlane({2.0f, 3.0f, 4.0f}, {0.0f, 2.0f, 0.0f}), {2.0f, 0.0f, 4.0f})) << "plane";
    EXPECT_TRUE(VectorsNear(Vec3::ProjectOnPlane({2.0f, 3.0f, 4.0f}, Vec3::Zero), {2.0f, 3.0f, 4.0f})) << "zero plane normal";
}

TEST(Vec3, DistanceLerpAndMoveTowards)
{
    EXPECT_FLOAT_EQ(Vec3::Distance({1.0f, 2.0f, 3.0f}, {4.0f, 6.0f, 3.0f}), 5.0f);
    EXPECT_TRUE(VectorsNear(Vec3::Lerp(Vec3::Zero, {2.0f, 4.0f, 6.0f}, 0.5f), {1.0f, 2.0f, 3.0f})) << "lerp";
    EXPECT_TRUE(VectorsNear(Vec3::Lerp(Vec3::Zero, {2.0f, 4.0f, 6.0f}, 2.0f), {2.0f, 4.0f, 6.0f})) << "lerp clamped";
    EXPECT_TRUE(VectorsNear(Vec3::MoveTowards(Vec3::Zero, {0.0f, 0.0f, 10.0f}, 4.0f), {0.0f, 0.0f, 4.0f})) << "step";
    // Only 1 unit is left and 4 are allowed, so the move ends on the target instead of passing it.
    EXPECT_TRUE(VectorsNear(Vec3::MoveTowards({0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 10.0f}, 4.0f), {0.0f, 0.0f, 10.0f})) << "arrive";
    EXPECT_TRUE(VectorsNear(Vec3::MoveTowards(Vec3::One, Vec3::One, 0.0f), Vec3::One)) << "no move";
    EXPECT_TRUE(VectorsNear(Vec3::Cross(Vec3::Up, Vec3::Forward), Vec3::Right)) << "cross";
}
