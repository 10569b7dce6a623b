/*
 * Waits with a countdown, then plays a chain of scale tweens in which each completion starts the
 * next. While the chain runs, stateLock stops the countdown.
 */
#include "services/effects/ObjScaleEffect.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

void ObjScaleEffect::Start()
{
    timer = CyclingTime;
    // A rect transform is the object's transform, so both kinds scale the same component.
    currentScale = GetTransform().GetLocalScale();
}

void ObjScaleEffect::Update()
{
    if (stateLock) {
        return;
    }
    timer -= Time::DeltaTime();
    if (timer <= 0.f) {
        // Locked before the first step, or the next Update would start a second chain over this
        // one.
        stateLock = true;
        PlayFrom(0);
    }
}

std::vector<ObjScaleEffect::Step> ObjScaleEffect::Steps() const
{
    std::vector<Step> steps{{maxScale, toMaxStateTime}, {minScale, toMinStateTime}, {1.f, toOriginalStateTime}};
    if (theSecondScale) {
        steps.push_back({bulingScale, tobulingStateTime});
        steps.push_back({1.f, toSecondOriginalStateTime});
    }
    return steps;
}

void ObjScaleEffect::PlayFrom(std::size_t step)
{
    const auto steps = Steps();
    // Past the last step the wait restarts, so a full period is CyclingTime plus all step
    // durations: 1 s and three 0.2 s steps repeat about every 1.6 s.
    if (step >= steps.size()) {
        stateLock = false;
        timer = CyclingTime;
        return;
    }
    // Factors apply to the rest scale, not the current one: rest 2 with maxScale 1.5 goes to 3,
    // and factor 1 returns to 2.
    Tween::Scale(GetTransform(), currentScale * steps[step].scale, steps[step].seconds)
        .SetOwner(*this)
        .OnComplete([this, step] { PlayFrom(step + 1); });
}
