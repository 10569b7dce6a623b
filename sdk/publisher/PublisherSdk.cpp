/*
 * Stands in for a publisher's SDK inside the engine: calls are recorded with their frame number,
 * rewarded videos are handed to a request queue, and dialogs are a single optional value that a
 * view draws. Each frame OnAfterInput reads the keys, advances the videos and then syncs the view
 * to the result. Back key, script commands and view callbacks change that same state through the
 * same few methods. Recorded calls are flushed when the engine persists or quits.
 */
#include "sdk/publisher/PublisherSdk.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/DateTicks.h"
#include "engine/time/Time.h"

#include <cassert>
#include <sstream>

namespace {

std::filesystem::path InDataDir(const std::filesystem::path& dataDir, const char* file)
{
    // Joining an empty directory with the name would give a relative path in the working
    // directory; an empty path instead keeps the consent in memory only.
    return dataDir.empty() ? std::filesystem::path() : dataDir / file;
}

std::string UtcNowText()
{
    return Engine::Exists() ? DateTicks::ToIso8601(Engine::Current().Clock().UtcNowTicks()) : std::string();
}

// Only the exact lower-case words count. Anything else, a missing argument included, gives no
// value, which RunScriptCommand treats as a command that does not match.
std::optional<bool> ParseScriptBool(std::string_view word)
{
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    return std::nullopt;
}

}  // namespace

PublisherSdk::PublisherSdk(const PublisherSdkOptions& options, const std::filesystem::path& dataDir, Vector2 screenSize)
    : m_showDialogs(options.showDialogs),
      m_videos(options.videoMode, options.rewardedReady, options.reloadSeconds),
      m_calls(InDataDir(dataDir, "analytics.jsonl")),
      m_consent(InDataDir(dataDir, "sdk.json")),
      m_screenSize(screenSize),
      m_view([this] { HandleBackKey(); }, [this](EConsentState state) { PickConsent(state); })
{
    // Set rather than Save: a consent given by option overrides the one loaded from the file for
    // this run and leaves the file as it was.
    if (options.consent) {
        m_consent.Set(static_cast<EConsentState>(*options.consent));
    }
}

PublisherSdk& PublisherSdk::Install(Engine& engine, const PublisherSdkOptions& options)
{
    engine.AddSystem(std::make_unique<PublisherSdk>(options, engine.Config().dataDir, Vector2(engine.Config().screen)));
    return *engine.GetSystem<PublisherSdk>();
}

PublisherSdk* PublisherSdk::Find() { return Engine::Exists() ? Engine::Current().GetSystem<PublisherSdk>() : nullptr; }

// For callers that run after Install; code that may run without an engine or without this system
// uses Find and checks for null.
PublisherSdk& PublisherSdk::Instance()
{
    PublisherSdk* sdk = Find();
    assert(sdk != nullptr && "the publisher SDK is installed when the engine starts");
    return *sdk;
}

void PublisherSdk::Initialize()
{
    m_initialized = true;
    m_calls.Record({Time::FrameCount(), "Initialize", {}, std::nullopt, std::nullopt});
    Log::Info("PublisherSdk->Initialize: rewarded video " + ToString(m_videos.Mode()) + ", ready " +
              (m_videos.IsReady() ? "True" : "False") + ", consent " + ToString(m_consent.Get()));
}

VideoRequest PublisherSdk::ShowRewardedVideo(std::string placement, std::function<void(bool)> onResult)
{
    // The record copies the placement first, because the next line moves it away.
    m_calls.Record({Time::FrameCount(), "ShowRewardedVideo", {{"placement", placement}}, std::nullopt, std::nullopt});
    return m_videos.Request(std::move(placement), std::move(onResult));
}

void PublisherSdk::ShowInterstitial(std::string placement, std::function<void()> onClosed)
{
    m_calls.Record({Time::FrameCount(), "ShowInterstitial", {{"placement", std::move(placement)}}, std::nullopt, std::nullopt});
    // No advert is shown, so the callback runs before this method returns; callers must be ready
    // for that. An empty callback is skipped.
    if (onClosed) {
        onClosed();
    }
}

bool PublisherSdk::HideBanner()
{
    m_calls.Record({Time::FrameCount(), "HideBanner", {}, std::nullopt, std::nullopt});
    return true;
}

void PublisherSdk::MissionStarted(int missionId, const AnalyticsParams& params)
{
    RecordAnalytics("MissionStarted", params, missionId, std::nullopt);
}

void PublisherSdk::MissionCompleted(const AnalyticsParams& params) { RecordAnalytics("MissionCompleted", params, std::nullopt, std::nullopt); }

void PublisherSdk::MissionFailed(const AnalyticsParams& params) { RecordAnalytics("MissionFailed", params, std::nullopt, std::nullopt); }

void PublisherSdk::CustomEvent(const std::string& name, const AnalyticsParams& params, int target)
{
    // The event's name travels as the first parameter: "shop" with level 3 is recorded as name
    // "shop", then level 3.
    AnalyticsParams withName{{"name", name}};
    withName.insert(withName.end(), params.begin(), params.end());
    RecordAnalytics("CustomEvent", withName, std::nullopt, target);
}

void PublisherSdk::RecordAnalytics(std::string name, const AnalyticsParams& params, std::optional<int> missionId, std::optional<int> target)
{
    m_calls.RecordAnalytics({Time::FrameCount(), std::move(name), params, missionId, target}, UtcNowText());
}

