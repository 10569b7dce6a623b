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
const std::string HappyFace = "face_happy";
const std::string SadFace = "girl_face_sad";
const std::string SadState = "girl_sad";
const std::string HighJump = "JumpHigh";
const std::string LowJump = "JumpLow";
const std::string BlendParameter = "BlendIndex";
const std::string PerfectSound = "Audio/prefect_hit";
const std::string CoolSound = "Audio/unprefect_hit";
const std::string SuccessSound = "Audio/success";
// The environment whose stage stands apart from the others is moved to face the dancer.
const std::string DisplacedEnvironment = "004";
const Vector3 DisplacedEnvironmentPosition{6.6f, 1.62f, 0.f};
}  // namespace

void MiniGame_Dance::Awake()
{
    m_instance = Handle<MiniGame_Dance>(this);
    m_list.clear();
    m_onDanceTrigger = EventHandle(*this, &MiniGame_Dance::HandleDanceTrigger, "HandleDanceTrigger");
    m_onAutoComplete = EventHandle(*this, &MiniGame_Dance::OnAutoCompleteLevel, "OnAutoCompleteLevel");
}

void MiniGame_Dance::Start()
{
    GlobalEvent::AddEvent(DANCE_TRIGGER, m_onDanceTrigger, false);
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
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
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PlayPreviousBGM();
    }
}

void MiniGame_Dance::InitSetUp()
{
    LoadConfig();
    LoadEnvironment();
    LoadDancer();
    InitScreen();
}

void MiniGame_Dance::LoadConfig()
{
    if (auto config = MiniDanceConfigData::LoadMiniDanceConfigData()) {
        m_miniDanceConfig = std::move(*config);
    }
    m_life = m_miniDanceConfig.m_lifeTimes;
    const std::vector<int>& points = m_miniDanceConfig.m_finishTimes;
    if (points.empty()) {
        // Without a points table a single hit fills the bar, so the level can still be finished.
        Log::Error("MiniGame_Dance->LoadConfig: the configuration has no points per hit; a hit fills the bar");
        m_addScore = m_miniDanceConfig.m_maxProgress;
        return;
    }
    m_addScore = points[static_cast<std::size_t>(std::min(m_danceCompleteTimes, static_cast<int>(points.size()) - 1))];
}

void MiniGame_Dance::LoadEnvironment()
{
    if (!m_environmentRoot) {
        Log::Error("MiniGame_Dance->LoadEnvironment: the scene has no environment root");
        return;
    }
    GameObject* environment = EnvironmentFactory::GenerateEnvironment(*m_environmentRoot);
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
    const std::string& res = m_miniDanceConfig.m_girlRes;
    GameObject* girl = LoadTool::Instantiate(res, m_characterRoot.Get(), LoadTool::TransStayOption::Non);
    if (girl == nullptr) {
        Log::Error("MiniGame_Dance->LoadDancer: no dancer template \"" + res + "\"");
        return;
    }
    m_girl = Handle<GameObject>(girl);
    Animator* animator = girl->GetComponentInChildren<Animator>(true);
    if (animator != nullptr) {
        if (auto controller = Resources::Load<AnimatorController>(m_miniDanceConfig.m_controller)) {
            animator->SetController(std::move(controller));
        } else {
            Log::Error("MiniGame_Dance->LoadDancer: no animator controller \"" + m_miniDanceConfig.m_controller + "\"");
        }
    }
    MiniGameDresser::DressForLevel(*girl);
    CharacterSuitFactory::FaceAnim(*girl);  // her face clips move the face mesh below the head's face
    m_leftHandTrail = AttachHandTrail(*girl, "Bip001 L Hand");
    m_rightHandTrail = AttachHandTrail(*girl, "Bip001 R Hand");
    EnvironmentFactory::GenerateProjector(*girl);
    m_girlAnimator = Handle<Animator>(animator);
    m_face = Handle<Animation>(girl->GetComponentInChildren<Animation>(true));
}

