#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "sdk/ik/TwoBoneIk.h"

#include <array>
#include <optional>
#include <vector>

enum class EIkLimb { LeftFoot, RightFoot, LeftHand, RightHand };

// The three bones of one limb: thigh, calf, foot or upper arm, forearm, hand.
struct IkLimbBones {
    Handle<Transform> upper;
    Handle<Transform> lower;
    Handle<Transform> end;
};

struct BipedIkReferences {
    Handle<Transform> pelvis;
    Handle<Transform> head;
    std::vector<Handle<Transform>> spine;  // from just above the pelvis up to, not including, the head
    IkLimbBones leftLeg;
    IkLimbBones rightLeg;
    IkLimbBones leftArm;
    IkLimbBones rightArm;
};

// Full-body IK for a two-legged skeleton, solved every frame after animation and before LateUpdate:
// first the pelvis follows its target, then each limb reaches for its goal by analytic two-bone IK
// from the pose the bones hold at that moment. A limb bends to the side it bends in that pose; a
// straight limb bends to the side it last bent to (at first: knees forward, elbows back and down,
// in this object's frame).
class BipedIk : public Component, public PostAnimationHook {
public:
    static constexpr int Order = 0;  // before spring bones, which follow the solved body

    void SetReferences(BipedIkReferences references);
    [[nodiscard]] const BipedIkReferences& GetReferences() const { return m_references; }
    [[nodiscard]] const IkLimbBones& GetLimbBones(EIkLimb limb) const;
    [[nodiscard]] Transform* GetFirstBone(EIkLimb limb) const { return GetLimbBones(limb).upper.Get(); }

    void SetGoalPosition(EIkLimb limb, const Vector3& position) { Goal(limb).position = position; }
    void SetGoalRotation(EIkLimb limb, const Quaternion& rotation) { Goal(limb).rotation = rotation; }
    void SetPositionWeight(EIkLimb limb, float weight) { Goal(limb).positionWeight = weight; }
    void SetRotationWeight(EIkLimb limb, float weight) { Goal(limb).rotationWeight = weight; }
    [[nodiscard]] Vector3 GetGoalPosition(EIkLimb limb) const { return Goal(limb).position; }
    [[nodiscard]] Quaternion GetGoalRotation(EIkLimb limb) const { return Goal(limb).rotation; }
    [[nodiscard]] float GetPositionWeight(EIkLimb limb) const { return Goal(limb).positionWeight; }
    [[nodiscard]] float GetRotationWeight(EIkLimb limb) const { return Goal(limb).rotationWeight; }

    // The pelvis moves towards the target's world position and turns towards its world rotation.
    void SetPelvisTarget(Handle<Transform> target) { m_pelvisTarget = std::move(target); }
    [[nodiscard]] Transform* GetPelvisTarget() const { return m_pelvisTarget.Get(); }
    void SetPelvisPositionWeight(float weight) { m_pelvisPositionWeight = weight; }
    void SetPelvisRotationWeight(float weight) { m_pelvisRotationWeight = weight; }
    [[nodiscard]] float GetPelvisPositionWeight() const { return m_pelvisPositionWeight; }
    [[nodiscard]] float GetPelvisRotationWeight() const { return m_pelvisRotationWeight; }

    // Only 0 is solved: the spine keeps the pose its bones hold. A weight above 0 is kept and
    // reported once, since no spine goal exists to reach for.
    void SetSpinePositionWeight(float weight);
    [[nodiscard]] float GetSpinePositionWeight() const { return m_spinePositionWeight; }

    // One solve now; the engine runs it each frame while this component is active and enabled.
    void Solve();

    [[nodiscard]] int PostAnimationOrder() const override { return Order; }
    void OnPostAnimation() override;

    void Awake() override;
    void OnDestroy() override;

private:
    struct LimbState {
        TwoBoneGoal goal;
        std::optional<Vector3> localBend;  // bend side in the upper bone's frame, once known
        bool reportedMissingBone = false;
    };

    [[nodiscard]] TwoBoneGoal& Goal(EIkLimb limb) { return m_limbs[static_cast<int>(limb)].goal; }
    [[nodiscard]] const TwoBoneGoal& Goal(EIkLimb limb) const { return m_limbs[static_cast<int>(limb)].goal; }
    void SolvePelvis();
    void SolveLimb(EIkLimb limb);
    [[nodiscard]] Vector3 DefaultBend(EIkLimb limb) const;

    BipedIkReferences m_references;
    std::array<LimbState, 4> m_limbs{};
    Handle<Transform> m_pelvisTarget;
    float m_pelvisPositionWeight = 0.f;
    float m_pelvisRotationWeight = 0.f;
    float m_spinePositionWeight = 0.f;
    bool m_reportedSpineWeight = false;
};
