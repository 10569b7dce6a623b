/*
 * Keeps the engine's frame times in one static state that the Time functions share. Reset starts a
 * run, BeginFrame then advances the state for each frame, and the getters read it until the next
 * frame.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace {
struct TimeState {
    float delta = 0.f;
    float unscaledDelta = 0.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realStart = 0.0;
    double realNow = 0.0;
    float scale = 1.f;
    std::int64_t frame = 0;
    float fixedStep = 1.f / 60.f;
    bool inFixedStep = false;
};
TimeState& State()
{
    static TimeState state;
    return state;
}
}  // namespace

// Inside a fixed step the scale is applied at the time of the call; otherwise the value stored by
// BeginFrame is returned.
float Time::DeltaTime() { return State().inFixedStep ? State().fixedStep * State().scale : State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::GetTime() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().realNow - State().realStart; }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.f, scale); }
std::int64_t Time::FrameCount() { return State().frame; }
float Time::FixedDeltaTime() { return State().fixedStep; }
float Time::MaximumDeltaTime() { return 0.1f; }
bool Time::InFixedStep() { return State().inFixedStep; }

void Time::Reset(float fixedStep)
{
    // Also clears the frame count, so the next BeginFrame records a new real start time.
    State() = TimeState{};
    State().fixedStep = fixedStep;
}

void Time::BeginFrame(float unscaledDelta, double realNow)
{
    TimeState& s = State();
    if (s.frame == 0) {
        s.realStart = realNow;
    }
    s.realNow = realNow;
    s.unscaledDelta = unscaledDelta;
    // The scale is read here, so a later SetTimeScale changes this value from the next frame on.
    s.delta = unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += unscaledDelta;
    ++s.frame;
}

void Time::SetInFixedStep(bool inFixedStep) { State().inFixedStep = inFixedStep; }
