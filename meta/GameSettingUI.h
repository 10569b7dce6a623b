#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class Button;
class SoundManagerPlayer;

// The main menu's settings screen: switches for the music, the sound effects and vibration (each a
// button showing its "ON" or "OFF" child), the publisher's rate-us dialog and, through the privacy
// component on the same object, the privacy buttons. Its back buttons and the back key close it.
// Its static part offers the rate-us dialog once, by itself, when the player starts level 3.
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

    void InitClickEvent();
    void OnRateUsBbutton();
    void OnBackButton();
    void HandleBackAction() { OnBackButton(); }
    void SetBgmMuteIcon();
    void SetSFXMuteIcon();
    void SetVibrationIcon();

    [[nodiscard]] static SoundManagerPlayer* m_SoundManagerPlayer();

    Handle<Button> VibrationBtn;
    Handle<Button> BGM;
    Handle<Button> SFX;
    Handle<Button> BackBtn;
    Handle<Button> BgBackBtn;  // the dimmed background
    Handle<Button> RateUsBtn;

private:
    void OnBgmButton();
    void OnSfxButton();
    void OnVibrationButton();
};
