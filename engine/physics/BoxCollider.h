#pragma once
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"

// An oriented box in its object's frame: it turns and scales with the object.
class BoxCollider : public Collider {
public:
    [[nodiscard]] const Vector3& GetSize() const { return m_size; }
    void SetSize(const Vector3& size) { m_size = size; }

    [[nodiscard]] engine::detail::Shape GetWorldShape() const override;

private:
    Vector3 m_size{1.f};
};
