#pragma once
#include "engine/input/RaycastResult.h"
#include "engine/math/MathTypes.h"

#include <vector>

namespace engine::detail {

// Appends the interface elements under a screen point, topmost first: active, enabled graphics
// that are ray-cast targets, inside their rectangle and their masks, under canvas groups that
// all block ray casts.
void RaycastUi(Vector2 screenPoint, std::vector<RaycastResult>& hits);

}  // namespace engine::detail
