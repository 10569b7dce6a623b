/*
 * Keeps one progress number per drag target, 1 far from the end pose and 0 when matched, and turns
 * it into feedback. Setup stores the start and end bones with their projections on the drag plane,
 * so SetPlane has to come before StoreOriginTarget. On a frame, Measure replaces m_progress and
 * keeps the old value in m_preProgress; the sound, haptic and handle steps read these and so
 * belong after it. The drag helpers turn the pointer into a point on the plane and use the same
 * progress to blend rotation and depth.
 */
#include "dancer/IKRootBase.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/BoneLocator.h"
#include "dancer/MainCameraFlag.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sdk/haptics/Haptics.h"
#include "services/sound/SoundManagerPlayer.h"

#include <string>

namespace {
constexpr float SnapToZero = 0.001f;
// The gap between 0.05 and 0.01 keeps a node that trembles around the goal from popping again and
// again: it has to move out past 0.05 before the sound can play once more.
constexpr float ArmAbove = 0.05f;
constexpr float PopAtOrBelow = 0.01f;
constexpr float NoDistance = 1e-6f;
}  // namespace

void IKRootBase::Dispose()
{
    if (AnchorCtlUI* handle = m_anchorCtlUI.Get()) {
        Object::Destroy(handle->GetGameObject());
    }
}

void IKRootBase::SetAnchorCtlUI(AnchorCtlUI* handle) { m_anchorCtlUI = Handle<AnchorCtlUI>(handle); }

// Values at or below 0.001 become exactly 0, because other methods test for a match with an exact
// comparison against 0.
void IKRootBase::SetProgress(float progress) { m_progress = progress <= SnapToZero ? 0.f : progress; }

// With a start distance of 2 and a tolerance of 0.1, a node 1.1 from the goal gives (1.1 - 0.1) /
// 2 = 0.5, and one within 0.1 gives 0. The larger of start distance and tolerance divides, so a
// start very close to the goal can't blow the result up.
float IKRootBase::MeasureProgress(float distance, float startDistance, float remindMinDistance)
{
    const float divisor = std::max(startDistance, remindMinDistance);
    float progress = 0.f;
    if (divisor < NoDistance) {
        progress = distance <= remindMinDistance + NoDistance ? 0.f : 1.f;
    } else {
        progress = Math::Clamp01(std::max(distance - remindMinDistance, 0.f) / divisor);
    }
    return progress <= SnapToZero ? 0.f : progress;
}

// The projections and offsets are snapshots taken at this call, while the handles still follow the
// bones. If the plane or the poses change later, this has to run again.
void IKRootBase::StoreOriginTarget(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis)
{
    m_originTrans = Handle<Transform>(&origin);
    m_targetTrans = Handle<Transform>(&target);
    m_originPelvisTrans = Handle<Transform>(&originPelvis);
    m_targetPelvisTrans = Handle<Transform>(&targetPelvis);
    m_originPlane = Project(origin.GetPosition());
    m_originPelvisPlane = Project(originPelvis.GetPosition());
    m_targetPlane = Project(target.GetPosition());
    m_targetPelvisPlane = Project(targetPelvis.GetPosition());
    // The end bone's z goes in x and the start bone's in y, so a lerp by progress ends on the end
    // bone's depth at 0.
    m_originToTargetZ = Vector2(target.GetPosition().z, origin.GetPosition().z);
    m_originDir = m_originPlane - m_originPelvisPlane;
    m_targetDir = m_targetPlane - m_targetPelvisPlane;
}

void IKRootBase::Measure(const Vector3& goal, const Vector3& start)
{
    const Vector3 node = Project(GetTransform().GetPosition());
    m_preProgress = m_progress;
    m_progress = MeasureProgress(Vec3::Distance(node, goal), Vec3::Distance(start, goal), RemindMinDistance);
}

