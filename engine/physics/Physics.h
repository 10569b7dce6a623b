#pragma once
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

// Ray casts against every enabled collider on an active object, triggers included.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance (along the normalised direction) on the layers of layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first; equally near hits in collider creation order.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                                            int layerMask = DefaultRaycastLayers);
};
