/*
 * Finds the screen area a mask covers by projecting its rectangle's world corners through the
 * given camera and taking their bounds.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

Rect RectMask2D::GetScreenRect(const Camera* camera) const
{
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return Rect{};
    }
    const auto corners = rect->GetWorldCorners();
    // Starting from a real corner keeps the screen origin out of the bounds.
    Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // For a rotated mask this upright box is larger than the rectangle itself.
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}
