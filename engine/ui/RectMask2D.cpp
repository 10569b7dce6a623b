#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

Rect RectMask2D::GetScreenRect() const
{
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return Rect{};
    }
    const auto corners = rect->GetWorldCorners();
    Vector2 low(corners[0]);
    Vector2 high(corners[0]);
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}
