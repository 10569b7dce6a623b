#pragma once
#include "game/RigFixture.h"
#include "engine/math/MathTypes.h"

#include <string>

class AnchorCtlUI;
class Camera;
class GameObject;

// The rig with its handles made from templates on an overlay canvas and shown, seen by a main
// camera (with MainCameraFlag) where the pose level puts it.
struct HandleScene {
    explicit HandleScene(bool rendering = false);

    // A handle template as the scene places it: a copyable image with its handle, kept inactive.
    static GameObject& Template(GameObject& canvas, const std::string& name);
    [[nodiscard]] Vector2 ScreenOf(const AnchorCtlUI& handle) const;
    // Lights the dancer with a key light and keeps the pose figures, which stand where she stands,
    // out of the camera's view: how a stage shows her.
    void LightStage();

    RigFixture rig;
    Camera* camera = nullptr;
};
