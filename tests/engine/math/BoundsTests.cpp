/*
 * Checks axis-aligned boxes built from a centre and a full size: their corners, growth,
 * containment and ray hits. Growth is tested as a running sequence on one box, so each expectation
 * depends on the calls before it. Ray hits are tabled against a box reaching from -1 to 1 on each
 * axis.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Vec3.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Bounds, EncapsulatesAndContains)
{
    Bounds bounds(Vector3{1.0f, 1.0f, 1.0f}, Vector3{2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(VectorsNear(bounds.Min(), Vec3::Zero));
    EXPECT_TRUE(VectorsNear(bounds.Max(), {2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(bounds.Contains({2.0f, 0.0f, 1.0f}));  // faces count as inside
    EXPECT_FALSE(bounds.Contains({2.1f, 0.0f, 1.0f}));

    bounds.Encapsulate(Vector3{-2.0f, 1.0f, 5.0f});
    EXPECT_TRUE(VectorsNear(bounds.Min(), {-2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(VectorsNear(bounds.Max(), {2.0f, 2.0f, 5.0f}));
    // This box spans 9.5 to 10.5 in y and -0.5 to 0.5 in z, so it raises the top to 10.5 and
    // lowers the minimum z to -0.5. That is why the z size below is 5.5.
    bounds.Encapsulate(Bounds(Vector3{0.0f, 10.0f, 0.0f}, Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(VectorsNear(bounds.Max(), {2.0f, 10.5f, 5.0f}));
    EXPECT_TRUE(VectorsNear(bounds.Size(), {4.0f, 10.5f, 5.5f}));
}

TEST(Bounds, IntersectRayReportsTheEntryDistance)
{
    const Bounds box(Vec3::Zero, Vector3{2.0f, 2.0f, 2.0f});
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // In the last case x is inside the box for distances 4 to 6 but y only for -4 to -2. The
    // ranges never overlap, so the ray misses.
    const std::vector<Case> cases{
        {{{0.0f, 0.0f, -5.0f}, Vec3::Forward}, true, 4.0f},
        {{{0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 2.0f}}, true, 2.0f},  // in units of the direction
        {{{0.0f, 0.0f, 0.0f}, Vec3::Right}, true, 0.0f},         // starts inside
        {{{0.0f, 0.0f, 5.0f}, Vec3::Forward}, false, 0.0f},      // box behind
        {{{0.0f, 3.0f, -5.0f}, Vec3::Forward}, false, 0.0f},     // passes above, axis-parallel
        {{{-5.0f, -5.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, true, 4.0f},
        {{{-5.0f, -3.0f, 0.0f}, {1.0f, -1.0f, 0.0f}}, false, 0.0f},
    };
    for (const Case& c : cases) {
        // Starting from 99 shows that a miss also writes the distance, setting it to 0.
        float distance = 99.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.distance;
        EXPECT_FLOAT_EQ(distance, c.distance);
        EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
    }
}
