/*
 * Owns the running tweens and advances them once per call of OnTweens. Step counts down the delay,
 * reads the start values through Begin, then applies eased progress until the total time is used
 * up and Finish runs the closing callbacks. The `finished` flag is the one sign that a tween is
 * over; the list is swept at the end of OnTweens, so callbacks can add or kill tweens during the
 * pass.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace engine::detail {

namespace {
TweenSystem* g_current = nullptr;

// Float steps of 1/60 s do not add up exactly to a duration; this keeps a 0.5 s tween at 30 steps.
constexpr double TimeEpsilon = 1e-6;

// Logs a standard exception instead of passing it on, so one failing callback does not stop the
// other tweens.
void RunCallback(const std::function<void()>& callback, const char* name)
{
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Tween->") + name + ": " + ex.what());
    }
}

float Progress(const TweenState& tween, int cycle, float t)
{
    // Odd Yoyo cycles run time backwards before easing, so the curve is mirrored: t = 0.25 in
    // cycle 1 is evaluated at 0.75.
    const float local = tween.loopType == ELoopType::Yoyo && cycle % 2 == 1 ? 1.f - t : t;
    return tween.curve ? tween.curve(local) : EvaluateEase(tween.ease, local);
}

void ApplyProgress(TweenState& tween, int cycle, float t)
{
    if (!tween.apply) {
        return;
    }
    try {
        tween.apply(Progress(tween, cycle, t));
    } catch (const std::exception& ex) {
        Log::Error(std::string("Tween->Apply: ") + ex.what());
    }
}

void Begin(TweenState& tween)
{
    // Set before the callbacks so that a completing kill from inside onStart does not begin the
    // tween again.
    tween.started = true;
    RunCallback(tween.readStart, "ReadStart");
    RunCallback(tween.onStart, "OnStart");
}

// Decides where a Yoyo tween comes to rest: with 2 loops the last cycle is 1, which runs backwards
// and ends on the start value. An endless tween uses the cycle it is in.
int LastCycle(const TweenState& tween)
{
    if (tween.loops >= 1) {
        return tween.loops - 1;
    }
    return tween.duration > 0.f ? static_cast<int>(tween.elapsed / tween.duration) : 0;
}

void Finish(TweenState& tween)
{
    ApplyProgress(tween, LastCycle(tween), 1.f);
    // Set before the callbacks, so a Kill made from one of them returns at once and cannot run
    // them twice.
    tween.finished = true;
    RunCallback(tween.onUpdate, "OnUpdate");
    RunCallback(tween.onComplete, "OnComplete");
    RunCallback(tween.onKill, "OnKill");
}
}  // namespace

TweenSystem::TweenSystem()
{
    assert(g_current == nullptr && "one tween system per engine");
    g_current = this;
}

TweenSystem::~TweenSystem() { g_current = nullptr; }

TweenSystem& TweenSystem::Current()
{
    assert(g_current != nullptr && "no engine is running");
    return *g_current;
}

void TweenSystem::Add(std::shared_ptr<TweenState> tween)
{
    tween->createdFrame = Time::FrameCount();
    m_tweens.push_back(std::move(tween));
}

void TweenSystem::OnTweens()
{
    // Callbacks may add tweens and reallocate the list. The copy keeps the iteration valid and the
    // states alive.
    const auto snapshot = m_tweens;
    for (const auto& tween : snapshot) {
        Step(*tween);
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->finished; });
}

void TweenSystem::Step(TweenState& tween)
{
    if (tween.finished || tween.paused || tween.createdFrame >= Time::FrameCount()) {
        return;
    }
    if (!tween.OwnersAlive()) {
        tween.finished = true;
        return;
    }
    const double dt = tween.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!tween.started) {
        tween.delayLeft -= dt;
        if (tween.delayLeft > TimeEpsilon) {
            return;
        }
        // Time past the end of the delay counts towards the motion: with 0.010 s left and a step
        // of 0.016 s, the tween starts 0.006 s in.
        const double carry = std::max(0.0, -tween.delayLeft);
        Begin(tween);
        // The start callback may have killed the tween or destroyed an owner, so both are checked
        // before anything is applied.
        if (tween.finished || !tween.OwnersAlive()) {
            tween.finished = true;
            return;
        }
        tween.elapsed = carry;
    } else {
        tween.elapsed += dt;
    }

    const double total = tween.loops < 0 ? std::numeric_limits<double>::infinity()
                                         : static_cast<double>(tween.loops) * tween.duration;
    // A duration of zero or less finishes at once, even when endless, which also keeps the
    // divisions below from dividing by zero.
    if (tween.duration <= 0.f || tween.elapsed >= total - TimeEpsilon) {
        Finish(tween);
        return;
    }
    // With a duration of 1 and 2.5 elapsed, this is cycle 2 at progress 0.5.
    const int cycle = static_cast<int>(tween.elapsed / tween.duration);
    const double within = tween.elapsed - static_cast<double>(cycle) * tween.duration;
    ApplyProgress(tween, cycle, static_cast<float>(within / tween.duration));
    RunCallback(tween.onUpdate, "OnUpdate");
}

void TweenSystem::Kill(TweenState& tween, bool complete)
{
    if (tween.finished) {
        return;
    }
    if (!tween.OwnersAlive()) {
        tween.finished = true;
        return;
    }
    if (complete) {
        // A tween killed during its delay still needs its start values before it can jump to the
        // end.
        if (!tween.started) {
            Begin(tween);
        }
        Finish(tween);
        return;
    }
    tween.finished = true;
    RunCallback(tween.onKill, "OnKill");
}

int TweenSystem::KillTarget(InstanceId target, bool complete)
{
    int killed = 0;
    const auto snapshot = m_tweens;
    for (const auto& tween : snapshot) {
        if (!tween->finished && tween->Matches(target)) {
            // Tweens with a dead owner are counted too, though they end without callbacks.
            Kill(*tween, complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenSystem::IsTweening(InstanceId target) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [target](const auto& tween) {
        return !tween->finished && tween->OwnersAlive() && tween->Matches(target);
    });
}

int TweenSystem::ActiveCount() const
{
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) {
        return !tween->finished && tween->OwnersAlive();
    }));
}

}  // namespace engine::detail
