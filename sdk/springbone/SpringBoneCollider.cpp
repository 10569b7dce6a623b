#include "sdk/springbone/SpringBoneCollider.h"

#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

Vector3 SpringBoneCollider::WorldCenter() const
{
    return GetTransform().TransformPoint(m_offset);
}

float SpringBoneCollider::WorldRadius() const
{
    const Vector3 scale = GetTransform().GetLossyScale();
    return m_radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Vector3 SpringBoneCollider::PushOut(const Vector3& point, float margin) const
{
    const Vector3 center = WorldCenter();
    const float reach = WorldRadius() + margin;
    const Vector3 away = point - center;
    const float distance = Vec3::Magnitude(away);
    if (distance >= reach) {
        return point;
    }
    // A point at the very centre has no way out of its own; push it up, the usual way out for hair.
    const Vector3 direction = distance > 1e-6f ? away / distance : Vec3::Up;
    return center + direction * reach;
}
