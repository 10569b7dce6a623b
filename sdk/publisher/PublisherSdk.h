#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Event.h"
#include "sdk/publisher/AnalyticsParams.h"
#include "sdk/publisher/ConsentStore.h"
#include "sdk/publisher/PublisherSdkOptions.h"
#include "sdk/publisher/RewardedVideos.h"
#include "sdk/publisher/SdkCallLog.h"
#include "sdk/publisher/SdkDialog.h"
#include "sdk/publisher/SdkOverlayView.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Engine;

// The stand-in for the publisher's SDK: rewarded videos, interstitials (never shown), banners (none),
// progression analytics, the privacy consent and its dialog, the rate-us dialog and the pause-music
// signal. It lives in the engine as a system: its results and events reach the game in the input
// phase, at least one frame after the request. Its modal layers lie above every canvas, take every
// pointer and the back key. Every call is recorded for tests.
class PublisherSdk final : public EngineSystem {
public:
    // dataDir holds analytics.jsonl and sdk.json; empty: no files. The screen is the logical one.
    PublisherSdk(const PublisherSdkOptions& options, const std::filesystem::path& dataDir, Vector2 screenSize);

    static PublisherSdk& Install(Engine& engine, const PublisherSdkOptions& options);
    [[nodiscard]] static PublisherSdk& Instance();  // the running engine's; it must be installed
    [[nodiscard]] static PublisherSdk* Find();      // none while no engine runs or before it is installed

    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return m_initialized; }

    // Rewarded video. The query and the event always agree.
    [[nodiscard]] bool IsRewardedVideoReady() const { return m_videos.IsReady(); }
    Event<bool>& RewardedReadyChanged() { return m_videos.ReadyChanged(); }
    [[nodiscard]] VideoRequest ShowRewardedVideo(std::string placement, std::function<void(bool watched)> onResult);

    // Interstitials are never ready and never shown: the game continues at once.
    [[nodiscard]] bool IsInterstitialReady() const { return false; }
    void ShowInterstitial(std::string placement, std::function<void()> onClosed);

    // Banners: none is ever shown; the events fire only when a test raises them, and the height is
    // the one the last status change reported (0 until then).
    bool HideBanner();
    [[nodiscard]] int GetBannerHeight() const { return m_bannerHeight; }
    Event<int>& BannerStatusChanged() { return m_bannerStatusChanged; }
    Event<>& BannerReady() { return m_bannerReady; }
    Event<>& BannerModalShown() { return m_bannerModalShown; }
    Event<>& BannerModalClosed() { return m_bannerModalClosed; }
    Event<>& PromotionReady() { return m_promotionReady; }

    // Progression analytics.
    void MissionStarted(int missionId, const AnalyticsParams& params);
    void MissionCompleted(const AnalyticsParams& params);
    void MissionFailed(const AnalyticsParams& params);
    void CustomEvent(const std::string& name, const AnalyticsParams& params, int target);

    // Privacy and rating.
    [[nodiscard]] EConsentState ConsentState() const { return m_consent.Get(); }
    void ShowPrivacySettings();
    void ShowRateUsButton();
    void ShowRateUsPopup();

    Event<bool>& PauseMusic() { return m_videos.PauseMusic(); }

    // The modal layers the interface draws and the player answers.
    [[nodiscard]] const RewardedVideoOverlay* VideoOverlay() const { return m_videos.Overlay(); }
    [[nodiscard]] const std::optional<SdkDialog>& Dialog() const { return m_dialog; }
    [[nodiscard]] bool IsModalOpen() const { return VideoOverlay() != nullptr || m_dialog.has_value(); }
    void CloseVideo();                     // the overlay's Close button: no reward
    void CloseDialog();
    void PickConsent(EConsentState state);  // in the privacy dialog: saved, and the dialog closes
    bool HandleBackKey();                   // closes the top modal layer; false when none is open
    [[nodiscard]] GameObject* OverlayObject() const { return m_view.Root(); }  // "SdkOverlay" once built

    // Tests and scripts.
    void SetRewardedReady(bool ready) { m_videos.SetReady(ready); }
    void SetVideoMode(EVideoMode mode) { m_videos.SetMode(mode); }
    [[nodiscard]] std::optional<std::string> PendingVideo() const { return m_videos.ShowingPlacement(); }
    void ResolveVideo(bool watched);  // delivered on the next frame
    void SetConsentState(EConsentState state) { m_consent.Set(state); }
    void RaiseBannerStatus(int height)
    {
        m_bannerHeight = height;
        m_bannerStatusChanged.Invoke(height);
    }
    void RaiseBannerReady() { m_bannerReady.Invoke(); }
    void RaiseBannerModalShown() { m_bannerModalShown.Invoke(); }
    void RaiseBannerModalClosed() { m_bannerModalClosed.Invoke(); }
    void RaisePromotionReady() { m_promotionReady.Invoke(); }
    void RaisePauseMusic(bool paused) { PauseMusic().Invoke(paused); }
    [[nodiscard]] const std::vector<SdkCall>& Calls() const { return m_calls.Calls(); }
    [[nodiscard]] const std::vector<ERateUsForm>& RateUsCalls() const { return m_rateUsCalls; }
    [[nodiscard]] int PrivacyDialogOpened() const { return m_privacyDialogOpened; }
    // One script line after "sdk ": "rv-ready B", "rv-mode M", "resolve-video B", "consent N", "close".
    bool RunScriptCommand(std::string_view command, std::string& error);

    // F6 toggles readiness (for trying the "not ready" paths); the back key closes the top layer.
    void OnAfterInput() override;
    void OnPersist() override;
    void OnQuit() override;

private:
    void ReadKeys();
    void RecordAnalytics(std::string name, const AnalyticsParams& params, std::optional<int> missionId, std::optional<int> target);
    void OpenDialog(SdkDialog dialog);

    bool m_initialized = false;
    bool m_showDialogs;
    sdk::detail::RewardedVideos m_videos;
    SdkCallLog m_calls;
    ConsentStore m_consent;
    std::optional<SdkDialog> m_dialog;
    std::vector<ERateUsForm> m_rateUsCalls;
    int m_privacyDialogOpened = 0;
    int m_bannerHeight = 0;
    Event<int> m_bannerStatusChanged;
    Event<> m_bannerReady;
    Event<> m_bannerModalShown;
    Event<> m_bannerModalClosed;
    Event<> m_promotionReady;
    Vector2 m_screenSize;
    SdkOverlayView m_view;
};
