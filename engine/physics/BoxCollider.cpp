/*
 * Places the box in world space, taking the absolute scale so that a mirrored object still gives
 * positive half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <glm/common.hpp>

engine::detail::Shape BoxCollider::GetWorldShape() const
{
    const Transform& transform = GetTransform();
    return engine::detail::BoxShape{transform.TransformPoint(GetCenter()), transform.GetRotation(),
                                    glm::abs(m_size * transform.GetLossyScale()) * 0.5f};
}
