/*
 * Finds an object's screen point by one of two routes: a rectangle's centre through its canvas's
 * event camera, or a world position through the main camera. Only the second route can end without
 * a result.
 */
#include "engine/input/ScreenPointOf.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

std::optional<Vector2> ScreenPointOf(const GameObject& object)
{
    if (const RectTransform* rect = object.GetRectTransform()) {
        Canvas* canvas = object.GetComponentInParent<Canvas>(true);
        const Camera* camera = canvas != nullptr ? canvas->GetEventCamera() : nullptr;
        return RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint(Vector3(rect->GetRect().Center(), 0.f)));
    }
    const Camera* main = Camera::Main();
    if (main == nullptr) {
        return std::nullopt;
    }
    const Vector3 screen = main->WorldToScreenPoint(object.GetTransform().GetPosition());
    // z is read as the depth in front of the camera; at zero or less, x and y are discarded.
    if (screen.z <= 0.f) {
        return std::nullopt;
    }
    return Vector2(screen);
}
