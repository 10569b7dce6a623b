// The pose level's end: the finish of the last pose, the skip, the success sequence (stars, coins,
// popups, next level) and the lose screen.
#include "dancer/PoseLevel.h"

#include "dancer/AnchorCtlUIManager.h"
#include "dancer/Character.h"
#include "dancer/MainCameraFlag.h"
#include "dancer/PoseLevelScreens.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelManager.h"
#include "flow/MainGamingUI.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/CurrencyUI.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "sdk/ik/BipedIk.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/sound/SoundManagerPlayer.h"

#include <cmath>
#include <memory>

namespace {
constexpr float FinishStepDelay = 1.f;
constexpr float RetryDelay = 0.5f;
constexpr float NextPoseFadeOutDelay = 0.5f;
constexpr float CoinsShownSeconds = 3.f;
constexpr float BeforeNextLevel = 0.5f;
constexpr float DebugCompleteWait = 0.3f;
// Level 4 itself already qualifies, since ShowEndLogic only leaves out levels below this value.
constexpr int MultiplierFromLevel = 4;  // the multiplier panel is offered above this level

// Pays through the coin display, which holds the only path to the balance used here. Without one
// the amount is logged and dropped, and the caller carries on as if it were paid, so the end
// sequence still reaches the next level.
void AddCoins(int amount)
{
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->AddCurrency(amount);
    } else {
        Log::Warning("PoseLevel->ShowEndLogic: no coin display to pay " + std::to_string(amount));
    }
}

// What the finish's buttons run: the next step, or the level again. Both fall silent once the
// level is gone, as the finish screen may outlive it.
struct FinishActions {
    GameUI::SuccessCallback success;
    GameUI::RetryCallback retry;
};

FinishActions GuardedFinishActions(const Handle<PoseLevel>& level)
{
    return {[level](bool won, float waitTime) {
                if (level) {
                    level->SwitchToNext(won, waitTime);
                }
            },
            [level] {
                if (level) {
                    level->Replay();
                }
            }};
}
}  // namespace

void PoseLevel::HideInPlayScreen()
{
    if (GameMainUIManager* menu = GameMainUIManager::Instance()) {
        if (MainGamingUI* inPlay = menu->MainGamingUI()) {
            inPlay->GetGameObject().SetActive(false);
        }
    }
}

// Runs at the end of each pose and either moves on to the next pose of the row or hands over to
// EndLastPose. An event without arguments counts as 0 stars, which is a loss if this was the last
// pose.
void PoseLevel::HandleGameEndEvent(const EventArgs& args)
{
    const int stars = args.empty() ? 0 : EventArg<int>(args, 0);
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        hud->SetBackActive(false);
    }
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // With no funnel the level counts as a single pose. The cast to int matters for an empty row:
    // 0 - 1 gives -1, so the level ends, where an unsigned size would wrap to a huge number.
    const int poseCount = funnel != nullptr ? static_cast<int>(funnel->PoseLevel().size()) : 1;
    // With three poses, indexes 0 and 1 go on to the next pose and index 2 ends the level.
    if (m_poseIndex >= poseCount - 1) {
        EndLastPose(stars);
        return;
    }
    // The next pose of the row, behind the fade overlay.
    ++m_poseIndex;
    m_poseInPlay = false;
    PoseLevelScreens::SetProgressActive(false);
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        // The progress points count from 1: moving on to pose index 1 passes 2.
        progress->SetPointIndex(m_poseIndex + 1);
    }
    GameManager* game = GameManager::Instance();
    // Without a GameManager there is no fade to wait for, so the next pose is set up at once.
    if (game == nullptr) {
        InitNextPose();
        return;
    }
    // The fade belongs to the GameManager, so its callback holds a handle and does nothing if the
    // level is destroyed before it runs.
    const Handle<PoseLevel> self(this);
    game->FadeIn([self] {
        if (!self) {
            return;
        }
        self->InitNextPose();
        // The new pose gets half a second to settle while still covered; the fade out and the
        // progress screen then start together.
        Tween::DelayedCall(*self, NextPoseFadeOutDelay, [self] {
            if (GameManager* fade = GameManager::Instance()) {
                fade->FadeOut({});
            }
            PoseLevelScreens::SetProgressActive(true);
        });
    });
}

