#pragma once
#include "engine/math/MathTypes.h"

// Vector3 helpers. Every helper is safe on zero vectors: it answers zero rather than NaN.
namespace Vec3 {

inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};

[[nodiscard]] float Dot(Vector3 a, Vector3 b);
[[nodiscard]] Vector3 Cross(Vector3 a, Vector3 b);
[[nodiscard]] float Magnitude(Vector3 v);
[[nodiscard]] float SqrMagnitude(Vector3 v);
[[nodiscard]] Vector3 Normalized(Vector3 v);  // a vector shorter than 1e-5 stays zero
[[nodiscard]] float Distance(Vector3 a, Vector3 b);
[[nodiscard]] Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
[[nodiscard]] Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
[[nodiscard]] float Angle(Vector3 from, Vector3 to);
// Angle in degrees, positive when from -> to turns the way a positive rotation about `axis` does.
[[nodiscard]] float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
[[nodiscard]] Vector3 Project(Vector3 v, Vector3 onNormal);  // zero for a zero normal
[[nodiscard]] Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);

}  // namespace Vec3
