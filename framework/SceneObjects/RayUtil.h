#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"

class Camera;
class Collider;
struct RaycastHit;

namespace Nuvo::Core {

// Rays from a camera and casts of them against the physics scene. The mask defaults to every layer
// but "Ignore Raycast", the distance to no limit.
namespace RayUtil {

inline constexpr int DefaultLayerMask = Physics::DefaultRaycastLayers;
inline constexpr float NoLimit = Physics::Infinity;

[[nodiscard]] Ray GetRayByScreenPos(const Camera& camera, const Vector3& screenPos);
[[nodiscard]] Ray GetRayByViewPort(const Camera& camera, const Vector3& viewPort);
// From the camera's position towards the point; the direction is not normalised.
[[nodiscard]] Ray GetRayByWorldPos(const Camera& camera, const Vector3& worldPos);

bool RaycastByScreenPos(const Camera& camera, const Vector3& screenPos, RaycastHit& hit, float maxDistance = NoLimit,
                        int layerMask = DefaultLayerMask);
[[nodiscard]] Collider* RaycastByScreenPos(const Camera& camera, const Vector3& screenPos, float maxDistance = NoLimit,
                                           int layerMask = DefaultLayerMask);
bool RaycastByViewPort(const Camera& camera, const Vector3& viewPort, RaycastHit& hit, float maxDistance,
                       int layerMask = DefaultLayerMask);
[[nodiscard]] Collider* RaycastByViewPort(const Camera& camera, const Vector3& viewPort, float maxDistance = NoLimit,
                                          int layerMask = DefaultLayerMask);
bool RaycastByWorldPos(const Camera& camera, const Vector3& worldPos, RaycastHit& hit, float maxDistance = NoLimit,
                       int layerMask = DefaultLayerMask);
[[nodiscard]] Collider* RaycastByWorldPos(const Camera& camera, const Vector3& worldPos, float maxDistance = NoLimit,
                                          int layerMask = DefaultLayerMask);
// The collider the ray hits first, or null.
[[nodiscard]] Collider* Raycast(const Ray& ray, float maxDistance, int layerMask = DefaultLayerMask);

// The point of the ray whose x (y, z) is the given value. A ray parallel to that plane has no such
// point: callers pass rays that cross it.
[[nodiscard]] Vector3 GetWorldPosByX(const Ray& ray, float worldPosX);
[[nodiscard]] Vector3 GetWorldPosByY(const Ray& ray, float worldPosY);
[[nodiscard]] Vector3 GetWorldPosByZ(const Ray& ray, float worldPosZ);
[[nodiscard]] Vector3 GetWorldPosByX(const Camera& camera, const Vector3& screenPos, float worldPosX);
[[nodiscard]] Vector3 GetWorldPosByY(const Camera& camera, const Vector3& screenPos, float worldPosY);
[[nodiscard]] Vector3 GetWorldPosByZ(const Camera& camera, const Vector3& screenPos, float worldPosZ);

}  // namespace RayUtil
}  // namespace Nuvo::Core
