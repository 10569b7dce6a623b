/*
 * Moves jointed bodies as a set of points. Step gathers the usable joints, rebuilds points, parts
 * and links when the jointed bodies changed, lets the points fall, then alternates link correction
 * with scenery collision before PlaceBodies reads each body's pose back from its points. A point's
 * speed is not stored: it is the gap between position and previous, so moving one without the
 * other changes the speed.
 */
#include "engine/physics/LinkJointSolver.h"

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LinkJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine::detail {
namespace {

constexpr float DefaultThickness = 0.02f;    // points of a body without a collider
constexpr float SeparatePoints = 0.01f;      // a collider centre nearer than this to the joint adds no point

float Thickness(const Shape& shape)
{
    // A box with half extents 0.5, 0.2 and 0.1 gives 0.1, so its points don't collide wider than
    // its thinnest side.
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return std::min({box->halfExtents.x, box->halfExtents.y, box->halfExtents.z});
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return sphere->radius;
    // Relies on the capsule being the one kind left; std::get throws for another.
    return std::get<CapsuleShape>(shape).radius;
}

int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent())
        ++depth;
    return depth;
}

// The spin that turns `from` into `to` within dt, in radians per second about a world axis.
Vector3 AngularVelocity(const Quaternion& from, const Quaternion& to, float dt)
{
    Quaternion turn = to * Quat::Inverse(from);
    // A negative w means a turn of more than 180 degrees; negating gives the same rotation the
    // other way, so 350 degrees becomes 10.
    if (turn.w < 0.f)
        turn = -turn;  // the shorter way round
    const float angle = glm::angle(turn);
    // Without a turn there is no axis to use, so the spin is zero. A turn of 0.1 radians in 0.02
    // seconds gives 5.
    return angle > 0.f ? glm::axis(turn) * (angle / dt) : Vec3::Zero;
}

// Null when the body has no collider or only triggers; its part then uses DefaultThickness and
// records no contacts.
Collider* SolidColliderOf(const RigidBody& body)
{
    for (Collider* collider : body.GetGameObject().GetComponents<Collider>()) {
        if (!collider->IsTrigger())
            return collider;
    }
    return nullptr;
}

}  // namespace

bool LinkJointSolver::IsMoving(const Part& part) const { return part.body && !part.body->IsSleeping(); }

bool LinkJointSolver::Moves(const RigidBody& body) const
{
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [&](const Part& part) { return part.body.Id() == body.GetInstanceID() && IsMoving(part); });
}

void LinkJointSolver::Step(const std::vector<Handle<LinkJoint>>& joints, float dt,
                           const std::vector<PlacedCollider>& scenery, std::vector<ContactRecord>& touching)
{
    const std::vector<JointInPlay> inPlay = JointsInPlay(joints);
    // Two ids per joint in joint order: joints A-B and B-C give A, B, B, C. While the list stays
    // equal the points are kept, and with them their motion from step to step.
    std::vector<InstanceId> signature;
    for (const JointInPlay& joint : inPlay) {
        signature.push_back(joint.body->GetInstanceID());
        signature.push_back(joint.connected->GetInstanceID());
    }
    if (signature != m_signature) {
        m_signature = std::move(signature);
        Rebuild(inPlay, dt);
    }
    // With no part awake the step ends here and records no contacts.
    if (!std::any_of(m_parts.begin(), m_parts.end(), [&](const Part& part) { return IsMoving(part); }))
        return;
    PinAndIntegrate(dt);
    for (int i = 0; i < Iterations; ++i) {
        SatisfyLinks();
        // Links and collisions disturb each other, hence the alternating passes. The list goes to
        // the last pass alone, so friction is applied once per step and not eight times.
        Collide(scenery, i + 1 == Iterations ? &touching : nullptr);
    }
    PlaceBodies(dt);
}

std::vector<LinkJointSolver::JointInPlay> LinkJointSolver::JointsInPlay(const std::vector<Handle<LinkJoint>>& joints)
{
    std::vector<JointInPlay> inPlay;
    for (const Handle<LinkJoint>& handle : joints) {
        LinkJoint* joint = handle.Get();
        if (joint == nullptr || !joint->IsActiveAndEnabled())
            continue;
        RigidBody* body = joint->GetGameObject().GetComponent<RigidBody>();
        RigidBody* connected = joint->GetConnectedBody();
        if (body == nullptr || connected == nullptr || connected == body) {
            // The id is remembered so that an unusable joint warns once instead of on each step.
            if (std::find(m_reportedJoints.begin(), m_reportedJoints.end(), joint->GetInstanceID()) == m_reportedJoints.end()) {
                m_reportedJoints.push_back(joint->GetInstanceID());
                Log::Warning("LinkJoint->Step: the joint on " + joint->GetGameObject().GetName() +
                             " needs a rigid body on its object and another connected body; it holds nothing");
            }
            continue;
        }
        // These states can change while running, so the joint drops out without a warning. A
        // kinematic connected body is accepted, which lets a part hang from it.
        if (body->IsKinematic() || !body->IsActiveAndEnabled() || !connected->IsActiveAndEnabled())
            continue;
        inPlay.push_back(JointInPlay{body, connected, body->GetTransform().TransformPoint(joint->GetAnchor())});
    }
    return inPlay;
}

