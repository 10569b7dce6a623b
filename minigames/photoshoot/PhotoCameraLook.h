#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Transform;

// Keeps a camera aimed at the dancer's root bone, with the world's up as up.
class PhotoCameraLook : public Component {
public:
    void Start() override;
    void LateUpdate() override;

    Handle<Transform> m_Camera;
    Handle<Transform> m_Target;

private:
    void FindTarget();
};
