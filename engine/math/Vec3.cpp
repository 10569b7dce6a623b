/*
 * Vector helpers over glm that add defined results for degenerate input. Normalized, Angle and
 * Project test for near-zero lengths before dividing, and give zero instead of NaN or infinity.
 * SignedAngle and ProjectOnPlane inherit that behaviour from the functions they build on.
 */
#include "engine/math/Vec3.h"

#include "engine/math/Math.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace {
constexpr float MinNormalizeLength = 1e-5f;
constexpr float MinAngleLengthProduct = 1e-15f;
}  // namespace

namespace Vec3 {

float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }

Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }

float Magnitude(Vector3 v) { return glm::length(v); }

float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }

Vector3 Normalized(Vector3 v)
{
    const float length = Magnitude(v);
    // Callers detect a direction too short to use by comparing the result with Zero, as Quat does.
    return length > MinNormalizeLength ? v / length : Zero;
}

float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Math::Clamp01(t); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    const Vector3 toTarget = target - current;
    const float distance = Magnitude(toTarget);
    // The zero test matters for a negative step, which would otherwise divide by a zero distance.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

float Angle(Vector3 from, Vector3 to)
{
    const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (lengths < MinAngleLengthProduct) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    return std::acos(Math::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * Math::Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // Sign(0) is 1, so opposite vectors, whose cross product is zero, give +180.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 v, Vector3 onNormal)
{
    const float lengthSquared = SqrMagnitude(onNormal);
    if (lengthSquared < MinNormalizeLength * MinNormalizeLength) {
        return Zero;
    }
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
    // scales it by 6 / 4, giving (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / lengthSquared);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal)
{
    // With a near-zero normal the projection is Zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

}  // namespace Vec3
