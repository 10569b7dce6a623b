#pragma once
#include <string>

// The player's stored haptics switch. It is the haptics package's "active" state, so every haptic,
// whoever plays it, is silent while the switch is off.
class VibrationSwitch {
public:
    static inline const std::string GAME_VIBRAT = "GAME_VIBRAT";  // 0 or absent: on, 1: off

    [[nodiscard]] static bool IsVibrate();  // read from storage once, then cached
    static void SetIsVibrate(bool vibrate);

    // Makes the switch the package's active state; each launch reads it from storage afresh.
    static void BindHaptics();

private:
    static inline int m_isVibrate = -1;  // -1: not read yet
};
