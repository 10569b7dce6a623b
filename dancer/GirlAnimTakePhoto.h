#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <memory>
#include <string>

class Animator;
class Camera;
class Texture2D;
class Transform;

// Development tool, never part of play: placed in a scene with a main camera, it shows the dancer
// frozen at a moment of an animation; the debug panel's "Grab" writes a square picture of her as
// "<data folder>/Grab/<m_fileName>".
class GirlAnimTakePhoto : public Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The square capture behind "Grab"; nothing without a file name.
    void Grab();
    // The camera's picture with a see-through background: rendered once on black and once
    // on white, a pixel's alpha is how much of the background shows through.
    [[nodiscard]] std::shared_ptr<Texture2D> Capture(const Rect& rect);
    // The whole screen's see-through picture as "<persistent data folder>/<category>/<fileName>".
    void CaptureScreenshot(const std::string& category, const std::string& fileName);

    Handle<Camera> m_camera;            // the capturing camera; none for the main camera
    Handle<Transform> m_cameraParent;   // the mount of the figure
    std::string m_girl;                 // template path
    float m_rot = 0.f;                  // degrees about the vertical axis
    Vector3 m_localScale{1.f, 1.f, 1.f};
    std::string m_avatar;
    std::string m_controller;
    std::string m_animName;
    float m_animTime = 0.f;             // normalised time at which the pose freezes
    int m_textureSize = 256;
    std::string m_fileName;
    Handle<Animator> m_animator;
};
