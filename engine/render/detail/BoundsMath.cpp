/*
 * Computes axis-aligned boxes, either around a transformed box or around a set of points.
 */
#include "engine/render/detail/BoundsMath.h"

#include <cmath>

namespace engine::detail {

Bounds TransformBounds(const Bounds& bounds, const glm::mat4& matrix)
{
    const glm::vec3 center(matrix * glm::vec4(bounds.center, 1.f));
    glm::vec3 extents(0.f);
    // Absolute values add up the reach of each rotated axis, so no corners need transforming. A
    // quarter turn about z takes extents (1, 2, 3) to (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) {
        for (int column = 0; column < 3; ++column) {
            extents[axis] += std::abs(matrix[column][axis]) * bounds.extents[column];
        }
    }
    // Bounds is built from a full size, hence the doubled half-extents.
    return Bounds(center, extents * 2.f);
}

Bounds BoundsOfPoints(std::span<const glm::vec3> points)
{
    if (points.empty()) {
        return Bounds();
    }
    // Starting from the first point, not the origin, keeps the origin out of the box unless the
    // points surround it.
    Bounds bounds(points.front(), glm::vec3(0.f));
    for (const glm::vec3& p : points) {
        bounds.Encapsulate(p);
    }
    return bounds;
}

}  // namespace engine::detail
