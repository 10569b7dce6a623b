/*
 * Drives the head node from the pointer and leans the pelvis towards it. OnDraging only places the
 * node; Update, once a first drag has begun, measures it against the pelvis node and then turns
 * the pelvis, updates the bones and gives feedback. The measuring comes first because the later
 * steps all use the fresh m_progress.
 */
#include "dancer/IKTargetHeadRoot.h"

#include "dancer/BoneLocator.h"
#include "engine/math/Math.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void IKTargetHeadRoot::SetOriginTargetTrans(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis,
                                            Transform& pelvisRoot, Transform& pelvisBone)
{
    StoreOriginTarget(origin, target, originPelvis, targetPelvis);
    m_pelvisRoot = Handle<Transform>(&pelvisRoot);
    m_localRotation = originPelvis.GetLocalRotation();
    m_pelvisBone = Handle<BoneLocator>(pelvisBone.GetGameObject().GetComponent<BoneLocator>());
    m_progress = 1.f;
    m_preProgress = 1.f;
}

void IKTargetHeadRoot::OnDraging(Vector2 /*screenDelta*/)
{
    const std::optional<Vector3> point = DragPoint();
    if (!point) {
        return;
    }
    const Vector3 position(point->x, point->y, BlendedDepth());
    GetTransform().SetPosition(OnAlignMoveRange.CallOr(position, position));
    GetTransform().SetRotation(BlendedRotation());
}

void IKTargetHeadRoot::OnEndDrag() { SnapOnRelease(); }

void IKTargetHeadRoot::UpdateMoveOffset(const Vector3& offset, bool /*dragging*/)
{
    const Vector3 moved = GetTransform().GetPosition() + offset;
    GetTransform().SetPosition(OnAlignMoveRange.CallOr(moved, moved));
}

void IKTargetHeadRoot::TurnPelvis()
{
    Transform* pelvisRoot = m_pelvisRoot.Get();
    const BoneLocator* pelvisBone = m_pelvisBone.Get();
    if (pelvisRoot == nullptr || pelvisBone == nullptr) {
        return;
    }
    // The lean is the direction from pelvis to head within the x-y plane; dropping z keeps depth
    // differences out of the angle.
    Vector3 lean = Project(GetTransform().GetPosition()) - pelvisRoot->GetPosition();
    lean.z = 0.f;
    const float angle = Vec3::SignedAngle(Vec3::Up, Vec3::Normalized(lean), Vec3::Forward);
    const Quaternion pose = Quat::Nlerp(pelvisBone->GetTargetRotation(), pelvisBone->GetOriginRotation(), m_progress);
    // The axis is worked out on the first turn and then kept, so later changes in the callbacks'
    // answers or the base pelvis don't affect it.
    if (!m_initAxis) {
        const Transform* basePelvis = m_basePelvisTrans.Get();
        const Vector3 up = basePelvis != nullptr ? basePelvis->GetUp() : Vec3::Up;
        m_axis = Quat::RotateVector(Quat::AngleAxis(OnGetRotAngle.CallOr(0.f), up), OnGetRotAxis.CallOr(Vec3::Up));
        m_initAxis = true;
    }
    const Transform* parent = pelvisRoot->GetParent();
    const Quaternion parentRotation = parent != nullptr ? parent->GetRotation() : Quat::Identity;
    // The extra turn fades with the progress: a lean of 40 degrees adds 20 at progress 0.5 and
    // nothing at 0, where the pelvis holds exactly its end rotation under the parent.
    pelvisRoot->SetRotation(parentRotation * pose * Quat::AngleAxis(Math::Lerp(0.f, angle, m_progress), m_axis));
}

void IKTargetHeadRoot::Update()
{
    if (m_isIgnore || !m_draged) {
        return;
    }
    if (!MeasureFromPelvisNode()) {
        return;
    }
    CheckPlayAudio();
    TurnPelvis();
    UpdateLocators();
    CheckGoalReached(true);
    PassProgressToHandle();
}
