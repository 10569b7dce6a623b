#pragma once
#include "engine/math/Bounds.h"

#include <optional>

class Camera;
class GameObject;
class Transform;

// Frames a thumbnail camera on everything it shows: the figures hang on a mount under the camera,
// and the mount is moved so that the bounds of every figure fill the view with a margin. The camera
// keeps its direction, so the figures are seen from the side the level chose, only nearer or
// farther and centred.
class ThumbnailFraming {
public:
    static constexpr float Margin = 1.1f;  // the bounds fill the view less this share

    // The world bounds of what draws under `root` (active, enabled renderers); none when nothing does.
    [[nodiscard]] static std::optional<Bounds> BoundsOf(GameObject& root);
    // Moves `mount` so that `bounds` fits the view of `camera` drawn at `aspect` (width / height).
    static void Frame(const Camera& camera, float aspect, Transform& mount, const Bounds& bounds, float margin = Margin);
};
