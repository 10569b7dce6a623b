#include "engine/render/detail/BoundsMath.h"

#include <cmath>

namespace engine::detail {

Bounds TransformBounds(const Bounds& bounds, const glm::mat4& matrix)
{
    const glm::vec3 center(matrix * glm::vec4(bounds.center, 1.f));
    glm::vec3 extents(0.f);
    for (int axis = 0; axis < 3; ++axis) {
        for (int column = 0; column < 3; ++column) {
            extents[axis] += std::abs(matrix[column][axis]) * bounds.extents[column];
        }
    }
    return Bounds{center, extents};
}

Bounds BoundsOfPoints(std::span<const glm::vec3> points)
{
    if (points.empty()) {
        return Bounds{};
    }
    glm::vec3 low = points.front();
    glm::vec3 high = low;
    for (const glm::vec3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return Bounds{(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace engine::detail
