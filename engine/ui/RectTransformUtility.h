#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

class Camera;
class RectTransform;

// Conversions between screen points and interface rectangles. The camera is the one that shows
// the points: none for overlay canvases, whose world positions are screen pixels (the canvas's
// GetEventCamera gives the right one).
class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in the rectangle's local space (pixels
    // from its pivot); false when the plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                           const Camera* camera = nullptr);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    [[nodiscard]] static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
};
