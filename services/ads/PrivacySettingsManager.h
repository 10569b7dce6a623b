#pragma once
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/scene/Component.h"

#include <string>

class Button;

// The privacy buttons of the settings screen: the publisher's privacy-settings dialog when the
// player's consent allows changing it, else links to the privacy policy and the terms of use.
// The buttons are prepared once the publisher is set up, each time the screen is shown.
class PrivacySettingsManager : public Component {
public:
    Handle<Button> btnTermsOfUse;  // set on the scene object
    Handle<Button> btnPrivacyPolicy;
    Handle<Button> btnPrivacySettings;
    std::string PrivacyPolicyLink = "https://www.example.com/privacy-policy";
    std::string TermsOfUseLink = "https://www.example.com/terms-of-use";
    // Installed by the game's persistent controller: true once the publisher is set up.
    static inline OwnedCallback<bool()> OnIsCoreInitialized{"PrivacySettingsManager->OnIsCoreInitialized"};

    void OnEnable() override;
    void OnDisable() override;

    // True for the consent states in which the player may change the consent (NPA, PA).
    [[nodiscard]] static bool ShouldShowPrivacySettings();

private:
    Routine PrepareWhenCoreInitialized();
    void PrepareButtons();
    void ShowPrivacyPolicy() const;
    void ShowTermsOfUse() const;
    static void ShowPrivacySettings();

    RoutineHandle m_prepare;
};
