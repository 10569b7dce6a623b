/*
 * Brings the game up and then serves the screens that need a fade, the back key or the dressing
 * room. Awake sets up the SDK, quality, stored version and level numbers; Start relies on these
 * when it builds the hidden dressing room, starts the level funnel and begins the loading screen.
 * Afterwards Update watches the back key, and a repeating call refreshes the ad state every
 * second. Fades share one overlay and one duration, which FadeIn sets back to its default after
 * use.
 */
#include "flow/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Quality.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/LoadingUI.h"
#include "flow/QuitConfirmUI.h"
#include "meta/CurrencyUI.h"
#include "meta/DressSceneController.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/BannerBackgroundController.h"
#include "services/ads/PrivacySettingsManager.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>

namespace {
// The duration FadeIn restores after each use. The member itself starts at 0.1, so fades before
// the first FadeIn are shorter unless SetFadeInFrom changes that.
constexpr float FadeTime = 0.5f;
// Far below the origin, which keeps the persistent room apart from level content placed around it.
const glm::vec3 DressScenePosition{0.f, -500.f, 0.f};
}  // namespace

void GameManager::Awake()
{
    m_instance = Handle<GameManager>(this);
    // The callback reads the flag when it is called, so it can be set here, before the SDK is up,
    // and still report the later change.
    PrivacySettingsManager::OnIsCoreInitialized.Set(*this, [this] { return IsCoreInitialized; });
    m_gameStart = true;  // the creation step runs once per process
    m_askBeforeQuit = !Application::IsHeadless();
    Quality::SetVSyncCount(-1);
    Application::SetTargetFrameRate(LIMIT_FRAME);
    Object::KeepAcrossLoads(GetGameObject());
    PublisherSdk::Instance().Initialize();
    IsCoreInitialized = true;
    Input::SetMultiTouchEnabled(false);
    if (m_ui) {
        m_ui->SetColor(Color::White);
    }
    // Must come before SetLevel, which applies the value worked out here; ReturnToOriginQuality
    // goes back to that same value later.
    CalculateQualityLevel();
    Quality::SetLevel(m_originQuality);
    CheckVersion();
    if (LevelManager* levels = LevelManager::Instance()) {
        // Start reads CurLevel to launch the funnel, so the level numbers have to be loaded by
        // now.
        levels->Init();
    } else {
        Log::Error("GameManager->Awake: there is no level manager; the level numbers are not read");
    }
    InvokeRepeating("TickRvReady", 1.f, 1.f, &GameManager::TickRvReady);
}

void GameManager::CheckVersion()
{
    // With nothing stored this reads 0, which differs from CURRENT_VERSION, so a first start runs
    // the clean-up too. A stored 1 also runs it and becomes 2 on success; a stored 2 skips it.
    const int stored = Prefs::GetInt(CURRENTT_VERSION_STR, 0);
    Log::Error("CheckVersionStart.........");
    Log::Error(Format("App Version Code : {0}", stored));
    Log::Error(Format("CurrentVersion Code : {0}", CURRENT_VERSION));
    if (stored != CURRENT_VERSION) {
        Log::Error("HandleOverrideInstalLogic!!!");
        // A refused clean-up keeps the old version, so it runs again on the next start.
        if (PlayerDataMgr::Instance()->HandleOverrideInstalLogic()) {
            Prefs::SetInt(CURRENTT_VERSION_STR, CURRENT_VERSION);
        }
    }
    Log::Error("CheckVersionEnd.........");
}

// The room is made and hidden before the funnel starts, so the first level begins with the room
// out of view. Without a level manager no level starts, but the loading screen still runs.
void GameManager::Start()
{
    CreateDressScene();
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr) {
        LevelFunnelMgr::Instance()->StartLevelFunnel(levels->CurLevel());
    }
    StartLoadingScreen();
}

