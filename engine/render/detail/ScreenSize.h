#pragma once
#include "engine/math/MathTypes.h"

namespace engine::detail {

// The logical screen in pixels (Screen's), known with rendering off, so cameras convert points
// headless exactly as they draw.
Vector2Int LogicalScreenSize();

}  // namespace engine::detail
