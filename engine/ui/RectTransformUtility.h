#pragma once
#include "engine/math/MathTypes.h"

class RectTransform;

// Conversions between screen points and interface rectangles. Screen-space canvases put their
// elements at world positions equal to screen pixels.
class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in the rectangle's local space (pixels
    // from its pivot); false when the plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Vector3& worldPoint);
};
