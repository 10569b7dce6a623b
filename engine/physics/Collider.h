#pragma once
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Component.h"

class RigidBody;

// A collision shape on a scene object. Without a rigid body on it or above it, a collider is static
// scenery; under a dynamic body it moves with that body. A trigger reports overlaps and stops nothing.
class Collider : public Component {
public:
    // The shape's centre in the object's own frame.
    [[nodiscard]] const Vector3& GetCenter() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    [[nodiscard]] bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

    // The nearest rigid body on this object or an ancestor; null for scenery.
    [[nodiscard]] RigidBody* GetAttachedRigidBody() const;
    // The world-space axis-aligned box around the shape.
    [[nodiscard]] Bounds GetBounds() const;
    [[nodiscard]] virtual engine::detail::Shape GetWorldShape() const = 0;

    void Awake() override;
    void OnDisable() override;  // disabled, deactivated or destroyed: its contacts end now

private:
    Vector3 m_center{0.f};
    bool m_isTrigger = false;
};
