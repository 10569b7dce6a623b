/*
 * Plays a two-part scale tween and, when looping, counts down to the next one. Control passes back
 * and forth through animLock: while it is set the tweens run and Update waits, and the end of the
 * shrink tween clears it and rearms the timer.
 */
#include "services/effects/ScaleIdleEffect.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

void ScaleIdleEffect::Start()
{
    currentLocalscale = GetTransform().GetLocalScale();
    animLock = true;
    timer = turnTime;
    PlayPulse();
}

void ScaleIdleEffect::Update()
{
    if (!loop || animLock) {
        return;
    }
    timer -= Time::DeltaTime();
    if (timer <= 0.f) {
        animLock = true;
        PlayPulse();
    }
}

void ScaleIdleEffect::PlayPulse()
{
    // timeRate splits onceTime between the two parts: with 1 and 0.3, growing takes 0.3 s and
    // shrinking 0.7 s.
    Tween::Scale(GetTransform(), currentLocalscale * MaxscaleRate, onceTime * timeRate)
        .SetEase(inCurve)
        .SetOwner(*this)
        .OnComplete([this] {
            Tween::Scale(GetTransform(), currentLocalscale, onceTime * (1.f - timeRate))
                .SetEase(outCurve)
                .SetOwner(*this)
                .OnComplete([this] {
                    animLock = false;
                    timer = turnTime;
                });
        });
}
