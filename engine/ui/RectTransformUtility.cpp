/*
 * Maps between screen points and rectangles by casting a ray and meeting it with the rectangle's
 * plane in local space. The containment test builds on that conversion, and a null camera makes
 * world x and y count as screen pixels throughout.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint)
{
    if (camera != nullptr) {
        return camera->ScreenPointToRay(screenPoint);
    }
    // Without a camera the ray starts one unit before the z = 0 plane and runs straight along +z,
    // so x and y stay the screen point.
    return Ray{Vector3(screenPoint, -1.f), Vector3(0.f, 0.f, 1.f)};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    // The ray through the point, met with the rectangle's plane (local z = 0).
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Matrix4x4 toLocal = rect.GetWorldToLocalMatrix();
    // The w of 1 applies the matrix's translation to the origin; the w of 0 keeps it out of the
    // direction.
    const Vector3 origin(toLocal * Vector4(ray.origin, 1.f));
    const Vector3 direction(toLocal * Vector4(ray.direction, 0.f));
    // A ray parallel to the plane would divide by almost zero below; localPoint is left unwritten.
    if (std::abs(direction.z) < 1e-6f) {
        return false;
    }
    const Vector3 hit = origin + direction * (-origin.z / direction.z);
    localPoint = Vector2(hit);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    // The order matters: local is read only after the conversion has succeeded and filled it.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint)
{
    return camera != nullptr ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}
