/*
 * Places the sphere in world space for shape queries, reading the transform afresh on each call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <glm/common.hpp>

#include <algorithm>

engine::detail::Shape SphereCollider::GetWorldShape() const
{
    const Transform& transform = GetTransform();
    // Absolute values, so a mirroring scale of -2 doubles the radius instead of negating it.
    const Vector3 scale = glm::abs(transform.GetLossyScale());
    return engine::detail::SphereShape{transform.TransformPoint(GetCenter()),
                                       m_radius * std::max({scale.x, scale.y, scale.z})};
}
