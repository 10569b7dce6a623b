/*
 * Copies a Color into a glm vector, channels in r, g, b, a order.
 */
#pragma once
#include "engine/math/Color.h"

#include <glm/glm.hpp>

namespace engine::detail {

inline glm::vec4 ToVec4(const Color& color) { return glm::vec4(color.r, color.g, color.b, color.a); }

}  // namespace engine::detail
