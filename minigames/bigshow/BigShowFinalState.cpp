/*
 * Runs the end of the show, from the performer's bow to the move to the next level. Enter prepares
 * the screen, camera, sound and timer, then starts PlayFinal, a routine that waits on m_next and
 * then plays the remaining steps one after another. Either the timer or the skip button sets
 * m_next. Meanwhile FSMUpdate keeps turning the camera towards the performer. The camera's place
 * comes from an offset shared by the pose stage, so that stage has to have taken it first.
 */
#include "minigames/bigshow/BigShowFinalState.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWidgets.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "meta/CurrencyUI.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowFinalUI.h"
#include "minigames/bigshow/BigShowGiftBoxUI.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowLightParticle.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowPoseState.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/sound/SoundManagerPlayer.h"

#include <glm/geometric.hpp>

namespace {
// Below this horizontal distance the performer is under the camera and no direction is hers.
constexpr float MinLookDistance = 1e-4f;
}  // namespace

void BigShowFinalState::Enter()
{
    BigShowState::Enter();
    GameObject* root = entity->GetRootByShowType(EBigShowType::Final);
    m_bigShowFinalUI = Handle<BigShowFinalUI>(root != nullptr ? root->GetComponentInChildren<BigShowFinalUI>(true) : nullptr);
    if (!m_bigShowFinalUI) {
        Log::Error("BigShowFinalState->Enter: the Final root has no finale screen");
    } else {
        HandleWidgets::SetShown(m_bigShowFinalUI->m_skipButton, false);
    }
    entity->ChangeState(EBigShowType::Final);
    PlaceCamera();

    const BigShowAnimData* entry = entity->CurrentAnimData();
    // A plain bow lasts 2 seconds. An entry that asks for the final animation raises this to 16
    // and starts the closing dance; with no entry the bow stands.
    float bowSeconds = BowSeconds;
    if (entry != nullptr && entry->m_needFinalAnim) {
        bowSeconds = ClosingDanceSeconds;
        StartClosingDance();
    }
    // Reset before PlayFinal starts, or a value left from an earlier entry would end the bow at
    // once.
    m_next = false;
    // Tied to the entity's object, which is how OnSkip can cancel it.
    Tween::DelayedCall(entity->GetGameObject(), bowSeconds, [this] { m_next = true; });
    if (m_bigShowFinalUI && m_bigShowFinalUI->m_skipButton) {
        Button& skip = *m_bigShowFinalUI->m_skipButton;
        // Enter can run again on the same screen; without the removal one tap would call OnSkip
        // once for each entry.
        skip.OnClick().RemoveListeners(*m_bigShowFinalUI);
        skip.OnClick().AddListener(*m_bigShowFinalUI, [this] { OnSkip(); });
        // In the closing dance the button appears after 2 of the 16 seconds, which leaves 14 that
        // a tap can cut short.
        Tween::DelayedCall(m_bigShowFinalUI->GetGameObject(), SkipShownAfter, [this] { ShowButton(); });
    }
    // Kept in a member so that PlayFinal can stop the same effect when the bow is over.
    m_crowdAudio = entry != nullptr ? entry->m_crowdAudio : std::string();
    SoundManagerPlayer::PlayEffect(m_crowdAudio);
    entity->StartRoutine(PlayFinal());
    // Set last, so on the first entry FSMUpdate leaves the camera alone until it has been placed.
    m_startLock = true;
}

void BigShowFinalState::Execute() { BigShowState::Execute(); }

void BigShowFinalState::Exit() { BigShowState::Exit(); }

void BigShowFinalState::FSMUpdate()
{
    BigShowState::FSMUpdate();
    if (m_startLock) {
        LookAtPerformer();
    }
}

// Only a camera offset a pose stage has taken places the camera: without one it would sit
// inside the performer.
void BigShowFinalState::PlaceCamera()
{
    m_camera = Handle<Camera>(BigShowCamera::FindStageCamera(entity->GetRootByShowType(EBigShowType::Final)));
    const BigShowModel* model = entity->GetBigShowModel();
    // The camera keeps its place unless the stage has a camera, a performer and a record camera;
    // the record camera is only tested for here.
    if (!m_camera || model == nullptr || entity->GetRecordCamera() == nullptr) {
        return;
    }
    const Vector3 offset = BigShowPoseState::m_originPos;
    if (offset == Vector3(0.f)) {
        Log::Info("BigShowFinalState->PlaceCamera: no pose camera offset yet; the finale camera stays where it is");
        return;
    }
    // The offset is added in world axes: a performer at (2, 0, 5) and an offset of (0, 1, -4) put
    // the camera at (2, 1, 1).
    m_camera->GetTransform().SetPosition(model->GetTransform().GetPosition() + offset);
}

