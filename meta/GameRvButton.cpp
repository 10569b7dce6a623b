/*
 * Runs a rewarded-video button from binding to result. InitRvEvent asks AdsHelper for a request
 * and passes it two callbacks, one for the result and one for readiness changes; OnTap shows that
 * request's video. From an accepted tap on, m_clicked blocks further taps until a failed result,
 * OnEnable or a new InitRvEvent clears it. The game music is paused through a global event before
 * the video and resumed by the result, or by DropRequest when the request goes while its video is
 * showing.
 */
#include "meta/GameRvButton.h"

#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/TextTip.h"
#include "framework/Event/GlobalEvent.h"
#include "framework/Widget/TemplateUi.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/ads/RVEvent.h"

namespace {
void DispatchPauseGameMusic(bool pause) { GlobalEvent::DispatchEvent("PauseGameMusic", EventArgs{pause}); }

// Calls the hook through a copy, so a hook that replaces or clears itself while running does not
// destroy the function being executed. An empty hook is skipped.
void RunHook(const std::function<void(const std::string&)>& hook, const std::string& location)
{
    if (auto run = hook) {
        run(location);
    }
}
}  // namespace

GameRvButton::GameRvButton() = default;
GameRvButton::~GameRvButton() = default;

void GameRvButton::Awake()
{
    m_button = Handle<Button>(GetComponent<Button>());
    if (m_button) {
        m_button->OnClick().AddListener(*this, [this] { OnTap(); });
    } else {
        Log::Warning("GameRvButton->Awake: " + GetGameObject().GetName() + " has no button to tap");
    }
    // With m_autoInitRvEvent off there is no request until InitRvEvent is called from outside; a
    // tap that gets through before that shows the no-ad tip.
    if (m_autoInitRvEvent) {
        InitRvEvent(m_location);
    }
}

void GameRvButton::OnEnable()
{
    m_clicked = false;
    AutoFreshButtonState();
}

void GameRvButton::OnDestroy() { DropRequest(); }

void GameRvButton::InitRvEvent(const std::string& location)
{
    // The old request goes before the new one is asked for, so one button never holds two requests
    // at a time.
    DropRequest();
    m_clicked = false;
    m_location = location;
    m_event = AdsHelper::ShowRewardingAd(
        location, [this](bool success) { OnRewardAdEnd(success); }, [this](bool ready) { OnRvStateChange(ready); });
    AutoFreshButtonState();
}

void GameRvButton::DropRequest()
{
    // IsShowing has to be read before the reset destroys the request; afterwards nothing here
    // would tell that the music is still paused.
    const bool wasShowing = m_event && m_event->IsShowing();
    m_event.reset();
    if (wasShowing) {
        DispatchPauseGameMusic(false);
    }
}

void GameRvButton::SetActive(bool active)
{
    GetGameObject().SetActive(active);
    if (active) {
        RunHook(QuorvEventManager::OnRvImpression, m_location);
    }
}

// Asks for the readiness at once instead of waiting for the change callback: on enabling, after
// binding and after a result.
void GameRvButton::AutoFreshButtonState() { OnRvStateChange(AdsHelper::IsRewardAdReady()); }

void GameRvButton::OnRvStateChange(bool ready)
{
    // Without a button the faces stay as they are, but OnRvStateChangeAction still runs.
    if (m_button) {
        m_button->SetInteractable(ready);
        if (m_bg) {
            m_bg->GetGameObject().SetActive(ready);
        }
        if (m_bgGrey) {
            m_bgGrey->GetGameObject().SetActive(!ready);
        }
    }
    if (auto action = OnRvStateChangeAction) {
        action(ready);
    }
}

void GameRvButton::OnTap()
{
    if (m_clicked) {
        return;
    }
    // Readiness is asked again at the tap, since the button's look reflects just the last state it
    // was told.
    if (!AdsHelper::NEED_ADS || !AdsHelper::IsRewardAdReady() || !m_event) {
        TextTip::ShowADUnavible();
        return;
    }
    DispatchPauseGameMusic(true);
    RunHook(QuorvEventManager::OnRvClicked, m_location);
    m_event->ShowRV();
    if (auto clicked = OnClicked) {
        clicked();
    }
    m_clicked = true;
}

void GameRvButton::OnRewardAdEnd(bool success)
{
    if (success) {
        Log::Error("RV END SUCCESS....");
        RunHook(QuorvEventManager::OnRvWatched, m_location);
        if (auto succeeded = OnRewardAdsSuccess) {
            succeeded();
        }
    } else {
        Log::Error("RV END FAILE....");
        if (auto failed = OnRewardAdsFailed) {
            failed();
        }
        // A failure reopens the button. After a success m_clicked stays true, so a tap does
        // nothing even if the refresh below makes the button look ready.
        m_clicked = false;
    }
    AutoFreshButtonState();
    DispatchPauseGameMusic(false);
}

GameRvButton& BuildGameRvButton(BuildContext& context, Transform& parent, const std::string& name,
                                const std::string& label, const std::string& location, Vector2 position,
                                Vector2 size)
{
    GameObject& object = context.CreateUI(name, &parent);
    TemplateUi::Place(object, Vector2(0.5f), position, size);
    Image& face = object.AddComponent<Image>();
    face.SetColor(Color(1.f, 1.f, 1.f, 0.f));  // only catches the taps; the faces below draw
    object.AddComponent<Button>();
    auto& button = object.AddComponent<GameRvButton>();
    button.m_location = location;
    // Both faces share one place and size, because OnRvStateChange shows one and hides the other.
    button.m_bg = Handle<Image>(TemplateUi::Box(object.GetTransform(), "Bg", TemplateUi::Green, Vector2(0.f), size));
    button.m_bgGrey = Handle<Image>(TemplateUi::Box(object.GetTransform(), "BgGrey", TemplateUi::Grey, Vector2(0.f), size));
    TemplateUi::Label(object.GetTransform(), "Text", "\u25B6 " + label, 38, TemplateUi::White, Vector2(0.f), size);
    return button;
}
