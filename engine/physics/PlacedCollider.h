#pragma once
#include "engine/math/Bounds.h"
#include "engine/physics/ShapeGeometry.h"

class Collider;
class RigidBody;

namespace engine::detail {

// A collider in play this step, with its world shape.
struct PlacedCollider {
    Collider* collider = nullptr;
    Shape shape;
    Bounds bounds;
    RigidBody* body = nullptr;  // the attached body when it is active and enabled
};

}  // namespace engine::detail
