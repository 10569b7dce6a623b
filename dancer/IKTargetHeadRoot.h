#pragma once
#include "dancer/IKRootBase.h"
#include "engine/core/OwnedCallback.h"

// The head's anchor target: dragging it turns the pelvis after the head and blends the spine and
// head from the end pose to the start pose by its progress.
class IKTargetHeadRoot : public IKRootBase {
public:
    static inline OwnedCallback<Vector3(Vector3)> OnAlignMoveRange{"IKTargetHeadRoot::OnAlignMoveRange"};
    // Degrees about the base pelvis's up axis, and the turn axis before that rotation.
    static inline OwnedCallback<float()> OnGetRotAngle{"IKTargetHeadRoot::OnGetRotAngle"};
    static inline OwnedCallback<Vector3()> OnGetRotAxis{"IKTargetHeadRoot::OnGetRotAxis"};

    void SetOriginTargetTrans(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis,
                              Transform& pelvisRoot, Transform& pelvisBone);
    void SetLocators(const std::vector<Transform*>& transforms) { m_boneLocators = FindLocators(transforms); }
    void SetIgnore(bool ignore) { m_isIgnore = ignore; }

    void OnBeginDrag() override { m_draged = true; }
    void OnDraging(Vector2 screenDelta) override;
    void OnEndDrag() override;
    void UpdateMoveOffset(const Vector3& offset, bool dragging);

    void Update() override;

    Handle<Transform> m_basePelvisTrans;

private:
    void TurnPelvis();

    Quaternion m_localRotation = Quat::Identity;
    Handle<BoneLocator> m_pelvisBone;
    Vector3 m_axis{0.f, 1.f, 0.f};
    bool m_initAxis = false;
};
