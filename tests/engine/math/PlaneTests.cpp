/*
 * Checks planes stored as a unit normal and a distance, where the distance is minus the dot
 * product of the normal with a point on the plane. Signed distances, closest points and ray hits
 * all follow from that sign convention.
 */
#include "engine/math/Plane.h"

#include "engine/math/Vec3.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Plane, BuildsFromNormalAndPointOrThreePoints)
{
    // The normal of length 5 is scaled to unit length first. The point's height of 2 then gives a
    // distance of -2, and a point at height 5 lies 5 - 2 = 3 above.
    const Plane floor(Vector3{0.0f, 5.0f, 0.0f}, Vector3{3.0f, 2.0f, 1.0f});
    EXPECT_TRUE(VectorsNear(floor.normal, Vec3::Up));
    EXPECT_FLOAT_EQ(floor.distance, -2.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({7.0f, 5.0f, -3.0f}), 3.0f);
    EXPECT_TRUE(VectorsNear(floor.ClosestPoint({7.0f, 5.0f, -3.0f}), {7.0f, 2.0f, -3.0f}));

    // The order of the points picks the side the normal faces; swapping the last two would turn it
    // down.
    const Plane fromPoints(Vector3{0.0f, 1.0f, 0.0f}, Vector3{0.0f, 1.0f, 1.0f}, Vector3{1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(VectorsNear(fromPoints.normal, Vec3::Up));  // Cross(b - a, c - a)
    EXPECT_FLOAT_EQ(fromPoints.distance, -1.0f);
}

TEST(Plane, RaycastGivesTheSignedEnterDistance)
{
    const Plane floor(Vec3::Up, Vec3::Zero);
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // Distances are in units of the ray's direction, so a drop of 4 at -2 per unit takes 2. Either
    // side of the plane can be hit. A plane behind the origin is a miss but still reports its
    // negative distance.
    const std::vector<Case> cases{
        {{{0.0f, 4.0f, 0.0f}, {0.0f, -2.0f, 0.0f}}, true, 2.0f},
        {{{0.0f, -4.0f, 0.0f}, {0.0f, 1.0f, 1.0f}}, true, 4.0f},
        {{{0.0f, 4.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}, false, -4.0f},  // behind the origin
        {{{0.0f, 4.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, false, 0.0f},   // parallel
        {{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, false, 0.0f},   // in the plane
    };
    for (const Case& c : cases) {
        float enter = 99.0f;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit) << c.enter;
        EXPECT_FLOAT_EQ(enter, c.enter);
    }
}
