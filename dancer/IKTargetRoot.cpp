/*
 * Moves a limb's node under the pointer, held within the limb's reach, and measures it against the
 * end pose carried along with the pelvis node. SetOriginTargetTrans must come before SetIgnore,
 * which reads the stored end bone.
 */
#include "dancer/IKTargetRoot.h"

#include "dancer/PoseLevel.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"

void IKTargetRoot::SetOriginTargetTrans(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis,
                                        Transform& pelvisRoot, Transform& bone)
{
    StoreOriginTarget(origin, target, originPelvis, targetPelvis);
    m_pelvisRoot = Handle<Transform>(&pelvisRoot);
    m_bone = Handle<Transform>(&bone);
    m_progress = 1.f;
}

void IKTargetRoot::SetRootBoneAndBoneLength(Transform& rootBone, const Transform& baseEndBone, const Transform& baseFirstBone)
{
    m_rootBone = Handle<Transform>(&rootBone);
    m_maxDistance = Vec3::Distance(Project(baseEndBone.GetPosition()), Project(baseFirstBone.GetPosition()));
}

void IKTargetRoot::SetIgnore(bool ignore)
{
    m_isIgnore = ignore;
    if (!ignore) {
        return;
    }
    // Update returns early for an ignored node, so this 0 isn't measured over and the bones keep
    // receiving the end pose's progress.
    m_progress = 0.f;
    m_draged = true;
    const PoseLevel* level = PoseLevel::Instance();
    const Vector3 offset = level != nullptr ? level->m_levelConfig.m_ignoreAnchorOffset : Vector3(0.f);
    if (const Transform* target = m_targetTrans.Get()) {
        GetTransform().SetPosition(target->GetPosition() - offset);
        GetTransform().SetRotation(target->GetRotation());
    }
}

void IKTargetRoot::OnBeginDrag()
{
    m_draged = true;
    if (OnStartDrag.IsBound()) {
        OnStartDrag.Call();
    }
}

void IKTargetRoot::OnDraging(Vector2 /*screenDelta*/)
{
    const std::optional<Vector3> point = DragPoint();
    if (!point) {
        return;
    }
    Vector3 position = *point;
    if (const Transform* rootBone = m_rootBone.Get()) {
        const Vector3 root = Project(rootBone->GetPosition());
        // Taking the root's z makes the reach test depend on x and y alone.
        const Vector3 flat(position.x, position.y, root.z);
        if (Vec3::Distance(flat, root) > m_maxDistance) {
            // With the root at (0, 0), a reach of 2 and the pointer at (3, 4), the distance is 5
            // and the node stops at (1.2, 1.6), still in the pointer's direction.
            const Vector3 reached = root + Vec3::Normalized(flat - root) * m_maxDistance;
            position.x = reached.x;
            position.y = reached.y;
        }
    }
    position.z = BlendedDepth();
    GetTransform().SetPosition(OnAlignMoveRange.CallOr(position, position));
    GetTransform().SetRotation(BlendedRotation());
}

void IKTargetRoot::OnEndDrag() { SnapOnRelease(); }

void IKTargetRoot::UpdateMoveOffset(const Vector3& offset, bool /*dragging*/)
{
    const Vector3 moved = GetTransform().GetPosition() + offset;
    // An ignored node skips the range callback, so it follows the pelvis by the full offset.
    GetTransform().SetPosition(m_isIgnore ? moved : OnAlignMoveRange.CallOr(moved, moved));
}

void IKTargetRoot::Update()
{
    // This runs before the early returns so that the bones of ignored and undragged limbs are
    // updated too; a progress measured below reaches them on the next Update.
    UpdateLocators();
    if (m_isIgnore || !m_draged) {
        return;
    }
    if (!MeasureFromPelvisNode()) {
        return;
    }
    CheckPlayAudio();
    CheckGoalReached(true);
    PassProgressToHandle();
}
