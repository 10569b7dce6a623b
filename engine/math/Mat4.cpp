/*
 * Builds transform matrices and applies them to points and directions, where the fourth component
 * decides whether translation counts.
 */
#include "engine/math/Mat4.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Mat4 {

Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // glm::translate and glm::scale multiply on the right, so the product is T * R * S.
    return glm::scale(glm::translate(Identity, position) * glm::mat4_cast(rotation), scale);
}

Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point)
{
    const Vector4 result = m * Vector4(point, 1.0f);
    return result.w != 0.0f ? Vector3(result) / result.w : Vector3(result);
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point)
{
    return Vector3(m * Vector4(point, 1.0f));
}

Vector3 MultiplyVector(const Matrix4x4& m, Vector3 direction)
{
    // A w of 0 cancels the translation column; the result is not normalised.
    return Vector3(m * Vector4(direction, 0.0f));
}

Matrix4x4 Inverse(const Matrix4x4& m) { return glm::inverse(m); }

}  // namespace Mat4
