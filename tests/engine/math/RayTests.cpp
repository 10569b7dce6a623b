/*
 * Checks that a ray's direction isn't normalised: 3 steps of length 2 travel 6.
 */
#include "engine/math/Ray.h"

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

TEST(Ray, GetPointUsesTheDirectionAsGiven)
{
    const Ray ray{{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};
    EXPECT_TRUE(VectorsNear(ray.GetPoint(3.0f), {1.0f, 0.0f, 6.0f}));
}
