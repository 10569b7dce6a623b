#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class Button;

// The main menu's settings screen, closed by its back button or the back key; its static part offers
// the publisher's rate-us dialog once, by itself, when the player starts level 3.
class GameSettingUI : public Component {
public:
    static constexpr int ShowRateUsLevel = 3;
    static inline const std::string RATE_US = "RATE_US";

    // True while the dialog has not been offered; stored as 0 (offer) or 1 (offered).
    [[nodiscard]] static bool RateUs();
    static void SetRateUs(bool rateUs);

    // Called at the begin of every level funnel.
    static void CheckAutoShowRateUsPop();

    void Start() override;
    // While shown the back key closes the screen.
    void OnEnable() override;
    void OnDisable() override;

    void OnBackButton();
    void HandleBackAction() { OnBackButton(); }

    Handle<Button> m_backButton;
};