// Music, performer and winner particles are each guarded on their own, so one that is absent does
// not hold back the others. The music started here plays until PlayFinal goes back to the previous
// track.
void BigShowFinalState::StartClosingDance()
{
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance(); funnel != nullptr && entity->BigShowConfig() != nullptr) {
        funnel->StopBGM();
        funnel->PlayBGM(entity->BigShowConfig()->m_audioEndName);
    }
    if (BigShowModel* model = entity->GetBigShowModel()) {
        model->InitAnimator(entity->CurrentAnimData());
        model->InitMoveState();
    }
    BigShowLightParticle* light = entity->GetBigShowLightParticle();
    if (light != nullptr && light->winnerParticle) {
        light->winnerParticle->Play();
    }
}

// The camera turns about its height only, towards her pelvis.
void BigShowFinalState::LookAtPerformer()
{
    const BigShowModel* model = entity->GetBigShowModel();
    const Transform* pelvis = model != nullptr ? model->GetPelvis() : nullptr;
    if (!m_camera || pelvis == nullptr) {
        return;
    }
    Transform& camera = m_camera->GetTransform();
    const Vector3 target = pelvis->GetPosition();
    const Vector3 from = camera.GetPosition();
    // Dropping the height difference keeps the view level: from (0, 3, 0) to a pelvis at (3, 1, 4)
    // the direction is (3, 0, 4).
    const Vector3 direction{target.x - from.x, 0.f, target.z - from.z};
    // A vector this short gives no usable direction, so the camera keeps the way it last faced.
    if (glm::length(direction) < MinLookDistance) {
        return;
    }
    camera.SetForward(direction);
}

// Runs from a delayed call, so the screen is checked again rather than assumed from Enter.
void BigShowFinalState::ShowButton()
{
    if (m_bigShowFinalUI) {
        HandleWidgets::SetShown(m_bigShowFinalUI->m_skipButton, true);
    }
}

// Sets the flag the timer would have set, so PlayFinal carries on the same way after a skip. The
// kill covers the entity's tweens as a whole, not just that timer, so a tween that must outlive a
// skip belongs on another object.
void BigShowFinalState::OnSkip()
{
    m_next = true;
    Tween::Kill(entity->GetGameObject());
}

Routine BigShowFinalState::ShowStoryLine() { return LevelEndHelper::ShowStoryLine(); }

Routine BigShowFinalState::ShowUnlockPopup(float waitTime)
{
    co_await LevelEndHelper::ShowEndPopup(EUnlockUIType::Reward, waitTime, m_bigShowFinalUI ? &m_bigShowFinalUI->GetTransform() : nullptr);
}

// Each step is awaited before the next begins, so the order of the lines is the order the player
// sees.
Routine BigShowFinalState::PlayFinal()
{
    co_await WaitUntil([this] { return m_next; });
    if (SoundManagerPlayer* sound = SoundManagerPlayer::Instance()) {
        sound->StopSFX(m_crowdAudio);
    }
    co_await ShowStoryLine();

    // A show always counts three stars; the ones not yet stored fly to the counter.
    LevelEndHelper::StoreBestStars(LevelManager::CurLevelOr(0), ShowStars);
    // Gives the stars 4 seconds before the coin display and the gift box come up.
    co_await WaitSeconds(StarsSeconds);

    // Shown ahead of the gift box, because the box pays the level's coins through this display.
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Show();
    }
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    if (funnel != nullptr) {
        funnel->PlayPreviousBGM();
    }
    entity->m_playPreviousBGM = true;
    BigShowGiftBoxUI* giftBox = m_bigShowFinalUI ? m_bigShowFinalUI->m_giftBoxUI.Get() : nullptr;
    if (giftBox != nullptr) {
        // Without a funnel manager or a row the reward list is empty, and the box goes straight
        // from its opening to the coin page.
        const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
        // Filled before the panel is activated, since activation starts OpenBox, which copies this
        // list after its opening animation.
        giftBox->m_rewardIds = row ? row->storyline_reward : std::vector<int>{};
        giftBox->GetGameObject().SetActive(true);
        // Only `this` in the waited-for closure: the compiler may destroy a co_await's temporary closure
        // twice, which a captured handle would not survive.
        co_await WaitUntil([this] {
            // The box switches its own panel off when it is done. The handle is read afresh at
            // each check, and a box that has gone also ends the wait, so the finale still reaches
            // the next level.
            const BigShowGiftBoxUI* box = m_bigShowFinalUI ? m_bigShowFinalUI->m_giftBoxUI.Get() : nullptr;
            return box == nullptr || !box->GetGameObject().IsActiveSelf();
        });
    } else {
        Log::Error("BigShowFinalState->PlayFinal: the finale screen has no gift box; no rewards are handed out");
    }

    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    co_await LevelEndHelper::ShowLeaderBoardPopup(LeaderBoardWait);
    co_await ShowUnlockPopup(0.f);
    QuorvEventManager::MissionCompleted(false);
    co_await WaitSeconds(CompleteWait);
    AdsHelper::ShowInterstitialAd(CompletePoint, {});
    co_await WaitFrame();
    entity->NextFunnel();
}
