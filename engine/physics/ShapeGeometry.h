#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"

#include <optional>
#include <variant>

// World-space collision shapes and the queries the physics layer runs on them: ray casts, contacts
// and bounds. Pure geometry, no scene objects.
namespace engine::detail {

struct BoxShape {
    Vector3 center{0.f};
    Quaternion rotation = Quat::Identity;
    Vector3 halfExtents{0.5f};
};

struct SphereShape {
    Vector3 center{0.f};
    float radius = 0.5f;
};

// The points within `radius` of the segment a-b.
struct CapsuleShape {
    Vector3 a{0.f};
    Vector3 b{0.f};
    float radius = 0.5f;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape>;

struct ShapeHit {
    float distance = 0.f;
    Vector3 point{0.f};
    Vector3 normal{0.f};  // outward at the point
};

// How two shapes overlap: moving the first by normal * depth separates them.
struct ShapeContact {
    Vector3 normal{0.f, 1.f, 0.f};
    float depth = 0.f;
    Vector3 point{0.f};  // on the second shape's surface
};

// The first surface crossing along the ray within maxDistance; none when the origin is inside the
// shape (a ray cast out of a collider does not hit it). `unitDirection` must be normalised.
[[nodiscard]] std::optional<ShapeHit> RaycastShape(const Shape& shape, const Vector3& origin,
                                                   const Vector3& unitDirection, float maxDistance);

// None when the shapes are apart; touching counts as apart.
[[nodiscard]] std::optional<ShapeContact> ContactBetween(const Shape& first, const Shape& second);

[[nodiscard]] Bounds BoundsOf(const Shape& shape);

}  // namespace engine::detail
