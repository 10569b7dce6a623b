/*
 * Sets up the privacy buttons on each enable, after the core reports that it is initialized.
 * OnEnable starts a routine that waits for that report, then PrepareButtons reads the consent
 * state, chooses which buttons show and adds their click listeners. OnDisable stops the routine
 * and removes the listeners, so the next enable starts without old ones.
 */
#include "services/ads/PrivacySettingsManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWidgets.h"
#include "sdk/publisher/PublisherSdk.h"

namespace {
// Removes every listener of the button, including those added by other code. An unset handle is
// skipped.
void ClearClicks(const Handle<Button>& button)
{
    if (button) {
        button->OnClick().RemoveAllListeners();
    }
}
}  // namespace

void PrivacySettingsManager::OnEnable() { m_prepare = StartRoutine(PrepareWhenCoreInitialized()); }

// Disabling only this component does not stop its routine: it is stopped here, so a quick
// disable and enable never prepares the buttons twice.
void PrivacySettingsManager::OnDisable()
{
    StopRoutine(m_prepare);
    ClearClicks(btnPrivacyPolicy);
    ClearClicks(btnTermsOfUse);
    ClearClicks(btnPrivacySettings);
}

Routine PrivacySettingsManager::PrepareWhenCoreInitialized()
{
    // An unbound callback counts as not ready, so the wait goes on until one is installed and
    // returns true.
    co_await WaitUntil([] { return OnIsCoreInitialized.IsBound() && OnIsCoreInitialized.Call(); });
    PrepareButtons();
}

bool PrivacySettingsManager::ShouldShowPrivacySettings()
{
    const EConsentState consent = PublisherSdk::Instance().ConsentState();
    Log::Info("ShouldShowPrivacySettings -> currentConsent = " + ToString(consent));
    const bool show = consent == EConsentState::NPA || consent == EConsentState::PA;
    Log::Info(show ? "ShouldShowPrivacySettings -> return TRUE" : "ShouldShowPrivacySettings -> return FALSE");
    return show;
}

void PrivacySettingsManager::PrepareButtons()
{
    // Read once so that the three buttons agree: true shows the settings button alone, false shows
    // the two links instead.
    const bool settings = ShouldShowPrivacySettings();
    HandleWidgets::SetShown(btnPrivacySettings, settings);
    HandleWidgets::SetShown(btnTermsOfUse, !settings);
    HandleWidgets::SetShown(btnPrivacyPolicy, !settings);
    // Hidden buttons get their listener too. AddListener adds to what is there, so preparing twice
    // without ClearClicks would open the link twice per click.
    if (btnPrivacyPolicy) {
        btnPrivacyPolicy->OnClick().AddListener(*this, [this] { ShowPrivacyPolicy(); });
    }
    if (btnTermsOfUse) {
        btnTermsOfUse->OnClick().AddListener(*this, [this] { ShowTermsOfUse(); });
    }
    if (btnPrivacySettings) {
        btnPrivacySettings->OnClick().AddListener(*this, [] { ShowPrivacySettings(); });
    }
}

// Links open through the application, never through a shell.
void PrivacySettingsManager::ShowPrivacyPolicy() const
{
    Log::Info("ShowPrivacyPolicy -> URL = " + PrivacyPolicyLink);
    Application::OpenURL(PrivacyPolicyLink);
}

void PrivacySettingsManager::ShowTermsOfUse() const
{
    Log::Info("ShowTermsOfUse -> URL = " + TermsOfUseLink);
    Application::OpenURL(TermsOfUseLink);
}

void PrivacySettingsManager::ShowPrivacySettings()
{
    Log::Info("ShowPrivacySettings");
    PublisherSdk::Instance().ShowPrivacySettings();
}
