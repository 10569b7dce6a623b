/*
 * Moves the forward vector in a straight line towards the unit direction to the target, scaled by
 * frame time; without a target it stays as it is.
 */
#include "dancer/EnvironmentProjector.h"

#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void EnvironmentProjector::LateUpdate()
{
    const Transform* target = m_target.Get();
    if (target == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 towards = Vec3::Normalized(target->GetPosition() - transform.GetPosition());
    transform.SetForward(Vec3::MoveTowards(transform.GetForward(), towards, m_moveSpeed * Time::DeltaTime()));
}
