/*
 * Moves the pelvis node and reports each shift through OnMoveAnchorOffset, so that other nodes can
 * follow. A zero offset marks the beginning and end of a drag.
 */
#include "dancer/IKTargetPelvisRoot.h"

#include "engine/scene/Transform.h"

void IKTargetPelvisRoot::SetOriginTargetTrans(Transform& origin, Transform& target, Transform& originPelvis, Transform& targetPelvis)
{
    StoreOriginTarget(origin, target, originPelvis, targetPelvis);
    m_draged = false;
}

void IKTargetPelvisRoot::Moved(const Vector3& offset, bool dragging) const
{
    if (OnMoveAnchorOffset) {
        OnMoveAnchorOffset(offset, dragging);
    }
}

void IKTargetPelvisRoot::AlignPosition()
{
    const Vector3 old = GetTransform().GetPosition();
    const Vector3 moved = old + m_originPoseOffset;
    GetTransform().SetPosition(OnAlignMoveRange.CallOr(moved, moved));
    // The offset is taken after the range callback has had its say, so followers move by the
    // distance really covered and not by the one asked for.
    Moved(GetTransform().GetPosition() - old, true);
}

void IKTargetPelvisRoot::OnBeginDrag()
{
    Moved(Vector3(0.f), true);
    m_draged = true;
}

void IKTargetPelvisRoot::OnDraging(Vector2 /*screenDelta*/)
{
    const std::optional<Vector3> point = DragPoint();
    if (!point) {
        return;
    }
    const Vector3 old = GetTransform().GetPosition();
    const Vector3 position(point->x, point->y, BlendedDepth());
    GetTransform().SetPosition(OnAlignMoveRange.CallOr(position, position));
    Moved(GetTransform().GetPosition() - old, true);
}

void IKTargetPelvisRoot::OnEndDrag() { Moved(Vector3(0.f), false); }

void IKTargetPelvisRoot::Update()
{
    // Until the first drag the progress is held at 1. Releasing doesn't clear m_draged, so
    // measuring goes on after the drag ends.
    if (m_isIgnore || !m_draged) {
        m_progress = 1.f;
        return;
    }
    Measure(m_targetPelvisPlane + m_targetDir, m_originPelvisPlane + m_originDir);
    CheckPlayAudio();
    // Without a bound callback the type falls back to Align_Position, and reaching the goal gives
    // no haptic.
    const bool counts = OnLevelWinType.CallOr(LevelWinType::Align_Position) == LevelWinType::Anchor_Position;
    CheckGoalReached(counts);
    PassProgressToHandle();
}
