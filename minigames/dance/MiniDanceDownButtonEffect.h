#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigAssetEnums.h"

class Animator;
class MiniDanceDownButton;
class DanceScreen;
class ParticleSystem;
class RectTransform;

// The tap button's answer to a tap: it swells and settles, a burst in the colour of the judgement
// flies off it and a flash blooms around it. Taps during one answer get none of their own.
class MiniDanceDownButtonEffect : public Component {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.2f;
    static inline const char* const FlashTrigger = "Play";

    void Start() override;

    // The answer to one tap judged `state`, unless one is still running.
    void PlayTapEffect(EMiniDanceState state);
    [[nodiscard]] bool IsLocked() const { return animLock; }

    Handle<RectTransform> button;
    Handle<DanceScreen> miniDanceUI;  // the screen whose judgement each tap shows
    Handle<MiniDanceDownButton> miniDanceDownButton;
    Handle<ParticleSystem> perfectEffect;
    Handle<ParticleSystem> coolEffect;
    Handle<ParticleSystem> missEffect;
    Handle<Animator> flashEffect;

protected:
    // A tap on the relay, after the screen has judged it.
    virtual void OnTap();

private:
    [[nodiscard]] Handle<ParticleSystem> EffectFor(EMiniDanceState state) const;
    void Burst();
    Routine Pulse();

    Handle<ParticleSystem> playEffect;
    bool animLock = false;
};
