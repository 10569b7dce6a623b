/*
 * Ties a collider to the physics system: it registers on waking and has its contacts ended on
 * being disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

RigidBody* Collider::GetAttachedRigidBody() const { return GetGameObject().GetComponentInParent<RigidBody>(true); }

Bounds Collider::GetBounds() const { return engine::detail::BoundsOf(GetWorldShape()); }

void Collider::Awake() { PhysicsSystem::Get().Register(*this); }

void Collider::OnDisable()
{
    // With no physics system present there is nothing to end.
    if (PhysicsSystem* physics = Engine::Current().GetSystem<PhysicsSystem>())
        physics->EndContactsOf(*this);
}
