/*
 * Offers what a camera sees of the colliders to the event system as pointer hits. Enabling
 * registers the component and disabling removes it; in between, each query turns the screen point
 * into a camera ray and appends one result per physics hit.
 */
#include "engine/input/WorldPointerRaycaster.h"

#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

float WorldPointerRaycaster::RaycastDepth() const
{
    const auto* camera = GetComponent<Camera>();
    return camera != nullptr ? camera->GetDepth() : 0.f;
}

void WorldPointerRaycaster::RaycastWorld(glm::vec2 screenPosition, std::vector<RaycastResult>& hits)
{
    const auto* camera = GetComponent<Camera>();
    // Without an active camera whose pixel rectangle contains the point, hits is left as it was.
    if (camera == nullptr || !camera->IsActiveAndEnabled() || !camera->GetPixelRect().Contains(screenPosition)) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    // The cast is limited to the far clip distance and the camera's culling mask. Results keep the
    // order of Physics::RaycastAll, on which the nearest-first rule depends.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, camera->GetFarClipPlane(), camera->GetCullingMask())) {
        RaycastResult result;
        result.gameObject = &hit.collider->GetGameObject();
        result.screenPosition = screenPosition;
        result.worldPosition = hit.point;
        result.distance = hit.distance;
        hits.push_back(result);
    }
}

void WorldPointerRaycaster::OnEnable() { EventSystem::Current().AddWorldRaycaster(*this, *this); }

void WorldPointerRaycaster::OnDisable() { EventSystem::Current().RemoveWorldRaycaster(*this); }