void PublisherSdk::ShowPrivacySettings()
{
    m_calls.Record({Time::FrameCount(), "ShowPrivacySettings", {}, std::nullopt, std::nullopt});
    ++m_privacyDialogOpened;
    OpenDialog({ESdkDialog::PrivacySettings, ERateUsForm::Button});
}

void PublisherSdk::ShowRateUsButton()
{
    m_calls.Record({Time::FrameCount(), "ShowRateUsButton", {}, std::nullopt, std::nullopt});
    m_rateUsCalls.push_back(ERateUsForm::Button);
    OpenDialog({ESdkDialog::RateUs, ERateUsForm::Button});
}

void PublisherSdk::ShowRateUsPopup()
{
    m_calls.Record({Time::FrameCount(), "ShowRateUsPopup", {}, std::nullopt, std::nullopt});
    m_rateUsCalls.push_back(ERateUsForm::Popup);
    OpenDialog({ESdkDialog::RateUs, ERateUsForm::Popup});
}

void PublisherSdk::OpenDialog(SdkDialog dialog)
{
    // A new dialog replaces the one that is open. With dialogs switched off the callers have still
    // recorded and counted the request, but m_dialog stays empty, so a later PickConsent is
    // refused.
    if (m_showDialogs) {
        m_dialog = dialog;
    }
}

void PublisherSdk::CloseVideo()
{
    if (VideoOverlay() != nullptr) {
        m_videos.Resolve(false);
    }
}

void PublisherSdk::CloseDialog() { m_dialog.reset(); }

void PublisherSdk::PickConsent(EConsentState state)
{
    // A choice is accepted only while the privacy dialog is open, so a late or stray callback
    // cannot overwrite the stored consent.
    if (!m_dialog || m_dialog->kind != ESdkDialog::PrivacySettings) {
        Log::Warning("PublisherSdk->PickConsent: the privacy dialog is not open");
        return;
    }
    m_consent.Save(state);
    Log::Info("PublisherSdk->PickConsent: " + ToString(state));
    m_dialog.reset();
}

bool PublisherSdk::HandleBackKey()
{
    // One press closes one layer, the video before the dialog. A video closed this way resolves as
    // not watched, and a privacy dialog closed this way leaves the consent unchanged. The result
    // tells the caller whether the key was used up.
    if (VideoOverlay() != nullptr) {
        CloseVideo();
        return true;
    }
    if (m_dialog) {
        CloseDialog();
        return true;
    }
    return false;
}

void PublisherSdk::ResolveVideo(bool watched)
{
    if (!m_videos.Resolve(watched)) {
        Log::Warning("PublisherSdk->ResolveVideo: no rewarded video is showing");
    }
}

bool PublisherSdk::RunScriptCommand(std::string_view command, std::string& error)
{
    std::istringstream words{std::string(command)};
    std::string verb;
    std::string argument;
    words >> verb >> argument;
    const auto flag = ParseScriptBool(argument);
    // A known verb with a bad flag falls through to the last branch: "rv-ready yes" is reported as
    // an unknown command. Words after the second are ignored.
    if (verb == "rv-ready" && flag) {
        SetRewardedReady(*flag);
    } else if (verb == "resolve-video" && flag) {
        ResolveVideo(*flag);
    } else if (verb == "rv-mode") {
        // A temporary options object lends its parser, so scripts accept the same words as the
        // command-line option; only the parsed mode is taken from it.
        PublisherSdkOptions options;
        if (!options.Apply("--sdk-rv", argument, error)) {
            return false;
        }
        SetVideoMode(options.videoMode);
    } else if (verb == "consent") {
        PublisherSdkOptions options;
        if (!options.Apply("--sdk-consent", argument, error)) {
            return false;
        }
        SetConsentState(static_cast<EConsentState>(*options.consent));
    } else if (verb == "close" && argument.empty()) {
        // Succeeds even when nothing is open, since the result of HandleBackKey is not checked.
        HandleBackKey();
    } else {
        error = "unknown sdk command: " + std::string(command);
        return false;
    }
    return true;
}

void PublisherSdk::OnAfterInput()
{
    // The view is synced last so that a key press or a video that ends in this update shows in the
    // same frame.
    ReadKeys();
    m_videos.Update();
    m_view.Sync(VideoOverlay(), m_dialog, m_screenSize);
}

void PublisherSdk::ReadKeys()
{
    if (Input::GetKeyDown(EKeyCode::F6)) {
        SetRewardedReady(!IsRewardedVideoReady());
        Log::Info(std::string("PublisherSdk->ReadKeys: rewarded video ready ") + (IsRewardedVideoReady() ? "True" : "False"));
    }
    // HandleBackKey runs only on a fresh press, and the key is consumed only if it closed
    // something; otherwise Escape stays available to the game.
    if (Input::GetKeyDown(EKeyCode::Escape) && HandleBackKey()) {
        Input::ConsumeKeyDown(EKeyCode::Escape);  // the game's back queue never sees it
    }
}

void PublisherSdk::OnPersist() { m_calls.Flush(); }

void PublisherSdk::OnQuit()
{
    // Pending videos and the dialog are dropped first, then the calls recorded so far are flushed.
    m_videos.Clear();
    m_dialog.reset();
    m_calls.Flush();
    Log::Info("PublisherSdk->Shutdown");
}
