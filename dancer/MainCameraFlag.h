#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

class Camera;

// Marks the camera that the rig casts its drag rays from and the handles project through, and
// shakes its viewport on demand. The last one enabled is the instance, so a scene with several
// cameras follows the active one.
class MainCameraFlag : public Component {
public:
    [[nodiscard]] static MainCameraFlag* Instance() { return s_instance.Get(); }
    [[nodiscard]] Camera* GetCamera() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Jitters the viewport origin for half a second; a new shake restarts the running one.
    void ShakeCamera();
    [[nodiscard]] bool IsShaking() const { return m_isShakeCamera; }

    float shakeLevel = 3.f;
    float setShakeTime = 0.5f;
    float shakeFps = 45.f;

private:
    static inline Handle<MainCameraFlag> s_instance;
    Vector3 m_currentPos{0.f, 0.f, 0.f};
    bool m_isShakeCamera = false;
    float m_fps = 0.f;
    float m_shakeTime = 0.f;
    float m_frameTime = 0.f;
    float m_shakeDelta = 0.f;
};