void GameManager::CreateDressScene()
{
    const auto prefab = PrefabRegistry::Find(DressSceneController::TemplatePath);
    GameObject* room = prefab ? Object::Instantiate(*prefab) : nullptr;
    if (room == nullptr) {
        Log::Error(std::string("GameManager->Start: no dressing room from ") + DressSceneController::TemplatePath);
    } else {
        Object::KeepAcrossLoads(*room);
        // The handle stays empty if the template lacks the component, and SetDressSceneShowHide
        // then skips the room itself.
        m_dressSceneController = Handle<::DressSceneController>(room->GetComponent<::DressSceneController>());
        room->GetTransform().SetPosition(DressScenePosition);
    }
    // Runs even when no room was made, so the hide callbacks and the coin display still get their
    // initial hidden state.
    SetDressSceneShowHide(false);
}

void GameManager::StartLoadingScreen()
{
    GameObject* screen = GameObject::Find(LoadingUI::ObjectName);
    LoadingUI* loading = screen != nullptr ? screen->GetComponent<LoadingUI>() : nullptr;
    if (loading == nullptr) {
        return;
    }
    // Bound before loading starts, so the callback is in place whenever the loading screen goes
    // away; banners wait for that moment.
    LoadingUI::OnLoadingDestory.Set(*this, [] { AdsHelper::ShowBanners(); });
    loading->StartLoading();
}

void GameManager::Update()
{
    if (Input::GetKeyDown(EKeyCode::Escape)) {
        HandleBackKey();
    }
}

void GameManager::HandleBackKey()
{
    // Screens destroyed without removing their entry are dropped here, so a dead owner's action is
    // not run and does not keep the key from reaching the quit step.
    std::erase_if(OnBackButtonHandleQueue, [](const BackAction& entry) { return !entry.owner; });
    if (OnBackButtonHandleQueue.empty()) {
        m_askBeforeQuit ? AskToQuit() : Quit();
        return;
    }
    // Run a copy: the action usually closes its screen, which removes this very entry.
    const std::function<void()> action = OnBackButtonHandleQueue.front().action;
    action();
}

// On a desktop Escape is the key that closes things: with nothing left to close it asks first.
void GameManager::AskToQuit()
{
    if (!m_quitConfirm) {
        const auto prefab = PrefabRegistry::Find(QuitConfirmUI::TEMPLATE_PATH);
        // Parented to this object, which is kept across scene loads, so the question made once can
        // be reused in later levels.
        m_quitConfirm = Handle<QuitConfirmUI>(prefab ? Object::Instantiate<QuitConfirmUI>(*prefab, &GetTransform()) : nullptr);
    }
    if (!m_quitConfirm) {
        Log::Error("GameManager->AskToQuit: no quit question from " + QuitConfirmUI::TEMPLATE_PATH + "; quitting");
        Quit();
        return;
    }
    m_quitConfirm->Show([this] { Quit(); });
}

// An owner that queues twice gets two entries, and each DequeueBackAction call removes just one of
// them, the older first.
void GameManager::EnQueueBackAction(const Object& owner, std::function<void()> action)
{
    if (!action) {
        Log::Warning("GameManager->EnQueueBackAction: no action given by " + owner.GetName());
        return;
    }
    // Handle takes a pointer to non-const, hence the cast; the queue uses the owner only for its
    // identity and to see whether it still exists.
    OnBackButtonHandleQueue.push_back({Handle<Object>(const_cast<Object*>(&owner)), std::move(action)});
}

// Each screen removes its own entry: removing the oldest one instead would leave a closed screen's
// action live and take an open screen's away.
void GameManager::DequeueBackAction(const Object& owner)
{
    const auto it = std::find_if(OnBackButtonHandleQueue.begin(), OnBackButtonHandleQueue.end(),
                                 [&owner](const BackAction& entry) { return entry.owner.Id() == owner.GetInstanceID(); });
    if (it == OnBackButtonHandleQueue.end()) {
        Log::Warning("GameManager->DequeueBackAction: " + owner.GetName() + " has no back action queued");
        return;
    }
    OnBackButtonHandleQueue.erase(it);
}

void GameManager::SetQuality(int level) { Quality::SetLevel(level); }

void GameManager::ReturnToOriginQuality() { Quality::SetLevel(m_originQuality); }

