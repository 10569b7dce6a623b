#pragma once
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Camera;

// Clips the elements below it to its own rectangle (axis-aligned on the screen), for drawing and
// for pointers alike.
class RectMask2D final : public Component {
public:
    // The rectangle on the screen, seen through `camera` (none for overlays); empty when the
    // object has no rect transform.
    [[nodiscard]] Rect GetScreenRect(const Camera* camera) const;
};
