/*
 * Runs one rhythm dance from loading to its ending. Start loads the configuration, stage, dancer
 * and screen; GameStart, called by the start button, launches the count-down and the beat that
 * shows a circle each period. Taps come back from the screen through OnButtonClickTrigger, and
 * DanceRound keeps the score, hearts and end state and reports each outcome. A win, a failure and
 * the auto-complete event all pass through EndDance before their own closing routine, which
 * completes the level or asks for a retry.
 */
#include "minigames/dance/MiniGame_Dance.h"

#include "dancer/CharacterSuitFactory.h"
#include "dancer/DescendantSearch.h"
#include "dancer/EnvironmentFactory.h"
#include "dancer/MainCameraFlag.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/CurrencyUI.h"
#include "minigames/MiniGameDresser.h"
#include "minigames/MiniGameLevelEnd.h"
#include "minigames/MiniGameMenuScreens.h"
#include "minigames/dance/MiniDanceUI.h"
#include "minigames/dance/MiniGame_Dance_HandTrail.h"
#include "sdk/haptics/Haptics.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/helpers/LoadTool.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>

namespace {
const std::string AutoCompleteEvent = "AutoCompleteLevel";
const std::string SuccessSound = "Audio/success";
// The environment whose stage stands apart from the others is moved to face the dancer.
const std::string DisplacedEnvironment = "004";
const Vector3 DisplacedEnvironmentPosition{6.6f, 1.62f, 0.f};
}  // namespace

void MiniGame_Dance::Awake()
{
    m_instance = Handle<MiniGame_Dance>(this);
    // The round drives the dancer only through these three callbacks: state cross-fade, animator
    // parameter and face clip. Each tests its handle when called, because the animator and face
    // are found later, in LoadDancer, and may be absent.
    m_round = DanceRound(
        {[this](const std::string& state, float seconds) {
             if (m_girlAnimator) {
                 m_girlAnimator->CrossFadeInFixedTime(state, seconds);
             }
         },
         [this](const std::string& parameter, float value) {
             if (m_girlAnimator) {
                 m_girlAnimator->SetFloat(parameter, value);
             }
         },
         [this](const std::string& clip) {
             if (m_face) {
                 m_face->Play(clip);
             }
         }},
        {});
    // The event handles are kept as members because OnDestroy must pass the same ones to remove
    // the registrations made in Start.
    m_onDanceTrigger = EventHandle(*this, &MiniGame_Dance::HandleDanceTrigger, "HandleDanceTrigger");
    m_onAutoComplete = EventHandle(*this, &MiniGame_Dance::OnAutoCompleteLevel, "OnAutoCompleteLevel");
}

void MiniGame_Dance::Start()
{
    GlobalEvent::AddEvent(DANCE_TRIGGER, m_onDanceTrigger, false);
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // Read before InitSetUp, since LoadConfig uses this count to choose the points per hit.
    m_danceCompleteTimes = funnel != nullptr ? funnel->GetLevelCountByLevelType(EGameType::Dance, LevelManager::CurLevelOr(0)) : 0;
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    MiniGameMenuScreens::HideBeginScreenUnlessDressing();
    MiniGameMenuScreens::SetInPlayScreenShown(false);
    InitSetUp();
    GlobalEvent::AddEvent(AutoCompleteEvent, m_onAutoComplete, false);
}

void MiniGame_Dance::OnDestroy()
{
    GlobalEvent::RemoveEvent(DANCE_TRIGGER, m_onDanceTrigger);
    GlobalEvent::RemoveEvent(AutoCompleteEvent, m_onAutoComplete);
    // BeatRoutine replaces the background music with the dance's own, so the earlier track is
    // brought back on leaving.
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PlayPreviousBGM();
    }
}

void MiniGame_Dance::InitSetUp()
{
    // The configuration comes first: LoadDancer takes the model and controller paths from it, and
    // InitScreen shows the hearts that the reset round holds.
    LoadConfig();
    LoadEnvironment();
    LoadDancer();
    InitScreen();
}

void MiniGame_Dance::LoadConfig()
{
    m_round.LoadConfig("MiniGame_Dance->LoadConfig");
    const std::vector<int>& points = m_round.Config().m_finishTimes;
    if (points.empty()) {
        // Without a points table a single hit fills the bar, so the level can still be finished.
        Log::Error("MiniGame_Dance->LoadConfig: the configuration has no points per hit; a hit fills the bar");
        m_round.Reset(m_round.Config().m_maxProgress);
        return;
    }
    // The entry is chosen by how often dances were completed, and the last one serves all higher
    // counts. With points {30, 20, 10}, count 0 gives 30, and count 5 becomes min(5, 2) = 2 and
    // gives 10.
    m_round.Reset(points[static_cast<std::size_t>(std::min(m_danceCompleteTimes, static_cast<int>(points.size()) - 1))]);
}

