#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/LinkJointSolver.h"
#include "engine/physics/PlacedCollider.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

class Collider;
class LinkJoint;
class RigidBody;

// The light physics of one engine, stepped in its fixed steps: dynamic bodies fall under gravity and
// stop on scenery (colliders without a dynamic body), then collision and trigger callbacks are raised.
// Bodies held by link joints move as ragdolls; dynamic bodies do not push each other. Everything runs in creation order, with no randomness.
class PhysicsSystem : public EngineSystem {
public:
    static constexpr Vector3 Gravity{0.f, -9.81f, 0.f};
    static constexpr float Friction = 0.6f;        // share of the stopped normal speed taken off the sliding speed
    static constexpr float ContactSlop = 0.005f;   // resting bodies keep this much overlap, so contacts persist
    static constexpr int ContactIterations = 4;

    static PhysicsSystem& Get();  // the running engine's

    void Register(Collider& collider);
    void Register(RigidBody& body);
    void Register(LinkJoint& joint);
    void EndContactsOf(const Collider& collider);  // raises the exits of its pairs now

    // Every collider the ray crosses within maxDistance on the layers of layerMask, nearest first.
    [[nodiscard]] std::vector<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask);

    void OnFixedStep(float dt) override;

private:
    using PlacedCollider = engine::detail::PlacedCollider;

    void Prune();
    [[nodiscard]] std::vector<PlacedCollider> PlaceColliders() const;
    void StepBody(RigidBody& body, float dt, const std::vector<PlacedCollider>& scenery,
                  std::vector<engine::detail::ContactRecord>& touching) const;
    void ResolveContacts(RigidBody& body, const std::vector<Collider*>& own, const std::vector<PlacedCollider>& scenery,
                         std::vector<engine::detail::ContactRecord>& touching) const;
    [[nodiscard]] std::vector<engine::detail::OverlapRecord> FindOverlaps(const std::vector<PlacedCollider>& placed) const;

    std::vector<Handle<Collider>> m_colliders;
    std::vector<Handle<RigidBody>> m_bodies;
    std::vector<Handle<LinkJoint>> m_joints;
    engine::detail::LinkJointSolver m_linkJoints;
    engine::detail::ContactEvents m_events;
};
