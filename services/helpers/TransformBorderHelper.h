#pragma once
#include "engine/math/Bounds.h"

class Transform;

// Bounds of an object's mesh for the development screenshot tool.
class TransformBorderHelper {
public:
    // The mesh renderer's world bounds with the extents divided by the parents' scales; a box
    // collider with that centre and size is added to the object. Empty bounds without a renderer.
    static Bounds CalculateScreenShootRect(Transform& transform);
};
