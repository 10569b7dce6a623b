#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Collider;
class RigidBody;

// Marks a rigid body of the dancer (her main body and each ragdoll part) and switches it between
// posed (kinematic, collider off) and falling (dynamic, collider on). It starts posed.
class RigidBodyFlag : public Component {
public:
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void SetRigidbodyEnabled(bool enabled);
    void SetOnGround() { m_isOnGround = true; }
    void ResetOnGround() { m_isOnGround = false; }

    [[nodiscard]] RigidBody* Rigidbody() const { return m_rigidbody.Get(); }
    [[nodiscard]] Collider* GetCollider() const { return m_collider.Get(); }
    [[nodiscard]] bool OnGround() const { return m_isOnGround; }

private:
    Handle<RigidBody> m_rigidbody;
    bool m_isOnGround = false;
    Handle<Collider> m_collider;
};
