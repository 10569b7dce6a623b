#include "services/effects/FireworkEffect.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void FireworkEffect::OnEnable() { StartRoutine(PlayShow()); }

// The flash, the fade and the launches belong to this showing; a hidden show does not finish them
// later, and the next showing starts afresh.
void FireworkEffect::OnDisable()
{
    StopAllRoutines();
    Tween::Kill(*this);
}

Routine FireworkEffect::PlayShow()
{
    if (cameraFlashLight) {
        cameraFlashLight->Play();
    }
    FadeFlash();
    co_await WaitSeconds(cameraTimer);
    if (cameraFlashLight) {
        cameraFlashLight->Stop();
    }
    // A seeded shuffle: every order equally likely, and a run repeats with its seed.
    Random::Shuffle(fireworks);
    for (const Handle<ParticleSystem>& firework : fireworks) {
        if (firework) {
            firework->Play();
        }
        co_await WaitSeconds(intervalTime);
    }
}

void FireworkEffect::FadeFlash()
{
    if (!flashWhite) {
        return;
    }
    const Color start = flashWhite->GetColor();
    Tween::Value(*this, 0.f, 1.f, cameraTimer, [this, start](float value) {
        if (flashWhite) {
            flashWhite->SetColor(Color(start.r, start.g, start.b, flashWhiteAnimationCurve.Evaluate(value)));
        }
    });
}