void MiniGame_Dance::LoadEnvironment()
{
    if (!m_environmentRoot) {
        Log::Error("MiniGame_Dance->LoadEnvironment: the scene has no environment root");
        return;
    }
    GameObject* environment = EnvironmentFactory::GenerateEnvironment(*m_environmentRoot);
    // The match is on part of the name, so it still works when instantiating adds to the
    // template's name.
    if (environment != nullptr && environment->GetName().find(DisplacedEnvironment) != std::string::npos) {
        environment->GetTransform().SetLocalPosition(DisplacedEnvironmentPosition);
    }
}

void MiniGame_Dance::LoadDancer()
{
    if (!m_characterRoot) {
        Log::Error("MiniGame_Dance->LoadDancer: the scene has no character root");
        return;
    }
    const std::string& res = m_round.Config().m_girlRes;
    GameObject* girl = LoadTool::Instantiate(res, m_characterRoot.Get(), LoadTool::TransStayOption::Non);
    if (girl == nullptr) {
        Log::Error("MiniGame_Dance->LoadDancer: no dancer template \"" + res + "\"");
        return;
    }
    m_girl = Handle<GameObject>(girl);
    Animator* animator = girl->GetComponentInChildren<Animator>(true);
    // A dancer without an animator or controller is still dressed and placed; the callbacks and
    // endings then skip the animator calls they cannot make.
    if (animator != nullptr) {
        const std::string& controllerPath = m_round.Config().m_controller;
        if (auto controller = Resources::Load<AnimatorController>(controllerPath)) {
            animator->SetController(std::move(controller));
        } else {
            Log::Error("MiniGame_Dance->LoadDancer: no animator controller \"" + controllerPath + "\"");
        }
    }
    MiniGameDresser::DressForLevel(*girl);
    CharacterSuitFactory::FaceAnim(*girl);  // her face clips move the face mesh below the head's face
    m_round.AttachHandTrails(*girl, "MiniGame_Dance->LoadDancer");
    EnvironmentFactory::GenerateProjector(*girl);
    m_girlAnimator = Handle<Animator>(animator);
    m_face = Handle<Animation>(girl->GetComponentInChildren<Animation>(true));
}

void MiniGame_Dance::InitScreen()
{
    MiniDanceUI* screen = m_ui.Get();
    if (screen == nullptr) {
        Log::Error("MiniGame_Dance->InitScreen: the scene has no dance screen");
        return;
    }
    // From here on, each tap the screen accepts arrives with the circle's scale at that moment.
    screen->OnButtonClickTrigger = [this](float value) { HandleButtonClickTrigger(value); };
    screen->SetHeartCount(m_round.Life());
    screen->SetTargetProgress(0.f);
    screen->HideCountTime();
}

void MiniGame_Dance::GameStart()
{
    // Starts the round afresh while keeping the points per hit that LoadConfig chose; passing
    // another value would change how many hits fill the bar.
    m_round.Reset(m_round.AddScore());
    QuorvEventManager::MissionStarted();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetPreviousLevel();
    }
    StartRoutine(BeatRoutine());
}

// The beat keeps a fixed period; the music plays beside it and is never read as a clock.
Routine MiniGame_Dance::BeatRoutine()
{
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->StopBGM();
    }
    // Shows 3, 2, 1 for one second each, so the first circle opens three seconds after the start
    // button.
    for (int count = CountDownFrom; count > 0; --count) {
        if (m_ui) {
            m_ui->SetCountTime(count);
        }
        co_await WaitSeconds(1.f);
    }
    if (m_ui) {
        m_ui->HideCountTime();
    }
    // The funnel is fetched again because the pointer from before the waits may no longer be
    // valid.
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PlayBGM(MUSIC);
    }
    MiniGameMenuScreens::SetInPlayScreenShown(true);
    while (true) {
        HandleDanceTrigger({});
        // A failure does not stop this routine, so the check ends it at the next beat. A win or an
        // auto-complete stops it outright.
        if (m_round.IsGameEnd()) {
            co_return;
        }
        co_await WaitSeconds(BeatSeconds);
    }
}

