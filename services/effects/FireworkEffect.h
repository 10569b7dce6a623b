#pragma once
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Image;
class ParticleSystem;

// A firework show each time it is enabled: the camera flash plays for `cameraTimer` seconds while
// the white image's alpha follows the curve, then the fireworks go off one by one in a new random
// order, `intervalTime` seconds apart.
class FireworkEffect : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "album/FireworkEffect";

    std::vector<Handle<ParticleSystem>> fireworks;
    Handle<ParticleSystem> cameraFlashLight;
    float intervalTime = 0.3f;
    float cameraTimer = 0.3f;
    Handle<Image> flashWhite;
    AnimationCurve flashWhiteAnimationCurve = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);  // alpha over 0 .. 1

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlayShow();
    void FadeFlash();
};
