/*
 * Turns the capsule into a world-space segment and radius, scaling its length and its thickness
 * separately.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Transform.h"

#include <glm/common.hpp>

#include <algorithm>

engine::detail::Shape CapsuleCollider::GetWorldShape() const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = glm::abs(transform.GetLossyScale());
    const int axis = static_cast<int>(m_direction);
    const float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = m_radius * radialScale;
    // Height 2, radius 0.5 and unit scale leave 0.5 on each side; a height below the diameter
    // clamps to 0, leaving a sphere.
    const float halfSegment = std::max(0.f, 0.5f * m_height * scale[axis] - radius);
    Vector3 localAxis(0.f);
    localAxis[axis] = 1.f;
    const Vector3 center = transform.TransformPoint(GetCenter());
    const Vector3 along = transform.TransformDirection(localAxis) * halfSegment;
    return engine::detail::CapsuleShape{center - along, center + along, radius};
}
