/*
 * Copies a transform's local position, rotation and scale into plain vectors and writes them back
 * on request.
 */
#include "minigames/bigshow/BigShowTransformData.h"

#include "engine/math/Quat.h"
#include "engine/scene/Transform.h"

void BigShowTransformData::RecordTransform(const Transform& transform)
{
    m_localPosition = transform.GetLocalPosition();
    m_localRotation = transform.GetLocalEulerAngles();
    m_localScale = transform.GetLocalScale();
}

void BigShowTransformData::AssignTransform(Transform& transform) const
{
    transform.SetLocalPosition(m_localPosition);
    // Rotation is stored as Euler degrees, so it becomes a quaternion again here.
    transform.SetLocalRotation(Quat::Euler(m_localRotation));
    transform.SetLocalScale(m_localScale);
}