void MiniGame_Dance::HandleDanceTrigger(const EventArgs& /*args*/)
{
    // Reached both from the beat and from the DANCE_TRIGGER event that the dance clips send near
    // their end.
    m_round.PlayFace(DanceRound::HappyFace);
    if (m_ui) {
        m_ui->ShowCircle(m_round.Config().m_radiusScale, m_round.Config().m_radiusCloseTime);
    }
}

void MiniGame_Dance::HandleButtonClickTrigger(float value)
{
    // The round has already applied the judgement to score, hearts and screen when it returns;
    // only the two outcomes that end the dance need work here.
    switch (m_round.HandleTap(value, m_ui.Get(), *this)) {
    case DanceRound::Outcome::Failed:
        Fail();
        break;
    case DanceRound::Outcome::Won:
        // Stops the beat first. The win's closing routine is started later by a delayed call, so
        // this does not cancel it.
        StopAllRoutines();
        Win();
        break;
    case DanceRound::Outcome::Ignored:
    case DanceRound::Outcome::Missed:
    case DanceRound::Outcome::Hit:
        break;
    }
}

void MiniGame_Dance::EndDance()
{
    // The round is closed before the screen, so IsGameEnd already holds when the buttons are
    // withdrawn.
    m_round.EndDance();
    if (m_ui) {
        m_ui->OnGameEnd();
    }
    MiniGameMenuScreens::SetInPlayScreenShown(false);
}

void MiniGame_Dance::Win()
{
    EndDance();
    // The closing dance: the guard on the next clip is for the jumps' own changes, not this one.
    Tween::DelayedCall(*this, WinDelay, [this] {
        m_round.CrossFadeToNextDance();
        if (m_girlAnimator) {
            m_girlAnimator->SetSpeed(ClosingDanceSpeed);
        }
        StartRoutine(EndingRoutine());
    });
}

void MiniGame_Dance::Fail()
{
    EndDance();
    if (m_girlAnimator) {
        m_girlAnimator->CrossFadeInFixedTime(SadState, SadCrossFade);
    }
    Log::Error("Anim Play : " + SadState);
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        // Counted before the retry is requested, because the screen offers its skip button from
        // this number.
        funnel->AddFailCount();
    }
    StartRoutine(FailRoutine());
}

Routine MiniGame_Dance::FailRoutine()
{
    // Leaves two seconds for the sad clip to be seen. The retry is dispatched last, as it may
    // replace the scene this routine runs in.
    co_await WaitSeconds(FailToRetry);
    AdsHelper::ShowInterstitialAd("JumpFailed", {});
    QuorvEventManager::MissionFailed();
    GlobalEvent::DispatchEvent("RetryFunnel");
}

// The debug command ends the dance at once with the hearts she has; a dance already over keeps the
// ending it has.
void MiniGame_Dance::OnAutoCompleteLevel(const EventArgs& /*args*/)
{
    if (m_round.IsGameEnd()) {
        Log::Info("MiniGame_Dance->OnAutoCompleteLevel: the dance is already over; ignored");
        return;
    }
    // Must come before StartRoutine below, or it would stop the new ending too. It also ends a
    // count-down still in progress.
    StopAllRoutines();
    EndDance();
    if (m_ui) {
        // No tap has closed the circle in this case, so it is taken away here.
        m_ui->HideCircle();
    }
    StartRoutine(EndingRoutine());
}

Routine MiniGame_Dance::EndingRoutine()
{
    co_await WaitSeconds(EndingWait);
    SoundManagerPlayer::PlayEffect(SuccessSound);
    if (m_ui) {
        m_ui->HideBottoms();
    }
    // The hearts left are the stars: finishing with two hearts stores a result of two if it beats
    // the earlier best.
    LevelEndHelper::StoreBestStars(LevelManager::CurLevelOr(0), m_round.Life());
    co_await WaitSeconds(EndingStarsSeconds);

    MiniGameLevelEnd::PayLevelCoins();
    co_await WaitSeconds(EndingCoinsSeconds);

    // The popups are parented to the canvas above the screen's root, or to nothing when there is
    // no screen.
    co_await MiniGameLevelEnd::ShowPopups(m_ui ? m_ui->GetTransform().GetParent() : nullptr);
    // Counted before Complete, which finishes the level and may not return control to this scene.
    Prefs::SetInt(FINISH_TIMES_KEY, Prefs::GetInt(FINISH_TIMES_KEY) + 1);
    co_await MiniGameLevelEnd::Complete("JumpComplete");
}
