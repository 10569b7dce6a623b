/*
 * Turns haptic calls into a log line, a record and a flash start time. A single static state is
 * shared by all the methods. Play asks IsActive before it writes anything, and IsFlashing later
 * compares the stored start time with the real-time clock.
 */
#include "sdk/haptics/Haptics.h"

#include "sdk/haptics/HapticsFlash.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <optional>

namespace {

struct HapticsState {
    std::function<bool()> getActive;
    std::function<void(bool)> setActive;
    bool active = true;
    std::optional<double> flashStart;
    HapticsRecorder recorder;
};

HapticsState& State()
{
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::Play(EHapticType type)
{
    if (!IsActive()) {
        return;
    }
    Log::Verbose("Haptics->Play: " + ToString(type));
    State().recorder.Record({Time::FrameCount(), type});
    State().flashStart = Time::RealtimeSinceStartup();
}

void Haptics::StopAll()
{
    Log::Verbose("Haptics->StopAll");
    State().recorder.RecordStop();
    State().flashStart.reset();
}

void Haptics::BindActiveState(std::function<bool()> getter, std::function<void(bool)> setter)
{
    State().getActive = std::move(getter);
    State().setActive = std::move(setter);
}

bool Haptics::IsActive() { return State().getActive ? State().getActive() : State().active; }

void Haptics::SetActive(bool active)
{
    // With a setter bound, the local flag keeps its old value, which counts again once the getter
    // is unbound.
    if (State().setActive) {
        State().setActive(active);
    } else {
        State().active = active;
    }
}

bool Haptics::IsFlashing()
{
    const HapticsState& state = State();
    // A haptic at 10.00 s still flashes at 10.05 s but not at 10.09 s; another Play restarts the
    // time.
    return HapticsFlash::IsInstalled() && state.flashStart && Time::RealtimeSinceStartup() - *state.flashStart < FlashSeconds;
}

HapticsRecorder& Haptics::Recorder() { return State().recorder; }

void Haptics::Reset() { State() = HapticsState{}; }
