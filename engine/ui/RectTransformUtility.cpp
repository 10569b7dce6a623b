#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint)
{
    // A ray into the screen through the point, met with the rectangle's plane (local z = 0).
    const Matrix4x4 toLocal = rect.GetWorldToLocalMatrix();
    const Vector3 origin(toLocal * Vector4(screenPoint, -1.f, 1.f));
    const Vector3 direction(toLocal * Vector4(0.f, 0.f, 1.f, 0.f));
    if (std::abs(direction.z) < 1e-6f) {
        return false;
    }
    const float t = -origin.z / direction.z;
    const Vector3 hit = origin + direction * t;
    localPoint = Vector2(hit);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint); }
