#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <memory>

class Camera;
class Texture2D;
class Transform;

// A development aid on a camera: frames a target for a capture and reads the camera's picture.
class GameScreenShot : public Component {
public:
    float ScreenDistanceY = 20.f;
    Vector2 m_cameraScreenSize{512.f, 512.f};

    // Sets the orthographic size of the camera on this object from the target's height on screen.
    void ScreenShot(Transform& target);
    // Renders the camera into its target texture and reads m_cameraScreenSize pixels of it into a
    // new texture (RGBA, no mipmaps); the render texture is released. None, logged, without a target.
    std::shared_ptr<Texture2D> CaptureCameras(Camera& camera);

private:
    Handle<Camera> m_camera;
};
