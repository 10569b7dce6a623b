#pragma once
#include "engine/math/MathTypes.h"

class Transform;

// A transform's local state, the rotation kept as Euler degrees.
struct BigShowTransformData {
    Vector3 m_localPosition{0.f};
    Vector3 m_localRotation{0.f};
    Vector3 m_localScale{1.f};

    void RecordTransform(const Transform& transform);
    void AssignTransform(Transform& transform) const;
};
