#pragma once
#include "dancer/IKRootBase.h"
#include "engine/core/OwnedCallback.h"

// The anchor target of a foot or a hand: the limb's IK goal. Dragged within the limb's reach in
// the drag plane; its chain of bones blends from the end pose to the start pose by its progress.
class IKTargetRoot : public IKRootBase {
public:
    // The level's clamp of a limb position (identity when the level left it empty).
    static inline OwnedCallback<Vector3(Vector3)> OnAlignMoveRange{"IKTargetRoot::OnAlignMoveRange"};
    static inline OwnedCallback<void()> OnStartDrag{"IKTargetRoot::OnStartDrag"};

    void SetOriginTargetTrans(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis,
                              Transform& pelvisRoot, Transform& bone);
    void SetLocators(const std::vector<Transform*>& transforms) { m_boneLocators = FindLocators(transforms); }
    // The reach: the distance between the base pose's end bone and first bone, in the plane.
    void SetRootBoneAndBoneLength(Transform& rootBone, const Transform& baseEndBone, const Transform& baseFirstBone);
    // Ignored: matched at once and placed at the end bone (less the level's offset); not dragged.
    void SetIgnore(bool ignore);

    void OnBeginDrag() override;
    void OnDraging(Vector2 screenDelta) override;
    void OnEndDrag() override;
    void UpdateMoveOffset(const Vector3& offset, bool dragging);

    void Update() override;

    [[nodiscard]] float GetMaxDistance() const { return m_maxDistance; }

private:
    Handle<Transform> m_bone;
    Handle<Transform> m_rootBone;
    float m_maxDistance = 0.f;
};
