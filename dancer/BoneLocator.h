#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

// Holds a dancer bone's local placement in the start pose and in the end pose, and blends the bone
// between them by the progress of the anchor target that owns its chain (1 = start, 0 = end).
class BoneLocator : public Component {
public:
    void SetStartTransform(const Vector3& position, const Quaternion& rotation);
    void SetTargetTransform(const Vector3& position, const Quaternion& rotation);
    void AlignWithStartTransform();
    void AlignWithTargetTransform();
    // Rotation blends from end to start; of the position only the depth (local z) does, so the
    // bone keeps its length in the drag plane.
    void UpdateBoneLocatorProgress(float progress);
    // The whole local position and the rotation blend from end to start.
    void UpdateProgress(float progress);

    [[nodiscard]] const Quaternion& GetOriginRotation() const { return m_originRotation; }
    [[nodiscard]] const Quaternion& GetTargetRotation() const { return m_targetRotation; }
    [[nodiscard]] float GetProgress() const { return m_progress; }

    Vector3 m_originPosition{0.f};
    Quaternion m_originRotation = Quat::Identity;
    Vector3 m_targetPosition{0.f};
    Quaternion m_targetRotation = Quat::Identity;
    bool m_pause = false;
    float m_progress = 0.f;
};
