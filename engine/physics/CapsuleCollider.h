/*
 * Holds a capsule's unscaled size and axis, from which the world shape is worked out on request.
 */
#pragma once
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"

// The values serve as vector component indices when the world shape is computed, so they must stay
// 0, 1 and 2.
enum class ECapsuleDirection { X = 0, Y = 1, Z = 2 };

// A capsule along one local axis: `height` is its whole length, end caps included.
class CapsuleCollider : public Collider {
public:
    [[nodiscard]] float GetRadius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    [[nodiscard]] float GetHeight() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    [[nodiscard]] ECapsuleDirection GetDirection() const { return m_direction; }
    void SetDirection(ECapsuleDirection direction) { m_direction = direction; }

    [[nodiscard]] engine::detail::Shape GetWorldShape() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.f;
    ECapsuleDirection m_direction = ECapsuleDirection::Y;
};
