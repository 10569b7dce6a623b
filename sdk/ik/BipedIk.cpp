/*
 * Bends a skeleton's limbs towards their goals once animation has posed the bones. The engine
 * hook, held from Awake to OnDestroy, calls Solve, which moves the pelvis and then takes each limb
 * in turn. A limb's bones are read as a world-space chain, solved by TwoBoneIk and written back as
 * rotations only. Between frames each limb remembers the side it bent to, for poses too straight
 * to show one.
 */
#include "sdk/ik/BipedIk.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace {

const char* LimbName(EIkLimb limb)
{
    switch (limb) {
    case EIkLimb::LeftFoot: return "LeftFoot";
    case EIkLimb::RightFoot: return "RightFoot";
    case EIkLimb::LeftHand: return "LeftHand";
    case EIkLimb::RightHand: return "RightHand";
    }
    return "?";
}

bool IsLeg(EIkLimb limb) { return limb == EIkLimb::LeftFoot || limb == EIkLimb::RightFoot; }

constexpr std::array<EIkLimb, 4> AllLimbs{EIkLimb::LeftFoot, EIkLimb::RightFoot, EIkLimb::LeftHand, EIkLimb::RightHand};

IkJoint JointOf(const Transform& bone) { return IkJoint{bone.GetPosition(), bone.GetRotation()}; }

}  // namespace

void BipedIk::Awake() { Engine::Current().AddPostAnimationHook(*this, *this); }

void BipedIk::OnDestroy() { Engine::Current().RemovePostAnimationHook(*this); }

void BipedIk::OnPostAnimation()
{
    if (IsActiveAndEnabled())
        Solve();
}

void BipedIk::SetReferences(BipedIkReferences references)
{
    m_references = std::move(references);
    // A remembered bend is expressed in the old upper bone's frame, so it means nothing for new
    // bones. Goals and weights are kept, and a missing bone may be reported again.
    for (LimbState& state : m_limbs) {
        state.localBend.reset();
        state.reportedMissingBone = false;
    }
}

const IkLimbBones& BipedIk::GetLimbBones(EIkLimb limb) const
{
    switch (limb) {
    case EIkLimb::LeftFoot: return m_references.leftLeg;
    case EIkLimb::RightFoot: return m_references.rightLeg;
    case EIkLimb::LeftHand: return m_references.leftArm;
    case EIkLimb::RightHand: return m_references.rightArm;
    }
    return m_references.leftLeg;
}

void BipedIk::SetSpinePositionWeight(float weight)
{
    m_spinePositionWeight = weight;
    if (weight > 0.f && !m_reportedSpineWeight) {
        m_reportedSpineWeight = true;
        Log::Warning("BipedIk->SetSpinePositionWeight: a spine position weight above 0 is not supported on " +
                     GetGameObject().GetName() + "; the spine keeps its pose");
    }
}

void BipedIk::Solve()
{
    SolvePelvis();
    for (EIkLimb limb : AllLimbs)
        SolveLimb(limb);
}

void BipedIk::SolvePelvis()
{
    Transform* pelvis = m_references.pelvis.Get();
    Transform* target = m_pelvisTarget.Get();
    if (pelvis == nullptr || target == nullptr)
        return;
    const float positionWeight = std::clamp(m_pelvisPositionWeight, 0.f, 1.f);
    const float rotationWeight = std::clamp(m_pelvisRotationWeight, 0.f, 1.f);
    if (positionWeight > 0.f)
        pelvis->SetPosition(Vec3::Lerp(pelvis->GetPosition(), target->GetPosition(), positionWeight));
    if (rotationWeight > 0.f)
        pelvis->SetRotation(Quat::Nlerp(pelvis->GetRotation(), target->GetRotation(), rotationWeight));
}

void BipedIk::SolveLimb(EIkLimb limb)
{
    // The enumerator's value is the index, so the limbs must stay numbered 0 to 3 to fit the
    // array.
    LimbState& state = m_limbs[static_cast<int>(limb)];
    // A limb without weight is left before its bend side is read, so the remembered side dates
    // from the last frame in which it was solved.
    if (state.goal.positionWeight <= 0.f && state.goal.rotationWeight <= 0.f)
        return;
    const IkLimbBones& bones = GetLimbBones(limb);
    Transform* upper = bones.upper.Get();
    Transform* lower = bones.lower.Get();
    Transform* end = bones.end.Get();
    if (upper == nullptr || lower == nullptr || end == nullptr) {
        if (!state.reportedMissingBone) {
            state.reportedMissingBone = true;
            Log::Warning(std::string("BipedIk->Solve: the ") + LimbName(limb) + " limb of " + GetGameObject().GetName() +
                         " is missing a bone; it is not solved");
        }
        return;
    }

    const TwoBoneChain pose{JointOf(*upper), JointOf(*lower), JointOf(*end)};
    const Quaternion toUpperLocal = Quat::Inverse(pose.upper.rotation);
    // The side is stored relative to the upper bone so that it turns with the limb: if the thigh
    // later swings a quarter turn, the remembered side swings too. The default is taken only when
    // the pose is straight and nothing is remembered, and is then stored like a measured side.
    if (const auto bend = TwoBoneIk::BendDirection(pose))
        state.localBend = toUpperLocal * *bend;
    else if (!state.localBend)
        state.localBend = toUpperLocal * DefaultBend(limb);
    const Vector3 bendHint = pose.upper.rotation * *state.localBend;

    const TwoBoneChain solved = TwoBoneIk::Solve(pose, state.goal, bendHint);
    // Written from the root down, because turning a parent also turns the bones below it; the
    // lower bone's world rotation must be set after the upper one's.
    upper->SetRotation(solved.upper.rotation);
    lower->SetRotation(solved.lower.rotation);
    if (state.goal.rotationWeight > 0.f)  // otherwise the end bone keeps its local rotation
        end->SetRotation(solved.end.rotation);
}

Vector3 BipedIk::DefaultBend(EIkLimb limb) const
{
    const Transform& body = GetTransform();
    if (IsLeg(limb))
        return body.GetForward();
    // With forward (0, 0, 1) and up (0, 1, 0) this gives about (0, -0.71, -0.71).
    return Vec3::Normalized(-body.GetForward() - body.GetUp());
}
