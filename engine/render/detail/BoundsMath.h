#pragma once
#include "engine/math/Bounds.h"

#include <span>

namespace engine::detail {

// The axis-aligned box around `bounds` after `matrix`.
Bounds TransformBounds(const Bounds& bounds, const glm::mat4& matrix);
// The axis-aligned box around the points; empty points give a zero box at the origin.
Bounds BoundsOfPoints(std::span<const glm::vec3> points);

}  // namespace engine::detail
