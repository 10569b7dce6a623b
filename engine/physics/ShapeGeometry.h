#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <variant>

// World-space collision shapes and the queries the physics layer runs on them: ray casts, contacts
// and bounds. Pure geometry, no scene objects.
namespace engine::detail {

struct BoxShape {
    glm::vec3 center{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 halfExtents{0.5f};
};

struct SphereShape {
    glm::vec3 center{0.f};
    float radius = 0.5f;
};

// The points within `radius` of the segment a-b.
struct CapsuleShape {
    glm::vec3 a{0.f};
    glm::vec3 b{0.f};
    float radius = 0.5f;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape>;

struct ShapeHit {
    float distance = 0.f;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};  // outward at the point
};

// How two shapes overlap: moving the first by normal * depth separates them.
struct ShapeContact {
    glm::vec3 normal{0.f, 1.f, 0.f};
    float depth = 0.f;
    glm::vec3 point{0.f};  // on the second shape's surface
};

struct ShapeBounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};
};

// The first surface crossing along the ray within maxDistance; none when the origin is inside the
// shape (a ray cast out of a collider does not hit it). `unitDirection` must be normalised.
[[nodiscard]] std::optional<ShapeHit> RaycastShape(const Shape& shape, const glm::vec3& origin,
                                                   const glm::vec3& unitDirection, float maxDistance);

// None when the shapes are apart; touching counts as apart.
[[nodiscard]] std::optional<ShapeContact> ContactBetween(const Shape& first, const Shape& second);

[[nodiscard]] ShapeBounds BoundsOf(const Shape& shape);

}  // namespace engine::detail
