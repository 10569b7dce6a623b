#include "engine/math/Quat.h"

#include "engine/math/Math.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace {

// Vectors this close to parallel or opposite are treated as exactly so.
constexpr float ParallelLimit = 1.0f - 1e-6f;
// Beyond this |sin(pitch)| the yaw and roll axes line up and only their sum is defined.
constexpr float GimbalLimit = 0.99999f;

float WrapDegrees(float radians)
{
    return Math::Repeat(radians * Math::Rad2Deg, 360.0f);
}

}  // namespace

namespace Quat {

Quaternion Euler(float x, float y, float z)
{
    return AngleAxis(y, Vec3::Up) * AngleAxis(x, Vec3::Right) * AngleAxis(z, Vec3::Forward);
}

Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(Quaternion rotation)
{
    // The matrix of Ry * Rx * Rz has (row 1, column 2) = -sin(x), (0, 2) / (2, 2) = tan(y) and
    // (1, 0) / (1, 1) = tan(z); at the poles z is taken as 0 and y absorbs the whole turn.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = Math::Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    if (std::fabs(sinX) < GimbalLimit) {
        return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
    }
    return {WrapDegrees(x), WrapDegrees(std::atan2(sinX * m[1][0], m[0][0])), 0.0f};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unitAxis = Vec3::Normalized(axis);
    if (unitAxis == Vec3::Zero) {
        return Identity;
    }
    return glm::angleAxis(degrees * Math::Deg2Rad, unitAxis);
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 unitFrom = Vec3::Normalized(from);
    const Vector3 unitTo = Vec3::Normalized(to);
    if (unitFrom == Vec3::Zero || unitTo == Vec3::Zero) {
        return Identity;
    }
    // The half-angle form stays exact for nearly parallel directions; only opposite ones need an axis.
    const float cosAngle = Vec3::Dot(unitFrom, unitTo);
    if (cosAngle <= -ParallelLimit) {
        // Half a turn about any axis perpendicular to `from`.
        const Vector3 axis = Vec3::Cross(Vec3::Forward, unitFrom);
        return AngleAxis(180.0f, Vec3::SqrMagnitude(axis) > 1e-6f ? axis : Vec3::Cross(Vec3::Right, unitFrom));
    }
    const float s = std::sqrt((1.0f + cosAngle) * 2.0f);
    return glm::normalize(Quaternion(s * 0.5f, Vec3::Cross(unitFrom, unitTo) / s));
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 unitForward = Vec3::Normalized(forward);
    if (unitForward == Vec3::Zero) {
        return Identity;
    }
    const Vector3 right = Vec3::Normalized(Vec3::Cross(up, unitForward));
    if (right == Vec3::Zero) {
        return FromToRotation(Vec3::Forward, unitForward);  // up is parallel to forward (or zero)
    }
    const Vector3 trueUp = Vec3::Cross(unitForward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, unitForward)));
}

Quaternion Nlerp(Quaternion a, Quaternion b, float t)
{
    t = Math::Clamp01(t);
    if (glm::dot(a, b) < 0.0f) {
        b = -b;
    }
    return glm::normalize(a * (1.0f - t) + b * t);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    return glm::normalize(glm::slerp(a, b, Math::Clamp01(t)));
}

Quaternion Inverse(Quaternion rotation) { return glm::inverse(rotation); }

Vector3 RotateVector(Quaternion rotation, Vector3 v) { return rotation * v; }

}  // namespace Quat
