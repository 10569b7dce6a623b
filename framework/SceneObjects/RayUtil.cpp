/*
 * Builds rays from a camera, casts them against the physics scene and finds where a ray reaches a
 * given coordinate. The camera overloads first turn their screen, viewport or world position into
 * a ray, then share the same cast or plane calculation. Casts come in two forms: one fills the
 * caller's RaycastHit and returns whether something was hit, the other returns just the collider
 * through HitCollider.
 */
#include "framework/SceneObjects/RayUtil.h"

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Nuvo::Core::RayUtil {
namespace {
// The hit record stays local, so callers that need more than the collider use the overloads taking
// a RaycastHit.
Collider* HitCollider(const Ray& ray, float maxDistance, int layerMask)
{
    RaycastHit hit;
    return Physics::Raycast(ray, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

// origin + direction * (value - origin[axis]) / direction[axis]
Vector3 PointAt(const Ray& ray, int axis, float value)
{
    // The quotient counts direction lengths, so the direction need not be normalised. From origin
    // (0, 10, 0) along (1, -2, 0), y = 0 gives (0 - 10) / -2 = 5 and the point (5, 0, 0). A
    // negative quotient gives a point behind the origin; a zero direction component on the axis
    // gives no finite quotient.
    return ray.origin + ray.direction * ((value - ray.origin[axis]) / ray.direction[axis]);
}
}  // namespace

Ray GetRayByScreenPos(const Camera& camera, const Vector3& screenPos) { return camera.ScreenPointToRay(Vector2(screenPos)); }

Ray GetRayByViewPort(const Camera& camera, const Vector3& viewPort) { return camera.ViewportPointToRay(Vector2(viewPort)); }

Ray GetRayByWorldPos(const Camera& camera, const Vector3& worldPos)
{
    const Vector3 origin = camera.GetTransform().GetPosition();
    // The direction spans the whole way to the point, so origin + direction is worldPos itself. A
    // point at the camera's own position gives a zero direction.
    return Ray{origin, worldPos - origin};
}

bool RaycastByScreenPos(const Camera& camera, const Vector3& screenPos, RaycastHit& hit, float maxDistance, int layerMask)
{
    return Physics::Raycast(GetRayByScreenPos(camera, screenPos), hit, maxDistance, layerMask);
}

Collider* RaycastByScreenPos(const Camera& camera, const Vector3& screenPos, float maxDistance, int layerMask)
{
    return HitCollider(GetRayByScreenPos(camera, screenPos), maxDistance, layerMask);
}

bool RaycastByViewPort(const Camera& camera, const Vector3& viewPort, RaycastHit& hit, float maxDistance, int layerMask)
{
    return Physics::Raycast(GetRayByViewPort(camera, viewPort), hit, maxDistance, layerMask);
}

Collider* RaycastByViewPort(const Camera& camera, const Vector3& viewPort, float maxDistance, int layerMask)
{
    return HitCollider(GetRayByViewPort(camera, viewPort), maxDistance, layerMask);
}

bool RaycastByWorldPos(const Camera& camera, const Vector3& worldPos, RaycastHit& hit, float maxDistance, int layerMask)
{
    return Physics::Raycast(GetRayByWorldPos(camera, worldPos), hit, maxDistance, layerMask);
}

Collider* RaycastByWorldPos(const Camera& camera, const Vector3& worldPos, float maxDistance, int layerMask)
{
    return HitCollider(GetRayByWorldPos(camera, worldPos), maxDistance, layerMask);
}

Collider* Raycast(const Ray& ray, float maxDistance, int layerMask) { return HitCollider(ray, maxDistance, layerMask); }

Vector3 GetWorldPosByX(const Ray& ray, float worldPosX) { return PointAt(ray, 0, worldPosX); }
Vector3 GetWorldPosByY(const Ray& ray, float worldPosY) { return PointAt(ray, 1, worldPosY); }
Vector3 GetWorldPosByZ(const Ray& ray, float worldPosZ) { return PointAt(ray, 2, worldPosZ); }

// The screen position picks the ray, and the result is where that ray meets the plane of constant
// x; no physics cast takes part, so colliders in between do not matter.
Vector3 GetWorldPosByX(const Camera& camera, const Vector3& screenPos, float worldPosX)
{
    return GetWorldPosByX(GetRayByScreenPos(camera, screenPos), worldPosX);
}

Vector3 GetWorldPosByY(const Camera& camera, const Vector3& screenPos, float worldPosY)
{
    return GetWorldPosByY(GetRayByScreenPos(camera, screenPos), worldPosY);
}

Vector3 GetWorldPosByZ(const Camera& camera, const Vector3& screenPos, float worldPosZ)
{
    return GetWorldPosByZ(GetRayByScreenPos(camera, screenPos), worldPosZ);
}

}  // namespace Nuvo::Core::RayUtil
