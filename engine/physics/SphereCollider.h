#pragma once
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"

// A sphere in its object's frame; the radius follows the object's largest scale.
class SphereCollider : public Collider {
public:
    [[nodiscard]] float GetRadius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    [[nodiscard]] engine::detail::Shape GetWorldShape() const override;

private:
    float m_radius = 0.5f;
};