// The limit itself counts as enough memory: 3096 MB gives level 0, 3097 MB gives level 3.
void GameManager::CalculateQualityLevel()
{
    m_originQuality = Application::SystemMemorySize() < LowMemoryLimitMb ? LowQualityLevel : HighQualityLevel;
}

// Holds for one FadeIn, which then restores the defaults. After SetFadeInFrom(0.4, 0.2), the next
// FadeIn runs from 0.4 to 1 in 0.2 seconds, and the one after it from 0 to 1 in 0.5 seconds.
void GameManager::SetFadeInFrom(float from, float fadeInTime)
{
    m_fadeInFrom = from;
    m_fadeInTime = fadeInTime;
}

// Fading in means the overlay appears: opacity rises to 1 and the screen ends up black. The reset
// below does not disturb the fade just started, because TweenOverlay has already read the
// duration.
void GameManager::FadeIn(std::function<void()> onComplete)
{
    TweenOverlay(m_fadeInFrom, 1.f, std::move(onComplete));
    m_fadeInFrom = 0.f;
    m_fadeInTime = FadeTime;
}

// Clears the black overlay to reveal the scene. It uses the same duration field as FadeIn, so a
// time set through SetFadeInFrom and not yet used up applies here too.
void GameManager::FadeOut(std::function<void()> onComplete) { TweenOverlay(1.f, 0.f, std::move(onComplete)); }

void GameManager::ResetUI() { SetOverlayAlpha(0.f); }

void GameManager::TweenOverlay(float from, float to, std::function<void()> onComplete)
{
    if (!m_ui) {
        Log::Error("GameManager->Fade: there is no fade overlay");
        if (onComplete) {
            // Callers continue their sequence from this callback, so it runs at once when there is
            // nothing to fade; otherwise a level change would stall.
            onComplete();
        }
        return;
    }
    // Applied immediately, so no frame shows the overlay at the opacity left by an earlier fade.
    SetOverlayAlpha(from);
    Tween tween = Tween::Value(m_ui->GetGameObject(), from, to, m_fadeInTime, [this](float alpha) { SetOverlayAlpha(alpha); })
                      .SetEase(Ease::InOutSine)
                      .SetOwner(*this);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void GameManager::SetOverlayAlpha(float alpha)
{
    if (m_ui) {
        m_ui->SetColor(Color(0.f, 0.f, 0.f, alpha));
    }
}

// The room switches first, then the callbacks run, then the coin display changes.
// OnDressSceneShowHide hears both directions, OnDressSceneHide only hiding.
void GameManager::SetDressSceneShowHide(bool active)
{
    if (m_dressSceneController) {
        m_dressSceneController->GetGameObject().SetActive(active);
    }
    if (OnDressSceneShowHide.IsBound()) {
        OnDressSceneShowHide.Call(active);
    }
    CurrencyUI* coins = CurrencyUI::Instance();
    if (active) {
        if (coins != nullptr) {
            // The current state is recorded before the display is locked and shown, so that hiding
            // the room can bring it back.
            coins->RecorderShowState();
            coins->SetLockState(true);
            coins->Show();
        }
        return;
    }
    if (OnDressSceneHide.IsBound()) {
        OnDressSceneHide.Call();
    }
    if (coins != nullptr) {
        // Undone in reverse: the lock is released before the recorded state is restored.
        coins->SetLockState(false);
        coins->BackToOriginShowState();
    }
}

// Called every second from the repeat set up in Awake; the banner background is optional and
// skipped when absent.
void GameManager::TickRvReady()
{
    AdsHelper::TickRvReady();
    if (m_bannerBackgroundController) {
        m_bannerBackgroundController->FreshBannerBackground();
    }
}

void GameManager::Quit() { Application::Quit(); }

// Without a game manager the action is dropped silently, and DropBackActionOf likewise does
// nothing, so the two calls stay paired either way.
void GameManager::QueueBackActionOf(const Object& owner, std::function<void()> action)
{
    if (GameManager* game = Instance()) {
        game->EnQueueBackAction(owner, std::move(action));
    }
}

void GameManager::DropBackActionOf(const Object& owner)
{
    if (GameManager* game = Instance()) {
        game->DequeueBackAction(owner);
    }
}
