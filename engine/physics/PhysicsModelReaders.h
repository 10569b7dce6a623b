#pragma once

namespace engine::detail {
// Lets model files name RigidBody, BoxCollider, SphereCollider, CapsuleCollider and LinkJoint
// with their fields. Safe to call again: it registers only what is missing.
void RegisterPhysicsModelReaders();
}  // namespace engine::detail
