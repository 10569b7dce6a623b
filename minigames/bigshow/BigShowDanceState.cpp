/*
 * Runs the show's dance stage: it glides the camera in, counts down, then draws a closing circle
 * on the screen at each beat. Taps return through the screen's callbacks to m_round, which judges
 * them, and this state acts on two outcomes. A win leads through EndingRoutine to an ad and the
 * next state; a failure opens a panel that replays the dance or retries the funnel. Routines and
 * delayed calls are tied to the screen's object, so leaving the state has to stop them there.
 */
#include "minigames/bigshow/BigShowDanceState.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowDanceUI.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/sound/SoundManagerPlayer.h"

namespace {
const std::string SuccessSound = "Audio/success";
}  // namespace

// The round's callbacks look the performer up at each call, so the round can be built before there
// is one, and without one they do nothing.
BigShowDanceState::BigShowDanceState()
    : m_round(
          {[this](const std::string& state, float seconds) {
               if (BigShowModel* model = Model()) {
                   model->DanceAnim_CrossFade(seconds, state);
               }
           },
           [this](const std::string& parameter, float value) {
               if (BigShowModel* model = Model()) {
                   model->DanceAnim_Setfloat(value, parameter);
               }
           },
           [this](const std::string& clip) {
               if (BigShowModel* model = Model()) {
                   model->PlayFaceAnim(clip);
               }
           }},
          {.coolJump = DanceRound::HighJump, .shakeCameraOnMiss = false})
{
}

BigShowModel* BigShowDanceState::Model() const { return entity != nullptr ? entity->GetBigShowModel() : nullptr; }

void BigShowDanceState::Enter()
{
    BigShowState::Enter();
    MoveCamera();
    entity->ChangeState(EBigShowType::Dance);
    GameObject* root = entity->GetRootByShowType(EBigShowType::Dance);
    m_ui = Handle<BigShowDanceUI>(root != nullptr ? root->GetComponentInChildren<BigShowDanceUI>(true) : nullptr);
    // Without a screen there is nothing to play on, so the show moves on at once and the rest of
    // the set-up must not run.
    if (!m_ui) {
        Log::Error("BigShowDanceState->Enter: the Dance root has no dance screen; the show goes on");
        entity->NextState();
        return;
    }
    // SetUpScreen starts the beat routine before LoadConfig has run. That works because the
    // routine first reads the config after the count-down, so CountDownFrom has to stay above
    // zero.
    SetUpScreen();
    LoadConfig();
    if (BigShowModel* model = Model()) {
        m_round.AttachHandTrails(model->GetGameObject(), "BigShowDanceState->Enter");
        model->InitDanceState();
    }
}

void BigShowDanceState::Execute() { BigShowState::Execute(); }

// The closing clip of a win plays slower; whatever comes next dances at its own pace.
void BigShowDanceState::Exit()
{
    BigShowState::Exit();
    // The beat and ending routines and the delayed calls of Win and Fail all use this state, and
    // would otherwise act on it after it has been left.
    if (m_ui) {
        m_ui->StopAllRoutines();
        Tween::Kill(m_ui->GetGameObject());
    }
    if (BigShowModel* model = Model()) {
        model->DanceAnim_SetSpeed(1.f);
    }
    entity->IncreaseGoalIndex();
}

void BigShowDanceState::MoveCamera()
{
    GameObject* root = entity->GetRootByShowType(EBigShowType::Dance);
    m_camera = Handle<Camera>(BigShowCamera::FindStageCamera(root));
    BigShowModel* model = Model();
    if (!m_camera || model == nullptr) {
        Log::Warning("BigShowDanceState->MoveCamera: no stage camera or no performer; the camera stays");
        return;
    }
    // m_originPos stays with the state, so the framing offset is taken at the first entry and
    // reused at later ones.
    BigShowCamera::MoveFromRecorded(m_camera->GetTransform(), entity->GetRecordCamera(), model->GetTransform().GetPosition(),
                                        m_originPos);
}

// Every binding replaces the one before, so entering again or replaying judges each tap once.
void BigShowDanceState::SetUpScreen()
{
    BigShowDanceUI& screen = *m_ui;
    screen.Init();
    screen.InitFailbutton([this] { OnNothanksButton(); }, [this] { RvSucceed(); });
    screen.StartRoutine(BeatRoutine());
    screen.OnButtonClickTrigger = [this](float value) { HandleButtonClickTrigger(value); };
    screen.OnGetDanceState = [this](float value) { return GetMiniDanceState(value); };
}

void BigShowDanceState::LoadConfig()
{
    m_round.LoadConfig("BigShowDanceState->LoadConfig");
    const BigShowAnimData* entry = entity->CurrentAnimData();
    BigShowModel* model = Model();
    // Without an animation entry for the current stage the performer keeps the animator she has.
    if (model != nullptr && entry != nullptr) {
        model->DanceAnim_SetAnimator(entry->m_controller, entry->m_avatar);
    }
    m_round.Reset(PointsPerHit);
    if (m_ui) {
        m_ui->SetGuidePauseScale(m_round.Config().m_guidePauseScale);
    }
}

