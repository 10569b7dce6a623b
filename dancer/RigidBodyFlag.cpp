/*
 * Keeps a ground-contact flag up to date from collision callbacks and switches the body and its
 * collider together. Awake fills both handles, and SetRigidbodyEnabled has no effect on a part
 * whose handle is still empty.
 */
#include "dancer/RigidBodyFlag.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace {
bool IsGround(const Collision& collision) { return Layers::LayerToName(collision.GetGameObject().GetLayer()) == "Ground"; }
}  // namespace

void RigidBodyFlag::Awake()
{
    ResetOnGround();
    m_rigidbody = GetComponent<RigidBody>();
    m_collider = GetComponent<Collider>();
    // Must follow the two lookups, since the switch works through their handles.
    SetRigidbodyEnabled(false);
}

void RigidBodyFlag::OnCollisionEnter(const Collision& collision)
{
    if (IsGround(collision)) {
        SetOnGround();
    }
}

void RigidBodyFlag::OnCollisionExit(const Collision& collision)
{
    if (IsGround(collision)) {
        ResetOnGround();
    }
}

void RigidBodyFlag::SetRigidbodyEnabled(bool enabled)
{
    // Kinematic is the inverse of enabled: true gives kinematic false with the collider on.
    if (RigidBody* body = m_rigidbody.Get()) {
        body->SetKinematic(!enabled);
    }
    if (Collider* collider = m_collider.Get()) {
        collider->SetEnabled(enabled);
    }
}
