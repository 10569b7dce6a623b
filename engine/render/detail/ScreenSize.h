#pragma once
#include "engine/math/MathTypes.h"

namespace engine::detail {

// The logical screen in pixels: the render device's, else the running engine's configuration,
// else the 720 x 1280 design size. Known with rendering off, so cameras convert points headless.
Vector2Int LogicalScreenSize();

}  // namespace engine::detail
