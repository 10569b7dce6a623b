/*
 * Stores two local placements of a bone and moves the bone to either one or between them. The
 * setters only store; the bone moves when an Align or Update method is called. m_pause stops both
 * Update methods, progress value included, but not the Align methods.
 */
#include "dancer/BoneLocator.h"

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

void BoneLocator::SetStartTransform(const Vector3& position, const Quaternion& rotation)
{
    m_originPosition = position;
    m_originRotation = rotation;
}

void BoneLocator::SetTargetTransform(const Vector3& position, const Quaternion& rotation)
{
    m_targetPosition = position;
    m_targetRotation = rotation;
}

void BoneLocator::AlignWithStartTransform()
{
    GetTransform().SetLocalPosition(m_originPosition);
    GetTransform().SetLocalRotation(m_originRotation);
}

void BoneLocator::AlignWithTargetTransform()
{
    GetTransform().SetLocalPosition(m_targetPosition);
    GetTransform().SetLocalRotation(m_targetRotation);
}

void BoneLocator::UpdateBoneLocatorProgress(float progress)
{
    if (m_pause) {
        return;
    }
    // The raw value is kept while the blend uses the clamped one: 1.2 is reported as 1.2 but poses
    // the bone as 1.
    m_progress = progress;
    const float t = Math::Clamp01(progress);
    Vector3 position = GetTransform().GetLocalPosition();
    // The end value comes first: from end z 0 and start z 4, progress 0.25 gives 1.
    position.z = Math::Lerp(m_targetPosition.z, m_originPosition.z, t);
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalRotation(Quat::Nlerp(m_targetRotation, m_originRotation, t));
}

void BoneLocator::UpdateProgress(float progress)
{
    if (m_pause) {
        return;
    }
    m_progress = progress;
    const float t = Math::Clamp01(progress);
    GetTransform().SetLocalPosition(Vec3::Lerp(m_targetPosition, m_originPosition, t));
    GetTransform().SetLocalRotation(Quat::Nlerp(m_targetRotation, m_originRotation, t));
}