void LinkJointSolver::Rebuild(const std::vector<JointInPlay>& joints, float dt)
{
    m_points.clear();
    m_parts.clear();
    m_links.clear();
    for (const JointInPlay& joint : joints) {
        // The point starts with the body's velocity, so a rebuild doesn't stop bodies that are
        // already moving.
        const int point = AddPoint(joint.point, joint.body->GetVelocity(), dt);
        AttachPoint(PartOf(*joint.body), point);
        AttachPoint(PartOf(*joint.connected), point);
    }
    for (std::size_t p = 0; p < m_parts.size(); ++p) {
        // This reference stays good through the loop: AddPoint and AttachPoint can grow m_points,
        // but not m_parts.
        Part& part = m_parts[p];
        const Collider* collider = part.collider.Get();
        // A single point fixes where the body is but not how it is turned, so the collider's
        // centre serves as a second. If the centre lies on the joint, the body keeps its rotation.
        if (part.points.size() == 1 && collider != nullptr) {
            const Vector3 centre = collider->GetBounds().center;
            if (Vec3::Distance(centre, m_points[part.points.front()].position) > SeparatePoints)
                AttachPoint(static_cast<int>(p), AddPoint(centre, part.body->GetVelocity(), dt));
        }
        const float thickness = collider != nullptr ? Thickness(collider->GetWorldShape()) : DefaultThickness;
        // A point shared by two bodies takes the thinner one: 0.1 and 0.05 give 0.05.
        for (int point : part.points)
            m_points[point].radius = std::min(m_points[point].radius, thickness);
        // Linking every pair of a part's points keeps its shape rigid: 2 points give 1 link, 3
        // give 3 and 4 give 6.
        for (std::size_t i = 0; i < part.points.size(); ++i) {
            for (std::size_t j = i + 1; j < part.points.size(); ++j) {
                const int a = part.points[i];
                const int b = part.points[j];
                m_links.push_back(Link{a, b, Vec3::Distance(m_points[a].position, m_points[b].position)});
            }
        }
    }
}

int LinkJointSolver::PartOf(RigidBody& body)
{
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].body.Id() == body.GetInstanceID())
            return static_cast<int>(i);
    }
    // Made on the first joint that names the body; later joints find it by id, so their points end
    // up in the same part.
    Part part;
    part.body = body;
    part.collider = SolidColliderOf(body);
    part.depth = Depth(body.GetTransform());
    m_parts.push_back(std::move(part));
    // An index is returned, not a reference, because adding further parts may move the vector's
    // storage.
    return static_cast<int>(m_parts.size()) - 1;
}

int LinkJointSolver::AddPoint(const Vector3& position, const Vector3& velocity, float dt)
{
    Point point;
    point.position = position;
    // A velocity of 2 and a dt of 0.02 put the previous position 0.04 behind, which the next step
    // reads as speed.
    point.previous = position - velocity * dt;
    // Starts above any thickness, so the std::min in Rebuild takes the first body's value.
    point.radius = std::numeric_limits<float>::infinity();
    m_points.push_back(std::move(point));
    return static_cast<int>(m_points.size()) - 1;
}

void LinkJointSolver::AttachPoint(int part, int point)
{
    Part& owner = m_parts[part];
    const Transform& transform = owner.body->GetTransform();
    owner.points.push_back(point);
    // Only the rotation is undone, not the scale, so offsets stay in world lengths and a pose of
    // position and rotation is enough to restore the point.
    owner.offsets.push_back(Quat::Inverse(transform.GetRotation()) * (m_points[point].position - transform.GetPosition()));
    m_points[point].parts.push_back(part);
}

void LinkJointSolver::PinAndIntegrate(float dt)
{
    // Pins are worked out afresh each step, since bodies fall asleep and wake between steps.
    for (Point& point : m_points)
        point.pinned = false;
    for (const Part& part : m_parts) {
        if (IsMoving(part) || !part.body)
            continue;
        const Transform& transform = part.body->GetTransform();
        for (std::size_t i = 0; i < part.points.size(); ++i) {
            Point& point = m_points[part.points[i]];
            // One resting body is enough to pin a shared point, even when the other body on it
            // moves.
            point.pinned = true;
            // Setting both leaves no speed, so a point that is released later starts from rest.
            point.position = point.previous = transform.GetPosition() + transform.GetRotation() * part.offsets[i];
        }
    }
    for (Point& point : m_points) {
        if (point.pinned)
            continue;
        // The gap is a distance per step, so gravity is multiplied by dt twice to match. It must
        // be read before previous is overwritten, or the speed would be lost.
        const Vector3 velocity = (point.position - point.previous) * AirDamping;
        point.previous = point.position;
        point.position += velocity + PhysicsSystem::Gravity * (dt * dt);
    }
}

