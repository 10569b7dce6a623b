/*
 * Makes the joint known to the physics system on waking.
 */
#include "engine/physics/LinkJoint.h"

#include "engine/physics/PhysicsSystem.h"

void LinkJoint::Awake() { PhysicsSystem::Get().Register(*this); }
