#pragma once
#include "engine/math/MathTypes.h"

// Matrix4x4 helpers. Matrices are column-major (element (row r, column c) is m[c][r]) and act on
// column vectors: TRS(p, q, s) * v scales, then rotates, then translates.
namespace Mat4 {

inline const Matrix4x4 Identity{1.0f};

[[nodiscard]] Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
// The full projective transform of a point; the divide by w is skipped when w is 0.
[[nodiscard]] Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point);
// An affine transform of a point: the bottom row is taken as (0, 0, 0, 1).
[[nodiscard]] Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point);
// A direction: rotation and scale only, no translation.
[[nodiscard]] Vector3 MultiplyVector(const Matrix4x4& m, Vector3 direction);
[[nodiscard]] Matrix4x4 Inverse(const Matrix4x4& m);

}  // namespace Mat4