// Ends the level in two steps: the star effect and the button callbacks at once, then, a second
// later, the dancers' ending and the finish screen.
void PoseLevel::EndLastPose(int stars)
{
    // Kept in a field because the delayed step below and later SwitchToNext read it after this
    // call has returned.
    m_star = stars;
    const bool win = stars > 0;
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->SetPointIndex(3);
        if (stars == LevelFunnelStage::MaxStars) {
            progress->ShowImageText();
        }
    }
    // Kept const and copied, as both the immediate HUD call and the delayed finish screen need the
    // same pair.
    const FinishActions actions = GuardedFinishActions(Handle<PoseLevel>(this));
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        hud->ShowFinishEffect(stars, win);
        hud->SetCallBack(win, actions.success, actions.retry);
    }
    Tween::DelayedCall(*this, FinishStepDelay, [this, actions] {
        PoseLevelScreens::SetProgressActive(false);
        SetEnd();
        HideInPlayScreen();
        if (AnchorCtlUIManager* anchors = AnchorCtlUIManager::Instance()) {
            anchors->SetEnd();
        }
        // Stays false when there is no dancer to play an ending, and ShowFinish is told so.
        bool ended = false;
        if (Character* girl = m_girl.dancer.Get()) {
            if (m_levelConfig.m_isCoupleLevel) {
                // The ending's callback comes later; what it locks is whether the level was won.
                const bool won = m_star > 0;
                ended = girl->PlayEndWithOutRigidBody(m_star, [this, won] {
                    PlayEnd();
                    m_cameraLock = won;
                });
                if (Character* second = m_couple.dancer.Get()) {
                    // The partner gets an empty callback, so the swap to the finale pair in
                    // PlayEnd is triggered once, by the first dancer.
                    second->PlayEndWithOutRigidBody(m_star, {});
                }
            } else {
                // On a single level the PlayEnd callback returns at once; the camera lock depends
                // on the value returned here, not on the callback.
                ended = girl->PlayEnd(m_star, [this] { PlayEnd(); });
                m_cameraLock = ended;
            }
        }
        if (GameUI* hud = PoseLevelScreens::Hud()) {
            hud->ShowFinish(m_star, ended, actions.success, actions.retry);
        }
    });
}

// Ends the level from any pose, without the finish effect or the one second delay of EndLastPose.
// Here an event without arguments means full stars, whereas HandleGameEndEvent reads it as 0.
void PoseLevel::HandleSkipGameEvent(const EventArgs& args)
{
    m_star = args.empty() ? LevelFunnelStage::MaxStars : EventArg<int>(args, 0);
    SetEnd();
    HideInPlayScreen();
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->PlayProgressEffect(1.f);
    }
    if (AnchorCtlUIManager* anchors = AnchorCtlUIManager::Instance()) {
        anchors->SetEnd();
    }
    bool win = false;
    if (Character* girl = m_girl.dancer.Get()) {
        win = girl->PlayEndWithOutRigidBody(m_star, [this] { PlayEnd(); });
    }
    if (Character* second = m_couple.dancer.Get()) {
        second->PlayEndWithOutRigidBody(m_star, {});
    }
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        FinishActions actions = GuardedFinishActions(Handle<PoseLevel>(this));
        hud->ShowFinish(m_star, win, std::move(actions.success), std::move(actions.retry));
    }
}

// Goes straight to the winning branch of SwitchToNext, with no ending and no finish screen; the
// 0.3 seconds are waited at the start of ShowEndLogic.
void PoseLevel::AutoCompleteLevel(const EventArgs& /*args*/) { SwitchToNext(true, DebugCompleteWait); }

// Marks the game as ended and brings body and face to the recorded progress. The partner takes the
// first dancer's progress, not its own, so without her neither is updated.
void PoseLevel::SetEnd()
{
    m_gameEnd = true;
    Character* girl = m_girl.dancer.Get();
    if (girl == nullptr) {
        return;
    }
    girl->UpdateBodyFace(girl->m_recordProgress);
    if (Character* second = m_couple.dancer.Get()) {
        second->UpdateBodyFace(girl->m_recordProgress);
    }
}

