#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <vector>

// Pulses the object's scale every CyclingTime seconds: up to maxScale, down to minScale and back to
// its rest scale, optionally followed by a second "buling" pulse.
class ObjScaleEffect : public Component {
public:
    enum class ScaleEffectType { rectTransform = 0, transform = 1 };

    ScaleEffectType scaleEffectType = ScaleEffectType::rectTransform;
    float CyclingTime = 1.f;
    float maxScale = 1.f;
    float minScale = 1.f;
    float toMaxStateTime = 0.f;
    float toMinStateTime = 0.f;
    float toOriginalStateTime = 0.f;
    bool theSecondScale = false;
    float bulingScale = 1.f;
    float tobulingStateTime = 0.f;
    float toSecondOriginalStateTime = 0.f;

    void Start() override;
    void Update() override;

private:
    struct Step {
        float scale;
        float seconds;
    };
    void PlayFrom(std::size_t step);
    [[nodiscard]] std::vector<Step> Steps() const;

    float timer = 0.f;
    bool stateLock = false;
    Vector3 currentScale{1.f};
};