Handle<MiniGame_Dance_HandTrail> MiniGame_Dance::AttachHandTrail(GameObject& dancer, const char* bone)
{
    Transform* hand = FindDescendant(dancer.GetTransform(), bone);
    if (hand == nullptr) {
        Log::Warning("MiniGame_Dance->AttachHandTrail: " + dancer.GetName() + " has no bone \"" + bone + "\"");
        return {};
    }
    auto* trail = LoadTool::Instantiate<MiniGame_Dance_HandTrail>(MiniGame_Dance_HandTrail::TEMPLATE_PATH, hand, LoadTool::TransStayOption::Non);
    if (trail == nullptr) {
        Log::Warning("MiniGame_Dance->AttachHandTrail: no hand trail template \"" + MiniGame_Dance_HandTrail::TEMPLATE_PATH + "\"");
        return {};
    }
    trail->Hide();
    return Handle<MiniGame_Dance_HandTrail>(trail);
}

void MiniGame_Dance::InitScreen()
{
    m_progress = 0;
    MiniDanceUI* screen = m_ui.Get();
    if (screen == nullptr) {
        Log::Error("MiniGame_Dance->InitScreen: the scene has no dance screen");
        return;
    }
    screen->OnButtonClickTrigger = [this](float value) { HandleButtonClickTrigger(value); };
    screen->SetHeartCount(m_life);
    screen->SetTargetProgress(0.f);
    screen->HideCountTime();
}

void MiniGame_Dance::GameStart()
{
    m_gameEnd = false;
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
    for (int count = CountDownFrom; count > 0; --count) {
        if (m_ui) {
            m_ui->SetCountTime(count);
        }
        co_await WaitSeconds(1.f);
    }
    if (m_ui) {
        m_ui->HideCountTime();
    }
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PlayBGM(MUSIC);
    }
    MiniGameMenuScreens::SetInPlayScreenShown(true);
    while (true) {
        HandleDanceTrigger({});
        if (m_gameEnd) {
            co_return;
        }
        co_await WaitSeconds(BeatSeconds);
    }
}

void MiniGame_Dance::HandleDanceTrigger(const EventArgs& /*args*/)
{
    PlayFace(HappyFace);
    if (m_ui) {
        m_ui->ShowCircle(m_miniDanceConfig.m_radiusScale, m_miniDanceConfig.m_radiusCloseTime);
    }
}

void MiniGame_Dance::PlayFace(const std::string& clip)
{
    if (m_face) {
        m_face->Play(clip);
    }
}

void MiniGame_Dance::HandleButtonClickTrigger(float value)
{
    if (m_gameEnd) {
        return;
    }
    const EMiniDanceState state = m_miniDanceConfig.GetDanceStateByRadius(value);
    Log::Error("Click : " + ToString(state));
    if (m_ui) {
        m_ui->OnDanceStateTrigger(state);
    }
    switch (state) {
    case EMiniDanceState::Miss:
        PlayFace(SadFace);
        Haptics::Play(EHapticType::Medium);
        if (MainCameraFlag* camera = MainCameraFlag::Instance()) {
            camera->ShakeCamera();
        }
        --m_life;
        if (m_ui) {
            m_ui->SetHeartCount(m_life);
        }
        HideTrails();
        if (m_life <= 0) {
            Fail();
            return;
        }
        SoundManagerPlayer::PlayEffect(MissAudioName[static_cast<std::size_t>(Random::Range(0, static_cast<int>(MissAudioName.size())))]);
        break;
    case EMiniDanceState::Cool:
        SoundManagerPlayer::PlayEffect(CoolSound);
        Jump(LowJump, m_previousCoolIndex);
        ShowTrails(false);
        break;
    case EMiniDanceState::Perfect:
        Haptics::Play(EHapticType::Heavy);
        SoundManagerPlayer::PlayEffect(PerfectSound);
        Jump(HighJump, m_previousPerfectIndex);
        ShowTrails(true);
        break;
    }
    if (state != EMiniDanceState::Miss) {
        Tween::DelayedCall(*this, JUMP_ANIM_TIME, [this] { ChangeToNextDance(); });
        AddProgress();
    }
    Tween::DelayedCall(*this, TrailSeconds, [this] { HideTrails(); });
}

void MiniGame_Dance::Jump(const std::string& state, int& previousIndex)
{
    previousIndex = RandomIndex(previousIndex);
    if (m_girlAnimator) {
        m_girlAnimator->SetFloat(BlendParameter, static_cast<float>(previousIndex));
        m_girlAnimator->CrossFadeInFixedTime(state, JumpCrossFade);
    }
}

