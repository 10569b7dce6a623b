#pragma once
#include "engine/input/RaycastResult.h"

#include <glm/vec2.hpp>

#include <vector>

// Finds world objects under a screen point (a camera casting into the colliders it sees). The
// event system asks raycasters of higher depth first, and only when no interface element was hit.
class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    [[nodiscard]] virtual float RaycastDepth() const = 0;
    // Appends the hits, nearest first.
    virtual void RaycastWorld(glm::vec2 screenPosition, std::vector<RaycastResult>& hits) = 0;
};
