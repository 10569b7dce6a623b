#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Vec3.h"

// Rotation helpers; angles are in degrees.
//
// Handedness. The world is left-handed: +X right, +Y up, +Z forward. The quaternions themselves are
// ordinary unit quaternions, applied as v' = q * v (q v q^-1), so no sign is ever flipped: a
// rotation by +θ about an axis is the usual right-hand-rule matrix applied to the coordinates. Read
// in a left-handed world, that same matrix turns clockwise when seen from the tip of the axis, which
// is exactly the left-handed convention:
//   Euler(0, 90, 0) * (0, 0, 1) == (1, 0, 0)    yaw +90°: forward turns to the right
//   Euler(90, 0, 0) * (0, 0, 1) == (0, -1, 0)   pitch +90°: forward turns down
//   Euler(0, 0, 90) * (1, 0, 0) == (0, 1, 0)    roll +90°: right turns up
// Euler angles are applied Z first, then X, then Y: Euler(x, y, z) = AngleAxis(y, Y) * AngleAxis(x, X)
// * AngleAxis(z, Z). glm's own Euler constructor uses another order: do not use it.
//
// glm::quat's constructor takes (w, x, y, z); Quat::Identity avoids spelling it out.
namespace Quat {

inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

[[nodiscard]] Quaternion Euler(float x, float y, float z);
[[nodiscard]] Quaternion Euler(Vector3 degrees);
[[nodiscard]] Vector3 EulerAngles(Quaternion rotation);  // each in [0, 360); Euler(EulerAngles(q)) == ±q
[[nodiscard]] Quaternion AngleAxis(float degrees, Vector3 axis);  // identity for a zero axis
// The shortest rotation turning `from` onto `to`; identity when either is zero.
[[nodiscard]] Quaternion FromToRotation(Vector3 from, Vector3 to);
// The rotation that turns +Z onto `forward` and +Y as near `up` as it can; identity for a zero forward.
[[nodiscard]] Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::Up);
[[nodiscard]] Quaternion Nlerp(Quaternion a, Quaternion b, float t);  // normalised linear, shortest arc, t clamped
[[nodiscard]] Quaternion Slerp(Quaternion a, Quaternion b, float t);  // spherical, shortest arc, t clamped
[[nodiscard]] Quaternion Inverse(Quaternion rotation);
[[nodiscard]] Vector3 RotateVector(Quaternion rotation, Vector3 v);  // rotation * v

}  // namespace Quat