// The show's music plays on through the count-down; the beat keeps its own fixed period.
Routine BigShowDanceState::BeatRoutine()
{
    // Each number stands for one second: a start of 3 would show 3, 2, 1 and reach the first beat
    // after three seconds.
    for (int count = CountDownFrom; count > 0; --count) {
        if (m_ui) {
            m_ui->SetCountTime(count);
        }
        co_await WaitSeconds(1.f);
    }
    if (m_ui) {
        m_ui->HideCountTime();
    }
    while (true) {
        HandleDanceTrigger();
        // Checked after the trigger, so the beat on which the round is found to be over still
        // shows its circle. A win, a replay or Exit ends the loop from outside by stopping the
        // screen's routines.
        if (m_round.IsGameEnd()) {
            co_return;
        }
        co_await WaitSeconds(DanceRound::BeatSeconds);
    }
}

void BigShowDanceState::HandleDanceTrigger()
{
    m_round.PlayFace(DanceRound::HappyFace);
    if (m_ui) {
        m_ui->ShowCircle(m_round.Config().m_radiusScale, m_round.Config().m_radiusCloseTime);
    }
}

EMiniDanceState BigShowDanceState::GetMiniDanceState(float value) const { return m_round.Config().GetDanceStateByRadius(value); }

void BigShowDanceState::HandleButtonClickTrigger(float value)
{
    if (!m_ui) {
        return;
    }
    // The round gets the screen and its object to work with, so ignored, missed and hit taps need
    // nothing more here.
    switch (m_round.HandleTap(value, m_ui.Get(), m_ui->GetGameObject())) {
    case DanceRound::Outcome::Failed:
        Fail();
        break;
    case DanceRound::Outcome::Won:
        // Stopped before Win, so that no new circle appears during the delay. Win's own delayed
        // call is a tween and starts afterwards.
        m_ui->StopAllRoutines();
        Win();
        break;
    case DanceRound::Outcome::Ignored:
    case DanceRound::Outcome::Missed:
    case DanceRound::Outcome::Hit:
        break;
    }
}

void BigShowDanceState::Win()
{
    m_round.EndDance();
    // Bound to the screen's object, so the Tween::Kill in Exit cancels it if the stage ends first.
    Tween::DelayedCall(m_ui->GetGameObject(), WinDelay, [this] {
        m_round.CrossFadeToNextDance();
        if (BigShowModel* model = Model()) {
            model->DanceAnim_SetSpeed(ClosingDanceSpeed);
        }
        if (m_ui) {
            m_ui->StartRoutine(EndingRoutine());
        }
    });
}

void BigShowDanceState::Fail()
{
    m_round.EndDance();
    if (BigShowModel* model = Model()) {
        model->DanceAnim_CrossFade(SadCrossFade, SadState);
    }
    // The delay leaves the sad clip time to be seen before the panel covers the screen.
    Tween::DelayedCall(m_ui->GetGameObject(), FailPanelDelay, [this] {
        if (m_ui) {
            m_ui->SetFailUIEnable(true);
        }
    });
}

// The stage gives no stars and no coins: the finale hands out the show's.
Routine BigShowDanceState::EndingRoutine()
{
    co_await WaitSeconds(EndingWait);
    SoundManagerPlayer::PlayEffect(SuccessSound);
    if (m_ui) {
        m_ui->HideBottoms();
    }
    // The crowd sound comes from the stage's own entry and is left out when there is none.
    if (const BigShowAnimData* entry = entity->CurrentAnimData()) {
        SoundManagerPlayer::PlayEffect(entry->m_crowdAudio);
    }
    BigShowLevel* level = entity;
    // The callback holds the level and not this state, and NextState is called from there, so the
    // show waits for the ad helper to call back.
    level->ShowInterstitialAd([level] { level->NextState(); }, false);
}

void BigShowDanceState::OnNothanksButton()
{
    // The callback captures nothing, so it can run even after this state is gone; the failure is
    // reported before the retry is dispatched.
    AdsHelper::ShowInterstitialAd(FailedPoint, [] {
        QuorvEventManager::MissionFailed();
        GlobalEvent::DispatchEvent("RetryFunnel");
    });
}

void BigShowDanceState::RvSucceed()
{
    Replay();
    if (m_ui) {
        m_ui->SetFailUIEnable(false);
    }
}

void BigShowDanceState::Replay()
{
    if (!m_ui) {
        return;
    }
    // SetUpScreen starts another beat routine, and with the old one still running circles would
    // come from both. The camera and the hand trails set up in Enter are kept; LoadConfig resets
    // the round.
    m_ui->StopAllRoutines();
    SetUpScreen();
    LoadConfig();
}
