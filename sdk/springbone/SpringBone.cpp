/*
 * Moves a chain of particles and turns the bones to follow them. The post-animation hook calls
 * Simulate, which captures the chain when it is new or broken, splits the frame into sub-steps and
 * runs Step for each. Step goes from the root to the tip, since turning a bone moves all joints
 * below it. The joint list carries the rest pose and the particles from frame to frame.
 */
#include "sdk/springbone/SpringBone.h"

#include "engine/app/Engine.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sdk/springbone/SpringBoneCollider.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float StepsPerSecond = 60.f;

// `point` moved along its direction from `anchor` to lie `length` away; a point on the anchor
// takes `fallback`'s direction.
Vector3 AtLength(const Vector3& anchor, const Vector3& point, float length, const Vector3& fallback)
{
    Vector3 direction = Vec3::Normalized(point - anchor);
    if (direction == Vec3::Zero) {
        direction = Vec3::Normalized(fallback - anchor);
    }
    return anchor + direction * length;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void SpringBone::Awake() { Engine::Current().AddPostAnimationHook(*this, *this); }

void SpringBone::OnDestroy() { Engine::Current().RemovePostAnimationHook(*this); }

void SpringBone::OnPostAnimation()
{
    // The hook stays registered while the component is disabled, so the test belongs here.
    if (IsActiveAndEnabled()) {
        Simulate(Time::DeltaTime());
    }
}

// The range matters to Step: above 1 the base of its power would be negative, which gives NaN for
// a fractional exponent.
void SpringBone::SetStiffness(float stiffness) { m_stiffness = std::clamp(stiffness, 0.f, 1.f); }

void SpringBone::SetDrag(float drag) { m_drag = std::clamp(drag, 0.f, 1.f); }

void SpringBone::ResetParticles()
{
    m_joints.clear();
    for (Transform* bone = &GetTransform(); bone != nullptr; bone = bone->GetChildCount() > 0 ? bone->GetChild(0) : nullptr) {
        Joint joint;
        joint.bone = Handle<Transform>(bone);
        joint.restLocalPosition = bone->GetLocalPosition();
        joint.restLocalRotation = bone->GetLocalRotation();
        joint.position = bone->GetPosition();
        joint.previous = joint.position;
        if (!m_joints.empty()) {
            // Measured in world space, so the scale at the time of the reset is part of the
            // length.
            joint.length = Vec3::Distance(joint.position, m_joints.back().position);
        }
        m_joints.push_back(joint);
    }
    m_parent = Handle<Transform>(GetTransform().GetParent());
    m_initialised = true;
}

bool SpringBone::ChainIsIntact() const
{
    if (!m_initialised || m_parent.Get() != GetTransform().GetParent()) {
        return false;
    }
    // A destroyed bone breaks the chain; a bone added below the tip is not noticed until the next
    // reset.
    return std::all_of(m_joints.begin(), m_joints.end(), [](const Joint& joint) { return static_cast<bool>(joint.bone); });
}

void SpringBone::Simulate(float deltaTime)
{
    // Written as a negation so that NaN is turned away too.
    if (!(deltaTime > 0.f) || !std::isfinite(deltaTime)) {
        return;
    }
    if (!ChainIsIntact()) {
        ResetParticles();
    }
    // 0.04 s asks for 2.4 steps and gets 3; 0.5 s asks for 30 and gets 8, each 3.75 ticks long.
    const int steps = std::clamp(static_cast<int>(std::ceil(deltaTime * StepsPerSecond)), 1, MaxSubSteps);
    for (int i = 0; i < steps; ++i) {
        Step(deltaTime / static_cast<float>(steps));
    }
}

void SpringBone::Step(float seconds)
{
    const float ticks = seconds * StepsPerSecond;  // sixtieths of a second in this step
    // The power makes the result independent of the split: stiffness 0.1 pulls 0.1 in one tick and
    // 1 - 0.81 = 0.19 in two, the same as two single ticks.
    const float pull = 1.f - std::pow(1.f - m_stiffness, ticks);
    const float keep = std::pow(1.f - m_drag, ticks);
    const Vector3 fall = m_gravity * seconds * seconds;
    for (std::size_t i = 1; i < m_joints.size(); ++i) {
        Transform& parent = *m_joints[i - 1].bone;
        Joint& joint = m_joints[i];
        // Last step's turn is undone first, otherwise the rest point would drift along with the
        // particle.
        parent.SetLocalRotation(m_joints[i - 1].restLocalRotation);
        const Vector3 anchor = parent.GetPosition();
        const Vector3 rest = parent.TransformPoint(joint.restLocalPosition);

        // Speed is not stored: it is the distance between the last two positions, so it must be
        // read before previous is overwritten.
        const Vector3 velocity = (joint.position - joint.previous) * keep;
        joint.previous = joint.position;
        Vector3 next = joint.position + velocity + (rest - joint.position) * pull + fall;
        if (!IsFinite(next)) {
            next = rest;  // only reachable through non-finite settings; start over at rest
            joint.previous = rest;
        }
        next = KeepOutOfColliders(AtLength(anchor, next, joint.length, rest), anchor, joint.length);
        joint.position = next;
        // Swings the rest direction onto the particle, in world space. The last joint has no
        // particle after it and is not turned.
        parent.SetRotation(Quat::FromToRotation(rest - anchor, next - anchor) * parent.GetRotation());
    }
}

// Each push is followed by a return to bone length, so length wins over clearance and later
// colliders win over earlier ones.
Vector3 SpringBone::KeepOutOfColliders(Vector3 point, const Vector3& anchor, float length) const
{
    for (const Handle<SpringBoneCollider>& collider : m_colliders) {
        if (const SpringBoneCollider* sphere = collider.Get()) {
            point = AtLength(anchor, sphere->PushOut(point, m_radius), length, point);
        }
    }
    return point;
}

std::vector<Vector3> SpringBone::GetParticlePositions() const
{
    std::vector<Vector3> positions;
    // Skips the root; before the first step the list is empty and so is the result.
    for (std::size_t i = 1; i < m_joints.size(); ++i) {
        positions.push_back(m_joints[i].position);
    }
    return positions;
}
