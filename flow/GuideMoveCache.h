#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/MathTypes.h"

class Transform;

// Where an object lifted onto the tutorial layer came from, to put it back exactly.
struct GuideMoveCache {
    InstanceId m_instanceID = 0;
    Handle<Transform> m_originParent;
    Vector3 m_originPosition{0.f};
    Quaternion m_originRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 m_originScale{1.f};
};