// The couple finale: the pair that bows replaces the posed dancers.
void PoseLevel::PlayEnd()
{
    // Single levels have no finale pair, so the posed dancer must stay visible.
    if (!m_levelConfig.m_isCoupleLevel) {
        return;
    }
    for (Character* dancer : {m_girl.dancer.Get(), m_couple.dancer.Get()}) {
        if (dancer != nullptr) {
            dancer->GetGameObject().SetActive(false);
        }
    }
    if (m_coupleAnimator) {
        m_coupleAnimator->GetGameObject().SetActive(false);
    }
    for (const Handle<GameObject>* finale : {&m_finalGirlShow, &m_finalBoyShow}) {
        if (*finale) {
            (*finale)->SetActive(true);
            if (m_levelConfig.m_needResetRot) {
                (*finale)->GetTransform().SetLocalRotation(Quat::Identity);
            }
        }
    }
}

// After her ending the main camera turns on the spot towards the dancer.
void PoseLevel::CameraLock()
{
    MainCameraFlag* mainCamera = MainCameraFlag::Instance();
    // Nothing turns until an ending has set m_cameraLock.
    if (!m_cameraLock || mainCamera == nullptr) {
        return;
    }
    const Transform* target = nullptr;
    if (m_levelConfig.m_isCoupleLevel) {
        // PlayEnd has switched the posed dancers off by now, so the target is the pelvis of the
        // finale's girl.
        target = m_finalGirlPelvis.Get();
    } else if (Character* girl = m_girl.dancer.Get(); girl != nullptr && girl->GetBipedIk() != nullptr) {
        target = girl->GetBipedIk()->GetReferences().pelvis.Get();
    }
    if (target == nullptr) {
        return;
    }
    Transform& camera = mainCamera->GetTransform();
    const Vector3 from = camera.GetPosition();
    // The height is left out, so the direction aimed at is level and the camera does not tilt down
    // to the pelvis.
    const Vector3 towards(target->GetPosition().x - from.x, 0.f, target->GetPosition().z - from.z);
    // The step is scaled by the frame time, so the turn takes equally long at any frame rate.
    camera.SetForward(Vec3::MoveTowards(camera.GetForward(), towards, CameraTurnSpeed * Time::DeltaTime()));
}

// The way out of the finish screen. A win starts the ShowEndLogic routine, which ends in the next
// level; a loss opens the lose screen at once and ignores waitTime.
void PoseLevel::SwitchToNext(bool win, float waitTime)
{
    Log::Error(std::string("SwitchToNext : ") + (win ? "True" : "False"));
    if (win) {
        SoundManagerPlayer::PlayEffect("Audio/success");
        QuorvEventManager::MissionCompleted(false);
        StartRoutine(ShowEndLogic(m_star, waitTime));
        return;
    }
    SoundManagerPlayer::PlayEffect("Audio/fail_try_to_be_a_swan");
    QuorvEventManager::MissionFailed();
    ShowLoseScreen();
}

void PoseLevel::ShowLoseScreen()
{
    LoseUI* lose = PoseLevelScreens::Lose();
    if (lose == nullptr) {
        Log::Error("PoseLevel->SwitchToNext: no lose screen; the level is retried");
        // Retrying directly keeps the player from being stuck on a finished level with no button
        // to press.
        GlobalEvent::DispatchEvent("RetryFunnel");
        return;
    }
    lose->GetGameObject().SetActive(true);
    lose->OnTapTryAgain = [self = Handle<PoseLevel>(this)] {
        AdsHelper::ShowInterstitialAd("StretchFailed", {});
        // The lose screen may outlive the level, so the handle is tested when the button is
        // tapped.
        if (self) {
            Tween::DelayedCall(*self, RetryDelay, [] { GlobalEvent::DispatchEvent("RetryFunnel"); });
        }
    };
}

void PoseLevel::Replay() { GlobalEvent::DispatchEvent("RetryFunnel"); }

