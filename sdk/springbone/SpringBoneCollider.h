#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

// A sphere on a skeleton object that spring chains stay out of: its centre is `offset` in the
// object's space, its radius is scaled by the object's largest world scale.
class SpringBoneCollider : public Component {
public:
    void SetOffset(const Vector3& offset) { m_offset = offset; }
    [[nodiscard]] const Vector3& GetOffset() const { return m_offset; }
    void SetRadius(float radius) { m_radius = radius; }
    [[nodiscard]] float GetRadius() const { return m_radius; }

    [[nodiscard]] Vector3 WorldCenter() const;
    [[nodiscard]] float WorldRadius() const;

    // `point` moved out of the sphere grown by `margin`, or unchanged when it is outside already.
    [[nodiscard]] Vector3 PushOut(const Vector3& point, float margin) const;

private:
    Vector3 m_offset{0.f};
    float m_radius = 0.05f;
};
