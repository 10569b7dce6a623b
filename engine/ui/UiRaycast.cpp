/*
 * Tests a screen point against the elements from CollectUiElements and appends a hit for each one
 * that passes, keeping what hits already holds. The flag and clip tests come before the conversion
 * into local space.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiElements.h"

namespace engine::detail {

void RaycastUi(Vector2 screenPoint, std::vector<RaycastResult>& hits)
{
    const auto elements = CollectUiElements();
    // Walked backwards, so the element collected last is reported first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Graphic& graphic = *it->graphic;
        const RectTransform* rect = graphic.GetRectTransform();
        if (!graphic.IsRaycastTarget() || !it->blocksRaycasts || rect == nullptr) {
            continue;
        }
        // The clip is compared in screen coordinates, the rectangle below in local ones.
        if (it->clip && !it->clip->Contains(screenPoint)) {
            continue;
        }
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, it->camera, local) ||
            !rect->GetRect().Contains(local)) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = &graphic.GetGameObject();
        hit.screenPosition = screenPoint;
        hit.worldPosition = rect->TransformPoint(Vector3(local, 0.f));
        hit.isUi = true;
        hits.push_back(hit);
    }
}

}  // namespace engine::detail