int MiniGame_Dance::RandomIndex(int previousIndex)
{
    if (previousIndex == 0 || previousIndex == 1) {
        return 1 - previousIndex;
    }
    return Random::Range(0, 2);
}

std::string MiniGame_Dance::GetNextPlayAnimName(const std::string& currentName)
{
    m_list.clear();
    std::copy_if(m_miniDanceConfig.m_animatorPool.begin(), m_miniDanceConfig.m_animatorPool.end(), std::back_inserter(m_list),
                 [&currentName](const std::string& name) { return name != currentName; });
    if (m_list.empty()) {
        Log::Error("MiniGame_Dance->GetNextPlayAnimName: no dance clip other than \"" + currentName + "\"");
        return currentName;
    }
    return m_list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_list.size())))];
}

void MiniGame_Dance::ShowTrails(bool withFx)
{
    for (const Handle<MiniGame_Dance_HandTrail>& trail : {m_leftHandTrail, m_rightHandTrail}) {
        if (!trail) {
            continue;
        }
        if (withFx) {
            trail->ShowTrailWithFx();
        } else {
            trail->ShowTrailOnly();
        }
    }
}

void MiniGame_Dance::HideTrails()
{
    for (const Handle<MiniGame_Dance_HandTrail>& trail : {m_leftHandTrail, m_rightHandTrail}) {
        if (trail) {
            trail->Hide();
        }
    }
}

void MiniGame_Dance::AddProgress()
{
    const int maxProgress = m_miniDanceConfig.m_maxProgress;
    m_progress = std::clamp(m_progress + m_addScore, 0, std::max(maxProgress, 0));
    if (m_ui) {
        m_ui->SetTargetProgress(maxProgress > 0 ? static_cast<float>(m_progress) / static_cast<float>(maxProgress) : 1.f);
    }
    if (m_progress >= maxProgress && !m_gameEnd) {
        StopAllRoutines();
        Win();
    }
}

void MiniGame_Dance::ChangeToNextDance()
{
    if (!m_gameEnd) {
        CrossFadeToNextDance();
    }
}

void MiniGame_Dance::CrossFadeToNextDance()
{
    const std::vector<std::string>& pool = m_miniDanceConfig.m_animatorPool;
    const bool fromPool = std::find(pool.begin(), pool.end(), m_currentAnimName) != pool.end();
    const std::string next = GetNextPlayAnimName(m_currentAnimName);
    if (m_girlAnimator) {
        m_girlAnimator->CrossFadeInFixedTime(next, fromPool ? PoolCrossFade : EnterPoolCrossFade);
    }
    m_currentAnimName = next;
}

void MiniGame_Dance::EndDance()
{
    m_gameEnd = true;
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
        CrossFadeToNextDance();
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
        funnel->AddFailCount();
    }
    StartRoutine(FailRoutine());
}

Routine MiniGame_Dance::FailRoutine()
{
    co_await WaitSeconds(FailToRetry);
    AdsHelper::ShowInterstitialAd("JumpFailed", {});
    QuorvEventManager::MissionFailed();
    GlobalEvent::DispatchEvent("RetryFunnel");
}

// The debug command ends the dance at once with the hearts she has; a dance already over keeps the
// ending it has.
void MiniGame_Dance::OnAutoCompleteLevel(const EventArgs& /*args*/)
{
    if (m_gameEnd) {
        Log::Info("MiniGame_Dance->OnAutoCompleteLevel: the dance is already over; ignored");
        return;
    }
    StopAllRoutines();
    EndDance();
    if (m_ui) {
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
    LevelEndHelper::StoreBestStars(LevelManager::CurLevelOr(0), m_life);
    co_await WaitSeconds(EndingStarsSeconds);

    MiniGameLevelEnd::PayLevelCoins();
    co_await WaitSeconds(EndingCoinsSeconds);

    co_await MiniGameLevelEnd::ShowPopups(m_ui ? m_ui->GetTransform().GetParent() : nullptr);
    Prefs::SetInt(FINISH_TIMES_KEY, Prefs::GetInt(FINISH_TIMES_KEY) + 1);
    co_await MiniGameLevelEnd::Complete("JumpComplete");
}
