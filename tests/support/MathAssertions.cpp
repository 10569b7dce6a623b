/*
 * Vectors are compared by the length of their difference, rotations by the absolute dot product of
 * their unit quaternions. A failed check prints both operands.
 */
#include "support/MathAssertions.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

::testing::AssertionResult VectorsNear(Vector3 actual, Vector3 expected, float tolerance)
{
    if (glm::length(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance)
{
    const float dot = glm::dot(glm::normalize(actual), glm::normalize(expected));
    // The inner fabs turns a dot of -1, from q against -q, into 1. The tolerance applies to the
    // cosine of half the angle: 1 degree apart gives about 0.00004 and passes at 0.0001.
    if (std::fabs(std::fabs(dot) - 1.0f) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rotations differ: (w " << actual.w << ", " << actual.x << ", " << actual.y
                                         << ", " << actual.z << ") vs (w " << expected.w << ", " << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}
