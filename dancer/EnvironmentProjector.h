#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Transform;

// Turns a projector (a light or decal source on the stage) towards its target, at most
// m_moveSpeed forward-vector units a second, after everything else has moved.
class EnvironmentProjector : public Component {
public:
    void LateUpdate() override;

    Handle<Transform> m_target;
    float m_moveSpeed = 1.f;
};
