#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class RenderDevice;
class RenderTexture;

namespace engine::detail {

// Binds `target` for drawing with its viewport (in target pixels) and clears what is asked inside
// that viewport only. False, logged by the target, when it cannot be created.
bool BeginTargetPass(RenderDevice& device, RenderTexture& target, const Rect& viewport, bool clearColor, bool clearDepth,
                     const Color& background);

}  // namespace engine::detail
