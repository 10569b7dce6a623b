#pragma once
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>

class Material;
class MiniMakeShoeUI;

// Pulses the needle's outline from the moment the sewing step begins until the player first
// touches the screen; afterwards the needle shows no outline.
class NeedleEffect : public Component {
public:
    static inline const char* const OutlineColor = "_OutlineColor";
    static constexpr Color DefaultOutline{1.f, 0.45f, 0.7f, 0.f};

    void Start() override;
    void Update() override;

    [[nodiscard]] bool IsIdle() const { return isIdle; }
    [[nodiscard]] bool IsPulsing() const { return animLock; }
    [[nodiscard]] float OutlineAlpha() const;

    AnimationCurve EffectCurve = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    float timer = 0.8f;
    Handle<MiniMakeShoeUI> miniMakeShoeUI;

private:
    void SetOutlineAlpha(float alpha);
    void StartPulse();

    std::shared_ptr<Material> idleEffectMaterial;
    bool isIdle = false;
    bool animLock = false;
    bool isinit = false;
    Tween m_pulse;
};
