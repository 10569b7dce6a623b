/*
 * Runs the fixed physics step and answers ray casts over the registered colliders, bodies and
 * joints. A step drops dead handles, snapshots the scenery, lets the link joint solver move its
 * bodies, then integrates each remaining awake dynamic body and pushes it out of the scenery. All
 * contacts gather in one touching list, which goes to the contact events once the bodies have
 * moved; trigger overlaps are searched last, from freshly placed shapes. The handle lists keep
 * registration order, and the results depend on it.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/app/Engine.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LinkJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cassert>

using engine::detail::ContactRecord;
using engine::detail::OverlapRecord;

namespace {

constexpr float ContactSpinDamping = 0.8f;  // share of the spin a body keeps per step in contact

// Bounds that merely touch count as overlapping. This is only a cheap filter before
// ContactBetween, so it may let a pair through but must not reject a real contact.
bool Overlap(const Bounds& a, const Bounds& b)
{
    const Vector3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

bool OnLayers(const Collider& collider, int layerMask)
{
    const int layer = collider.GetGameObject().GetLayer();
    // The range test comes first because shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined. With the default mask ~(1 << 2), layer 2 gives 0 and layer 3 gives 1.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

// One first-order step of the quaternion derivative. The spin multiplies from the left, so
// angularVelocity is in world axes. At 2 rad/s and dt 0.02 the added part has length 0.02, the
// half angle of a 0.04 rad turn; normalising removes the slight growth in length.
Quaternion Spun(const Quaternion& rotation, const Vector3& angularVelocity, float dt)
{
    const Quaternion spin(0.f, angularVelocity.x, angularVelocity.y, angularVelocity.z);
    return glm::normalize(rotation + spin * rotation * (0.5f * dt));
}

template <class T>
void DropDead(std::vector<Handle<T>>& handles)
{
    // remove_if keeps the survivors in their order, on which the creation-order results rely.
    handles.erase(std::remove_if(handles.begin(), handles.end(), [](const Handle<T>& h) { return !h; }), handles.end());
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get()
{
    PhysicsSystem* system = Engine::Current().GetSystem<PhysicsSystem>();
    assert(system != nullptr && "the engine adds its physics system when it starts");
    return *system;
}

void PhysicsSystem::Register(Collider& collider) { m_colliders.emplace_back(collider); }

void PhysicsSystem::Register(RigidBody& body) { m_bodies.emplace_back(body); }

void PhysicsSystem::Register(LinkJoint& joint) { m_joints.emplace_back(joint); }

void PhysicsSystem::EndContactsOf(const Collider& collider) { m_events.EndPairsOf(collider); }

std::vector<RaycastHit> PhysicsSystem::Raycast(const Ray& ray, float maxDistance, int layerMask)
{
    // Once the dead handles are gone, the loop below can use handle.Get() without a null check.
    Prune();
    std::vector<RaycastHit> hits;
    // With a unit direction, maxDistance is in world units: a direction of (0, 0, 5) and a limit
    // of 10 reach 10 units, not 50. A zero direction hits nothing.
    const Vector3 direction = Vec3::Normalized(ray.direction);
    if (direction == Vec3::Zero)
        return hits;
    for (const Handle<Collider>& handle : m_colliders) {
        Collider* collider = handle.Get();
        if (!collider->IsActiveAndEnabled() || !OnLayers(*collider, layerMask))
            continue;
        if (const auto hit = engine::detail::RaycastShape(collider->GetWorldShape(), ray.origin, direction, maxDistance))
            hits.push_back(RaycastHit{hit->point, hit->normal, hit->distance, collider});
    }
    // The sort must be stable, so that equal distances stay in the order of m_colliders.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void PhysicsSystem::OnFixedStep(float dt)
{
    Prune();
    std::vector<PlacedCollider> scenery = PlaceColliders();
    // What remains is solid and does not move with a dynamic body: colliders without an active
    // body and those of kinematic bodies. Their shapes are computed once and serve for the whole
    // step.
    std::erase_if(scenery, [](const PlacedCollider& p) {
        return p.collider->IsTrigger() || (p.body != nullptr && !p.body->IsKinematic());
    });
    std::vector<ContactRecord> touching;
    // Copied before UpdateCollisions takes the new list. A sleeping body is not tested for
    // contacts, so its old records are carried over below; otherwise its pairs would be absent
    // from touching.
    const std::vector<ContactRecord> previous = m_events.Contacts();
    m_linkJoints.Step(m_joints, dt, scenery, touching);
    for (const Handle<RigidBody>& handle : m_bodies) {
        RigidBody& body = *handle;
        // Bodies the joint solver moves were handled by the call above; stepping them here too
        // would move them twice.
        if (body.IsKinematic() || !body.IsActiveAndEnabled() || m_linkJoints.Moves(body))
            continue;
        if (body.m_asleep) {  // at rest where it was: its contacts hold
            for (const ContactRecord& record : previous) {
                if (record.body && record.body->GetAttachedRigidBody() == &body)
                    touching.push_back(record);
            }
            continue;
        }
        StepBody(body, dt, scenery, touching);
    }
    m_events.UpdateCollisions(touching);
    // The colliders are placed again because the bodies have moved and the collision callbacks may
    // have destroyed or disabled some of them.
    m_events.UpdateOverlaps(FindOverlaps(PlaceColliders()));
}

void PhysicsSystem::Prune()
{
    DropDead(m_colliders);
    DropDead(m_bodies);
    DropDead(m_joints);
}

std::vector<PhysicsSystem::PlacedCollider> PhysicsSystem::PlaceColliders() const
{
    std::vector<PlacedCollider> placed;
    for (const Handle<Collider>& handle : m_colliders) {
        Collider* collider = handle.Get();
        // A handle can be dead here, since callbacks run between Prune and the second call in a
        // step.
        if (collider == nullptr || !collider->IsActiveAndEnabled())
            continue;
        RigidBody* body = collider->GetAttachedRigidBody();
        if (body != nullptr && !body->IsActiveAndEnabled())
            body = nullptr;  // a disabled body leaves its colliders as scenery
        engine::detail::Shape shape = collider->GetWorldShape();
        // Must be computed before the shape is moved into the record on the next line.
        const Bounds bounds = engine::detail::BoundsOf(shape);
        placed.push_back(PlacedCollider{collider, std::move(shape), bounds, body});
    }
    return placed;
}

// Velocity is updated before position, so a body at rest with dt 0.02 reaches -0.1962 m/s and
// drops about 0.0039 m in its first step. The force is cleared once used, as it acts for one step
// only.
void PhysicsSystem::StepBody(RigidBody& body, float dt, const std::vector<PlacedCollider>& scenery,
                             std::vector<ContactRecord>& touching) const
{
    const Vector3 acceleration = (body.m_useGravity ? Gravity : Vec3::Zero) + body.m_force / body.m_mass;
    body.m_force = Vec3::Zero;
    body.m_velocity += acceleration * dt;
    Transform& transform = body.GetTransform();
    transform.SetPosition(transform.GetPosition() + body.m_velocity * dt);
    if (body.m_angularVelocity != Vec3::Zero)
        transform.SetRotation(Spun(transform.GetRotation(), body.m_angularVelocity, dt));

    std::vector<Collider*> own;
    for (const Handle<Collider>& handle : m_colliders) {
        Collider* collider = handle.Get();
        if (collider != nullptr && collider->IsActiveAndEnabled() && !collider->IsTrigger() &&
            collider->GetAttachedRigidBody() == &body)
            own.push_back(collider);
    }
    // With no solid colliders of its own the body finds no contact and keeps falling freely.
    ResolveContacts(body, own, scenery, touching);

    // Counted after the contacts, which have by then cancelled the speed gravity added. Counted
    // earlier, a body resting on the floor would seem to move and might not fall asleep.
    body.CountStillStep();
}

// Pushes the body out of the deepest overlap, a few times over, leaving ContactSlop so that a body at
// rest keeps touching. Each contact of the first pass stops the motion into it and brakes sliding.
void PhysicsSystem::ResolveContacts(RigidBody& body, const std::vector<Collider*>& own,
                                    const std::vector<PlacedCollider>& scenery, std::vector<ContactRecord>& touching) const
{
    Transform& transform = body.GetTransform();
    for (int iteration = 0; iteration < ContactIterations; ++iteration) {
        std::optional<engine::detail::ShapeContact> deepest;
        for (Collider* collider : own) {
            // Recomputed in each pass, because the previous one moved the body.
            const engine::detail::Shape shape = collider->GetWorldShape();
            const Bounds bounds = engine::detail::BoundsOf(shape);
            for (const PlacedCollider& obstacle : scenery) {
                if (!Overlap(bounds, obstacle.bounds))
                    continue;
                const auto contact = engine::detail::ContactBetween(shape, obstacle.shape);
                if (!contact)
                    continue;
                // Later passes correct the position only; recording there would list the same pair
                // again.
                if (iteration == 0) {
                    touching.push_back(ContactRecord{collider, obstacle.collider, contact->point, contact->normal});
                    const float normalSpeed = Vec3::Dot(body.m_velocity, contact->normal);
                    // The normal points from the obstacle to the body, so a negative speed means
                    // moving into it. Landing with (3, -2, 0) on a floor leaves sliding (3, 0, 0)
                    // and braking 0.6 * 2 = 1.2, so the velocity becomes (1.8, 0, 0). A sliding
                    // speed of 0 takes the first branch, which avoids dividing by it.
                    if (normalSpeed < 0.f) {
                        const Vector3 sliding = body.m_velocity - contact->normal * normalSpeed;
                        const float speed = Vec3::Magnitude(sliding);
                        const float braking = Friction * -normalSpeed;
                        body.m_velocity = speed <= braking ? Vec3::Zero : sliding * (1.f - braking / speed);
                        body.m_angularVelocity *= ContactSpinDamping;
                    }
                }
                if (!deepest || contact->depth > deepest->depth)
                    deepest = contact;
            }
        }
        if (!deepest || deepest->depth <= ContactSlop)
            return;
        // A depth of 0.03 moves the body by 0.025 and leaves the slop of 0.005.
        transform.SetPosition(transform.GetPosition() + deepest->normal * (deepest->depth - ContactSlop));
    }
}

std::vector<OverlapRecord> PhysicsSystem::FindOverlaps(const std::vector<PlacedCollider>& placed) const
{
    std::vector<OverlapRecord> overlaps;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const PlacedCollider& a = placed[i];
            const PlacedCollider& b = placed[j];
            if (!a.collider->IsTrigger() && !b.collider->IsTrigger())
                continue;
            // Kinematic bodies count as bodies here, so a trigger on one does react to scenery.
            if ((a.body == nullptr && b.body == nullptr) || (a.body != nullptr && a.body == b.body))
                continue;  // scenery never triggers scenery; a body's own colliders never trigger each other
            if (!Overlap(a.bounds, b.bounds) || !engine::detail::ContactBetween(a.shape, b.shape))
                continue;
            // Ordering by instance ID gives a pair the same record whichever collider comes first
            // in the list.
            const bool aFirst = a.collider->GetInstanceID() < b.collider->GetInstanceID();
            overlaps.push_back(aFirst ? OverlapRecord{a.collider, b.collider} : OverlapRecord{b.collider, a.collider});
        }
    }
    return overlaps;
}
