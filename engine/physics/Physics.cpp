/*
 * Forwards static ray casts to the running engine's PhysicsSystem; Raycast takes the front of the
 * sorted list and leaves hit untouched on a miss.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    return PhysicsSystem::Get().Raycast(ray, maxDistance, layerMask);
}
