#pragma once
#include "engine/scene/Component.h"

#include <string>

// The main menu's settings screen; its static part offers the publisher's rate-us dialog once, by
// itself, when the player starts level 3.
class GameSettingUI : public Component {
public:
    static constexpr int ShowRateUsLevel = 3;
    static inline const std::string RATE_US = "RATE_US";

    // True while the dialog has not been offered; stored as 0 (offer) or 1 (offered).
    [[nodiscard]] static bool RateUs();
    static void SetRateUs(bool rateUs);

    // Called at the begin of every level funnel.
    static void CheckAutoShowRateUsPop();
};