void PoseLevel::ShowStorylineUI(int level, const std::function<void()>& callback)
{
    if (callback) {
        callback();
    }
    LevelManager* levels = LevelManager::Instance();
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // The row fetched below is that of the current level, so a request for another level must stop
    // here.
    if (levels == nullptr || funnel == nullptr || level != levels->CurLevel()) {
        return;
    }
    if (const auto row = funnel->GetCurrentLevelFunnels()) {
        LevelEndHelper::ShowUnseenStoryline(*row, callback);
    }
}

// The success sequence as a coroutine: wait, stars, coins, storyline, leaderboard, unlock popup,
// next level. Each stage is awaited before the next begins, so the popups never overlap.
Routine PoseLevel::ShowEndLogic(int starCount, float waitTime)
{
    co_await WaitSeconds(waitTime);

    // Best stars: only a better finish flies stars to the counter and is kept.
    const int level = UIManager::CurrentLevel();
    // Shared between the routine and the callback, so the flag stays alive for whichever of them
    // finishes last.
    const auto starsLanded = std::make_shared<bool>(false);
    // The routine goes no further until this callback runs, so StoreBestStars has to call it even
    // when the stored count does not improve.
    LevelEndHelper::StoreBestStars(level, m_star, [starsLanded] { *starsLanded = true; });
    const auto landed = [starsLanded] { return *starsLanded; };
    co_await WaitUntil(landed);

    // Coins: a third of the row's coins per star, through the multiplier panel on later levels.
    PoseLevelScreens::SetProgressActive(false);
    GameUI* hud = PoseLevelScreens::Hud();
    if (hud != nullptr && hud->m_ctaText) {
        hud->m_ctaText->GetGameObject().SetActive(false);
    }
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Show();
    }
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetLevelFunnelsByLevel(level) : std::nullopt;
    const int levelCoin = row ? row->level_coin : 0;
    // The share per star is cut to whole coins before multiplying: a row of 100 coins gives 33 per
    // star, so 66 for two stars and 99 for three. A missing row pays 0.
    const int addCoin = starCount * static_cast<int>(std::trunc(static_cast<double>(levelCoin) / LevelFunnelStage::MaxStars));
    const auto paid = std::make_shared<bool>(false);
    ResultPanelCoins_multiplier* panel = hud != nullptr ? hud->m_coinsMultiplier.Get() : nullptr;
    // The panel needs at least two stars. A missing panel has to take this branch too, since
    // nothing else would set the flag awaited below.
    if (starCount < 2 || level < MultiplierFromLevel || panel == nullptr) {
        AddCoins(addCoin);
        *paid = true;
    } else {
        const Handle<ResultPanelCoins_multiplier> shown(panel);
        // Both results of the panel end here: pay, release the waiting routine, then hide the
        // panel if it still exists.
        const auto settle = [paid, shown](int amount) {
            AddCoins(amount);
            *paid = true;
            if (shown) {
                shown->GetGameObject().SetActive(false);
            }
        };
        // Continuing pays the plain amount, while the other result pays whatever sum the panel
        // reports. Both are set before the panel is shown, so no answer can be missed.
        panel->OnContinueResult = [settle, addCoin] { settle(addCoin); };
        panel->OnCoinResult = [settle](int amount) { settle(amount); };
        panel->GetGameObject().SetActive(true);
        panel->ResultCoinShow(addCoin);
    }
    const auto isPaid = [paid] { return *paid; };
    co_await WaitUntil(isPaid);
    // Leaves the counter on screen for three seconds after the payment, before it is hidden and
    // the popups begin.
    co_await WaitSeconds(CoinsShownSeconds);

    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    co_await LevelEndHelper::ShowStoryLine();
    co_await LevelEndHelper::ShowLeaderBoardPopup(0.f);
    co_await ShowUnlockPopup();
}

// The last stage: FinishLevel is called only after the unlock popup's routine has finished and a
// further half second has passed.
Routine PoseLevel::ShowUnlockPopup()
{
    co_await LevelEndHelper::ShowEndPopup(EUnlockUIType::UnlockUI, 0.f, PoseLevelScreens::PopupRoot());
    co_await WaitSeconds(BeforeNextLevel);
    LevelEndHelper::FinishLevel("StretchComplete");
}
