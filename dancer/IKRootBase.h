#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Plane.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

class AnchorCtlUI;
class BoneLocator;
class Transform;

// Base of the six draggable anchor targets of the dancer rig. A target measures how far its node
// still is from where the end pose wants it, in the drag plane, as a progress from 1 (start pose)
// to 0 (matched), and gives feedback when the goal is reached.
class IKRootBase : public Component {
public:
    // The tolerance that counts as matched and the smallest divisor of the progress.
    static constexpr float DefaultRemindMinDistance = 0.1f;

    [[nodiscard]] float Progress() const { return m_progress; }
    [[nodiscard]] bool Draged() const { return m_draged; }
    [[nodiscard]] AnchorCtlUI* CtlUI() const { return m_anchorCtlUI.Get(); }

    // Destroys the handle's object.
    virtual void Dispose();
    void SetProgress(float progress);
    void SetAnchorCtlUI(AnchorCtlUI* handle);
    void SetPlane(const Plane& plane) { m_plane = plane; }
    void SetRemindMinDistance(float distance) { RemindMinDistance = distance; }

    virtual void OnBeginDrag() = 0;
    virtual void OnDraging(Vector2 screenDelta) = 0;
    virtual void OnEndDrag() = 0;

    // progress = clamp01(max(d - R, 0) / max(D, R)) for the node at distance d from the goal, the
    // start D from it and the tolerance R, snapped to 0 at or below 0.001. With R = 0 and the start
    // on the goal there is no distance to divide by: the node is matched when it is on the goal.
    [[nodiscard]] static float MeasureProgress(float distance, float startDistance, float remindMinDistance);

    float RemindMinDistance = DefaultRemindMinDistance;
    bool m_isIgnore = false;
    Plane m_plane;

protected:
    // Stores the start and end bones and their pelvises, with their projections on the drag plane.
    void StoreOriginTarget(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis);
    [[nodiscard]] Vector3 Project(const Vector3& point) const { return m_plane.ClosestPoint(point); }
    // Measures the node against a goal and a start in the plane; keeps the previous progress.
    void Measure(const Vector3& goal, const Vector3& start);
    // Limb and head: the goal and start offsets carried along with the pelvis node; false without one.
    bool MeasureFromPelvisNode();
    // The snap sound: armed above 0.05, played once at or below 0.01.
    void CheckPlayAudio();
    // A heavy haptic impact when the progress has just become 0 (and counts).
    void CheckGoalReached(bool counts);
    void PassProgressToHandle() const;
    // Where the main camera's ray through the pointer meets the drag plane; none without a camera.
    [[nodiscard]] std::optional<Vector3> DragPoint() const;
    // On release at progress 0: the node moves to the end bone's offset from the end pelvis,
    // carried to the pelvis node, takes the end bone's rotation, and "Audio/pop (9)" sounds.
    void SnapOnRelease();
    // Rotation from the end bone's world rotation towards the start bone's by the progress.
    [[nodiscard]] Quaternion BlendedRotation() const;
    // z from the end bone's world z towards the start bone's by the progress.
    [[nodiscard]] float BlendedDepth() const;
    static void PlayPop(int index);
    void UpdateLocators() const;
    [[nodiscard]] static std::vector<Handle<BoneLocator>> FindLocators(const std::vector<Transform*>& transforms);

    float m_progress = 1.f;
    float m_preProgress = 1.f;
    bool m_needPlayAudio = false;
    Handle<AnchorCtlUI> m_anchorCtlUI;
    bool m_draged = false;

    Handle<Transform> m_pelvisRoot;  // the rig's "pelvis" node (limb and head targets)
    Handle<Transform> m_originTrans;
    Handle<Transform> m_originPelvisTrans;
    Handle<Transform> m_targetTrans;
    Handle<Transform> m_targetPelvisTrans;
    Vector3 m_originPlane{0.f};
    Vector3 m_originPelvisPlane{0.f};
    Vector3 m_targetPlane{0.f};
    Vector3 m_targetPelvisPlane{0.f};
    Vector2 m_originToTargetZ{0.f};  // x: the end bone's world z, y: the start bone's
    Vector3 m_originDir{0.f};
    Vector3 m_targetDir{0.f};
    std::vector<Handle<BoneLocator>> m_boneLocators;
};