bool IKRootBase::MeasureFromPelvisNode()
{
    const Transform* pelvisRoot = m_pelvisRoot.Get();
    if (pelvisRoot == nullptr) {
        return false;
    }
    const Vector3 pelvis = Project(pelvisRoot->GetPosition());
    // Adding the stored offsets to the current pelvis position lets goal and start travel with a
    // moved figure, so shifting the whole body doesn't alter a limb's progress.
    Measure(pelvis + m_targetDir, pelvis + m_originDir);
    return true;
}

void IKRootBase::CheckPlayAudio()
{
    if (m_progress > ArmAbove) {
        m_needPlayAudio = true;
    }
    if (m_progress <= PopAtOrBelow && m_needPlayAudio) {
        PlayPop(Random::Range(1, 10));
        m_needPlayAudio = false;
    }
}

void IKRootBase::CheckGoalReached(bool counts)
{
    // Comparing with the previous progress limits the impact to the frame that arrives at 0; a
    // node resting on the goal stays silent.
    if (counts && m_progress != m_preProgress && m_progress == 0.f && !m_isIgnore) {
        Haptics::Play(EHapticType::Heavy);
    }
}

void IKRootBase::PassProgressToHandle() const
{
    if (AnchorCtlUI* handle = m_anchorCtlUI.Get()) {
        handle->SetProgress(m_progress);
    }
}

std::optional<Vector3> IKRootBase::DragPoint() const
{
    MainCameraFlag* flag = MainCameraFlag::Instance();
    Camera* camera = flag != nullptr ? flag->GetCamera() : nullptr;
    if (camera == nullptr) {
        Log::Warning("IKRootBase->DragPoint: no main camera for " + GetGameObject().GetName());
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    float enter = 0.f;
    (void)m_plane.Raycast(ray, enter);  // the line's meeting point, also behind the camera; parallel: the origin
    return ray.GetPoint(enter);
}

void IKRootBase::SnapOnRelease()
{
    const Transform* target = m_targetTrans.Get();
    const Transform* targetPelvis = m_targetPelvisTrans.Get();
    const Transform* pelvisRoot = m_pelvisRoot.Get();
    if (m_progress != 0.f || target == nullptr || targetPelvis == nullptr || pelvisRoot == nullptr) {
        return;
    }
    // With the end bone at (1, 3), the end pelvis at (0, 1) and the pelvis node at (2, 1), the
    // node lands at (3, 3).
    GetTransform().SetPosition(target->GetPosition() - targetPelvis->GetPosition() + pelvisRoot->GetPosition());
    GetTransform().SetRotation(target->GetRotation());
    PlayPop(9);
}

Quaternion IKRootBase::BlendedRotation() const
{
    const Transform* target = m_targetTrans.Get();
    const Transform* origin = m_originTrans.Get();
    if (target == nullptr || origin == nullptr) {
        return GetTransform().GetRotation();
    }
    return Quat::Nlerp(target->GetRotation(), origin->GetRotation(), m_progress);
}

float IKRootBase::BlendedDepth() const { return Math::Lerp(m_originToTargetZ.x, m_originToTargetZ.y, m_progress); }

void IKRootBase::PlayPop(int index)
{
    SoundManagerPlayer::PlayEffect("Audio/pop (" + std::to_string(index) + ")");
}

void IKRootBase::UpdateLocators() const
{
    for (const Handle<BoneLocator>& locator : m_boneLocators) {
        if (BoneLocator* bone = locator.Get()) {
            bone->UpdateBoneLocatorProgress(m_progress);
        }
    }
}

std::vector<Handle<BoneLocator>> IKRootBase::FindLocators(const std::vector<Transform*>& transforms)
{
    std::vector<Handle<BoneLocator>> locators;
    for (Transform* transform : transforms) {
        if (transform == nullptr) {
            continue;
        }
        if (BoneLocator* locator = transform->GetGameObject().GetComponent<BoneLocator>()) {
            locators.emplace_back(locator);
        }
    }
    return locators;
}
