/*
 * One function merges the world boxes of the drawing renderers, the other moves a mount so that
 * such a box is centred and fits the view. The fitting is done in camera space and only the mount
 * moves. The box describes the position before the move, so it must be measured again before
 * framing again.
 */
#include "dancer/ThumbnailFraming.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

std::optional<Bounds> ThumbnailFraming::BoundsOf(GameObject& root)
{
    std::optional<Bounds> total;
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) {
            continue;
        }
        const Bounds bounds = renderer->GetBounds();
        // The first box is copied, because growing a default box would pull its own position into
        // the result.
        if (!total) {
            total = bounds;
        } else {
            total->Encapsulate(bounds);
        }
    }
    return total;
}

void ThumbnailFraming::Frame(const Camera& camera, float aspect, Transform& mount, const Bounds& bounds, float margin)
{
    const Transform& eye = camera.GetTransform();
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    // The box's corners in the camera's own space, where it looks along +z.
    std::array<Vector3, 8> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Bits 0, 1 and 2 of i pick max or min for x, y and z: i = 5 gives max.x, min.y, max.z.
        const Vector3 corner{(i & 1u) != 0 ? max.x : min.x, (i & 2u) != 0 ? max.y : min.y, (i & 4u) != 0 ? max.z : min.z};
        corners[i] = eye.InverseTransformPoint(corner);
    }
    Vector3 low = corners[0];
    Vector3 high = corners[0];
    for (const Vector3& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    const Vector2 centre{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
    // Half the view's height at depth 1, shrunk by the margin: 60 degrees and 1.1 give 0.577 /
    // 1.1, about 0.525.
    const float halfHeight = std::tan(glm::radians(camera.GetFieldOfView() * 0.5f)) / margin;
    const float halfWidth = halfHeight * aspect;
    // The smallest push along the view that brings every corner inside both edges of the view.
    float push = camera.GetNearClipPlane() - low.z;
    for (const Vector3& c : corners) {
        // The depth at which this corner touches the nearer limit: an offset of 1 with a half size
        // of 0.5 needs depth 2, so a corner at 1.5 asks for a push of 0.5. A negative push brings
        // the figures closer.
        const float needed = std::max(std::abs(c.x - centre.x) / halfWidth, std::abs(c.y - centre.y) / halfHeight);
        push = std::max(push, needed - c.z);
    }
    const Vector3 move = eye.TransformDirection(Vector3(-centre.x, -centre.y, push));
    mount.SetPosition(mount.GetPosition() + move);
}
