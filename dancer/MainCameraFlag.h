#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Camera;

// Marks the camera that the rig casts its drag rays from and the handles project through. The
// last one enabled is the instance, so a scene with several cameras follows the active one.
class MainCameraFlag : public Component {
public:
    [[nodiscard]] static MainCameraFlag* Instance() { return s_instance.Get(); }
    [[nodiscard]] Camera* GetCamera() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Handle<MainCameraFlag> s_instance;
};