void LinkJointSolver::SatisfyLinks()
{
    for (const Link& link : m_links) {
        Point& a = m_points[link.a];
        Point& b = m_points[link.b];
        const float weightA = a.pinned ? 0.f : 1.f;
        const float weightB = b.pinned ? 0.f : 1.f;
        const Vector3 delta = b.position - a.position;
        const float length = Vec3::Magnitude(delta);
        // Two pinned ends can't move, and coinciding points give no direction; both would also
        // divide by zero or nearly so.
        if (weightA + weightB == 0.f || length < 1e-6f)
            continue;
        // With a rest length of 1 and an actual length of 1.2, two free ends move 0.1 each, while
        // a free end opposite a pinned one moves the whole 0.2. As previous stays put, the
        // correction also changes the speed.
        const Vector3 correction = delta * ((length - link.length) / (length * (weightA + weightB)));
        a.position += correction * weightA;
        b.position -= correction * weightB;
    }
}

// Pushes points out of scenery. On the last pass the touching points also lose their speed into the
// surface and part of their sliding speed, and their bodies' contacts are recorded.
void LinkJointSolver::Collide(const std::vector<PlacedCollider>& scenery, std::vector<ContactRecord>* touching)
{
    for (Point& point : m_points) {
        if (point.pinned)
            continue;
        for (const PlacedCollider& obstacle : scenery) {
            // Built anew for each obstacle, because the one before may have pushed the point.
            const SphereShape sphere{point.position, point.radius};
            const auto contact = ContactBetween(sphere, obstacle.shape);
            if (!contact)
                continue;
            // A depth up to ContactSlop is left in place, so a resting point keeps its contact
            // instead of being pushed clear.
            point.position += contact->normal * std::max(0.f, contact->depth - PhysicsSystem::ContactSlop);
            if (touching == nullptr)
                continue;
            const Vector3 moved = point.position - point.previous;
            const Vector3 sliding = Vec3::ProjectOnPlane(moved, contact->normal);
            // Rewriting previous sets the speed: with a friction of 0.5, a slide of 0.04 leaves it
            // 0.02 behind, and motion along the normal is dropped.
            point.previous = point.position - sliding * (1.f - GroundFriction);
            for (int part : point.parts) {
                // A shared point counts for each of its moving bodies, and several points of one
                // body can record the same pair.
                if (IsMoving(m_parts[part]) && m_parts[part].collider)
                    touching->push_back(ContactRecord{m_parts[part].collider, obstacle.collider, contact->point, contact->normal});
            }
        }
    }
}

void LinkJointSolver::PlaceBodies(float dt)
{
    std::vector<std::size_t> order(m_parts.size());
    std::iota(order.begin(), order.end(), 0);
    // A parent placed after its child would carry the child away from the pose it was just given.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return m_parts[a].depth < m_parts[b].depth; });
    for (std::size_t index : order) {
        Part& part = m_parts[index];
        if (!IsMoving(part))
            continue;
        RigidBody& body = *part.body;
        Transform& transform = body.GetTransform();
        const Vector3 before = transform.GetPosition();
        const Quaternion rotationBefore = transform.GetRotation();
        Quaternion rotation = rotationBefore;
        // There is at least one point, since Rebuild creates a part only to attach one to it.
        const Vector3 origin = m_points[part.points[0]].position;
        if (part.points.size() >= 2) {
            const Vector3 along = m_points[part.points[1]].position - origin;
            // Turns the line between the first two points, as the body now holds it, onto the line
            // the solved points form. Starting from the current rotation leaves the turn about
            // that line to the step below.
            rotation = Quat::FromToRotation(rotation * (part.offsets[1] - part.offsets[0]), along) * rotation;
            if (part.points.size() >= 3) {  // the third point fixes the turn about the first link
                const Vector3 axis = Vec3::Normalized(along);
                // Both directions are flattened across the axis, so the angle between them is pure
                // twist; undoing it about that axis leaves the first two points lined up.
                const Vector3 held = Vec3::ProjectOnPlane(rotation * (part.offsets[2] - part.offsets[0]), axis);
                const Vector3 wanted = Vec3::ProjectOnPlane(m_points[part.points[2]].position - origin, axis);
                rotation = Quat::AngleAxis(Vec3::SignedAngle(held, wanted, axis), axis) * rotation;
            }
        }
        transform.SetRotation(rotation);
        // Needs the final rotation. The body is hung on its first point exactly, so any remaining
        // link error shows at the others.
        transform.SetPosition(origin - rotation * part.offsets[0]);
        body.m_velocity = (transform.GetPosition() - before) / dt;
        body.m_angularVelocity = AngularVelocity(rotationBefore, rotation, dt);
        body.CountStillStep();
    }
}

}  // namespace engine::detail
