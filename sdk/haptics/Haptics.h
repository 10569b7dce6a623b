#pragma once
#include "sdk/haptics/HapticsRecorder.h"

#include <functional>

// The haptics stand-in. On a desktop there is no motor: each haptic is a verbose log line, a record,
// and with the flash installed (--haptics-flash, HapticsFlash) an 80 ms flash around the screen.
// The "haptics active" state can be bound to the game's stored switch; while it is off nothing
// plays, and StopAll still stops.
class Haptics {
public:
    static constexpr double FlashSeconds = 0.08;

    static void Play(EHapticType type);
    static void StopAll();

    // The getter and setter of the switch that decides whether haptics play at all.
    static void BindActiveState(std::function<bool()> getter, std::function<void(bool)> setter);
    [[nodiscard]] static bool IsActive();  // true while nothing is bound and not switched off
    static void SetActive(bool active);

    // True for FlashSeconds of real time after a haptic played, until StopAll; only with the flash
    // installed.
    [[nodiscard]] static bool IsFlashing();

    [[nodiscard]] static HapticsRecorder& Recorder();
    static void Reset();  // a fresh process: no binding, active, no records
};
