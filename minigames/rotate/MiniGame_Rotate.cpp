/*
 * Runs a level in which the player steers a spinning dancer onto marks on the floor before
 * dizziness makes her fall. The first tap takes the state from def to ready, and a timed call
 * moves it on to rotate when the ready clip has run. From then on each frame with the joystick
 * held adds dizziness and moves her, and CheckWin counts the marks she reaches. The level ends in
 * Win, which starts the closing routine, or in Collapse, which leads to Replay; isWin and
 * m_collapsing keep a level from ending twice.
 */
#include "minigames/rotate/MiniGame_Rotate.h"

#include "dancer/EnvironmentFactory.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelManager.h"
#include "flow/MainGamingUI.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/CurrencyUI.h"
#include "meta/DressSceneController.h"
#include "engine/ui/HandleWidgets.h"
#include "minigames/MiniGameDresser.h"
#include "minigames/MiniGameLevelEnd.h"
#include "minigames/MiniGameMenuScreens.h"
#include "minigames/rotate/MiniRotateUI.h"
#include "sdk/haptics/Haptics.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/helpers/LoadTool.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
constexpr float RadiansToDegrees = 57.29578f;
const std::string StartSound = "Audio/start_button";
const std::string SuccessSound = "Audio/success";
const std::string AutoCompleteEvent = "AutoCompleteLevel";

// Leaves out the height, so the dancer and a mark at different levels can still meet; the result
// stays squared, as offsets of 3 and 4 give 25.
float HorizontalDistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}
}  // namespace

void MiniGame_Rotate::Awake()
{
    m_instance = Handle<MiniGame_Rotate>(this);
    // Made once and kept, since Start adds this handle and OnDestroy needs the same one to remove
    // it.
    m_onAutoComplete = EventHandle(*this, &MiniGame_Rotate::OnAutoCompleteLevel, "OnAutoCompleteLevel");
}

void MiniGame_Rotate::Start()
{
    if (LevelManager::CurLevelOr(0) != CoinDisplayLevel) {
        if (CurrencyUI* coins = CurrencyUI::Instance()) {
            coins->Hide();
        }
    }
    HideMenuScreens();
    LoadModels();
    if (MiniRotateUI* screen = ui.Get()) {
        screen->HideTip();
        screen->ShowTip(START_TIP);
    }
    // Has to follow LoadModels, which collects the bodies; kinematic, they follow the clips
    // instead of falling.
    SetKinematic(true);
    // Also sets NEED_COMPLETE_TIMES, so it comes before the screen draws its points.
    SetRandomTargetPos();
    if (ui) {
        ui->FreshPoints(NEED_COMPLETE_TIMES);
    }
    m_win = false;
    GlobalEvent::AddEvent(AutoCompleteEvent, m_onAutoComplete, false);
}

void MiniGame_Rotate::HideMenuScreens()
{
    // Repeats the hiding when the dress scene closes, because the call below leaves the begin
    // screen alone while dressing is going on.
    GameManager::OnDressSceneHide.Set(*this, [] { MiniGameMenuScreens::HideBeginScreenUnlessDressing(); });
    MiniGameMenuScreens::HideBeginScreenUnlessDressing();
    MiniGameMenuScreens::SetInPlayScreenShown(false);
}

void MiniGame_Rotate::LoadModels()
{
    if (!modelRoot) {
        Log::Error("MiniGame_Rotate->LoadModels: the scene has no model root");
        return;
    }
    GameObject* girl = LoadTool::Instantiate(GIRL_RES, modelRoot.Get(), LoadTool::TransStayOption::Non);
    if (girl == nullptr) {
        Log::Error("MiniGame_Rotate->LoadModels: no template " + GIRL_RES);
        return;
    }
    m_girl = Handle<Transform>(girl->GetTransform());
    EnvironmentFactory::GenerateProjector(*girl);
    // Such a level starts her at a fixed place; only x and z are taken, and her height stays.
    if (IsClosestNodeLevel() && player) {
        player->SetPosition(Vector3(m_startGoals.x, player->GetPosition().y, m_startGoals.z));
    }
    MiniGameDresser::DressForLevel(*girl);
    if (environmentRoot) {
        EnvironmentFactory::GenerateEnvironment(*environmentRoot);
    }
    anim = Handle<Animation>(girl->GetComponent<Animation>());
    m_animator = Handle<Animator>(girl->GetComponent<Animator>());
    // The Animation component plays the clips during the game; the Animator stays off so that the
    // two don't pose her at once, until WinRoutine swaps them.
    if (m_animator) {
        m_animator->SetEnabled(false);
    }
    if (!anim) {
        Log::Error("MiniGame_Rotate->LoadModels: " + GIRL_RES + " has no clips");
        return;
    }
    anim->Play("pose");
    // Emptied first so that the list holds the bodies of the current model alone.
    rigids.clear();
    for (RigidBody* body : anim->GetGameObject().GetComponentsInChildren<RigidBody>(true)) {
        rigids.emplace_back(body);
    }
}

void MiniGame_Rotate::Update()
{
    const GameMainUIManager* menu = GameMainUIManager::Instance();
    // A scene without the menu manager plays on; with one, the game stands still outside its
    // gaming state.
    if (menu != nullptr && !menu->IsGamingState()) {
        return;
    }
    HandleInput();
    if (!isWin) {
        TurnMark();
    }
    // Comes after the input, so the test sees the position she was moved to in this frame.
    CheckWin();
}

void MiniGame_Rotate::LateUpdate()
{
    if (!cam || !player) {
        return;
    }
    // Runs after Update has moved her and follows her sideways only; the camera keeps its height
    // and depth.
    Vector3 position = cam->GetPosition();
    position.x = player->GetPosition().x;
    cam->SetPosition(position);
}

// Drops a pending ChangeToRotate or Replay, which would otherwise act on a disabled game.
void MiniGame_Rotate::OnDisable() { CancelInvoke(); }

void MiniGame_Rotate::OnDestroy()
{
    GameManager::OnDressSceneHide.Clear();
    GlobalEvent::RemoveEvent(AutoCompleteEvent, m_onAutoComplete);
}

void MiniGame_Rotate::HandleInput()
{
    if (Input::GetMouseButtonDown(0)) {
        if (!m_win) {
            Haptics::Play(EHapticType::Success);
        }
        // A tap during ready or complete changes nothing in the play; only the states rotate and
        // def react.
        if (_state == eMiniGameState::rotate) {
            if (ui) {
                ui->HideTip();
            }
            SetPlaySpeed(1.f);
        } else if (_state == eMiniGameState::def) {
            StartSpinning();
        }
    }
    if (Input::GetMouseButton(0) && _state == eMiniGameState::rotate && ui && ui->JoyStickIsAlive()) {
        // Added once per frame and not scaled by time, so dizziness depends on the number of
        // frames the stick is held.
        ChangeDizziness(true);
        MovePlayer();
    }
}

void MiniGame_Rotate::StartSpinning()
{
    QuorvEventManager::MissionStarted();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetPreviousLevel();
    }
    SetState(eMiniGameState::ready);
    // The delay equals the length of the ready clip, so the spin takes over as that clip ends.
    Invoke("ChangeToRotate", GetAnimTime(eMiniGameState::ready), &MiniGame_Rotate::ChangeToRotate);
    // Acts on the clip of the current state, so it has to come after SetState.
    SetPlaySpeed(1.f);
    if (MiniRotateUI* screen = ui.Get()) {
        screen->RealHideTip();
        if (goal) {
            screen->ShowGoalTip(*goal);
        }
    }
    SoundManagerPlayer::PlayEffect(StartSound);
    MiniGameMenuScreens::SetInPlayScreenShown(true);
}

// A win or a collapse during the preparation keeps her from spinning on afterwards.
void MiniGame_Rotate::ChangeToRotate()
{
    if (_state == eMiniGameState::ready && !isWin && !m_collapsing) {
        SetState(eMiniGameState::rotate);
    }
}

void MiniGame_Rotate::SetState(eMiniGameState state)
{
    // Asking for the current state again leaves its clip running instead of starting it over.
    if (state == _state) {
        return;
    }
    _state = state;
    PlayAnim(state);
}

void MiniGame_Rotate::PlayAnim(eMiniGameState state)
{
    if (anim) {
        anim->Play(ToString(state));
    }
}

void MiniGame_Rotate::PlayAnim() { PlayAnim(_state); }

// The clips are stretches of one frame count, and endFrames holds where each one ends. With ends
// of 30 and 90 and a rate of 30, the later clip lasts (90 - 30) / 30 = 2 seconds. An index of 0
// has no entry before it to subtract and is refused like one past the end.
float MiniGame_Rotate::GetAnimTime(eMiniGameState state) const
{
    const int index = static_cast<int>(state);
    if (index <= 0 || index >= static_cast<int>(endFrames.size())) {
        throw std::invalid_argument("异常ID:" + std::to_string(index));
    }
    const auto at = static_cast<std::size_t>(index);
    return static_cast<float>(endFrames[at] - endFrames[at - 1]) / static_cast<float>(ANIM_FRAME_RATE);
}

void MiniGame_Rotate::SetPlaySpeed(float speed)
{
    if (AnimationState* state = anim ? anim->GetState(ToString(_state)) : nullptr) {
        state->SetSpeed(speed);
    }
}

bool MiniGame_Rotate::IsClosestNodeLevel() const
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetLevelFunnelsByLevel(LevelManager::CurLevelOr(0)) : std::nullopt;
    return row && row->cloest_node;
}

// A closest-node level has one fixed mark and needs one hit; other levels need two and draw each
// mark at random.
void MiniGame_Rotate::SetRandomTargetPos()
{
    Vector3 mark = m_singleGoals;
    if (IsClosestNodeLevel()) {
        NEED_COMPLETE_TIMES = 1;
    } else {
        NEED_COMPLETE_TIMES = 2;
        if (goals.empty()) {
            Log::Error("MiniGame_Rotate->SetRandomTargetPos: no mark left to choose");
            return;
        }
        // The upper end is excluded, so three marks give an index from 0 to 2.
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(goals.size())));
        mark = goals[index];
        // Taken out of the list so that the next draw can't pick the same entry.
        goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(index));
    }
    Transform* markRoot = target ? target->GetParent() : nullptr;
    if (markRoot == nullptr) {
        Log::Error("MiniGame_Rotate->SetRandomTargetPos: the target has no parent to move");
        return;
    }
    // The parent is moved and the target goes along with it, keeping its offset; the parent's
    // height is unchanged.
    markRoot->SetPosition(Vector3(mark.x, markRoot->GetPosition().y, mark.z));
}

Vector3 MiniGame_Rotate::TargetPosition() const { return target ? target->GetPosition() : Vector3(0.f); }

void MiniGame_Rotate::ChangeDizziness(bool adding)
{
    dizziness = std::clamp(dizziness + (adding ? 1.f : -1.f) * DIZZNESS_RATIO, 0.f, 1.f);
    // Half a step short of one counts as full: the sum of the steps carries rounding.
    if (dizziness >= 1.f - DIZZNESS_RATIO * 0.5f) {
        dizziness = 1.f;
    }
    if (ui) {
        // The screen shows what is left, so the bar goes from 1 when she is steady down to 0 when
        // she falls.
        ui->SetProgress(1.f - dizziness);
    }
    if (dizziness >= 1.f) {
        Collapse();
    }
}

void MiniGame_Rotate::Collapse()
{
    if (m_collapsing) {
        return;
    }
    // Set before anything else so that further calls return at once, and so that ChangeToRotate
    // and Win refuse from here on.
    m_collapsing = true;
    // Leaving rotate stops both the steering and the hit test in the following frames.
    SetState(eMiniGameState::ready);
    // The clip is switched off before the bodies are released, or it would go on posing the limbs
    // while physics moves them.
    if (anim) {
        anim->SetEnabled(false);
    }
    SetKinematic(false);
    MiniGameMenuScreens::SetInPlayScreenShown(false);
    Invoke("Replay", CollapseToReplay, &MiniGame_Rotate::Replay);
}

void MiniGame_Rotate::Replay()
{
    AdsHelper::ShowInterstitialAd("RotateFailed", {});
    QuorvEventManager::MissionFailed();
    GlobalEvent::DispatchEvent("RetryFunnel");
}

void MiniGame_Rotate::SetKinematic(bool kinematic)
{
    for (const Handle<RigidBody>& body : rigids) {
        // Bodies that no longer exist are skipped.
        if (body) {
            body->SetKinematic(kinematic);
        }
    }
}

void MiniGame_Rotate::MovePlayer()
{
    if (!player || !ui) {
        return;
    }
    const Vector2 stick = ui->Dir();
    // Only the direction of the stick counts, not how far it is pushed. Both axes are turned
    // round: a stick of (0, 1) moves her towards negative z.
    const Vector3 step = Vec3::Normalized(Vector3(-stick.x, 0.f, -stick.y));
    Vector3 position = player->GetPosition() + step * MOVE_RATIO * Time::DeltaTime();
    // Keeps her on the floor area; z has the same limit on both sides, while x has its own two.
    position.x = std::clamp(position.x, MinX, MaxX);
    position.z = std::clamp(position.z, -MaxAbsZ, MaxAbsZ);
    player->SetPosition(position);
}

void MiniGame_Rotate::TurnMark()
{
    if (!goal || !player) {
        return;
    }
    const Vector3 dancer = player->GetPosition();
    const Vector3 mark = goal->GetPosition();
    // Turns the mark towards the dancer. With her on its negative z side atan2 gives -90 degrees
    // and the result is 0; on its positive x side it gives 0 and the result is -90.
    const float angle = -RadiansToDegrees * std::atan2(dancer.z - mark.z, dancer.x - mark.x) - 90.f;
    goal->SetRotation(Quat::Euler(0.f, angle, 0.f));
}

void MiniGame_Rotate::CheckWin()
{
    if (_state != eMiniGameState::rotate || !player || !target) {
        return;
    }
    // Counts only frames spent in rotate, and the distance is tested on every
    // HitTestEveryFrames-th of them.
    ++frames;
    if (frames % HitTestEveryFrames != 0 || HorizontalDistanceSquared(player->GetPosition(), target->GetPosition()) >= HitDistanceSquared) {
        return;
    }
    ++completeTimes;
    if (ui) {
        ui->FreshLightPoints(completeTimes);
    }
    // The last hit leaves here, without a new mark or sound; WinRoutine plays the sound later.
    if (completeTimes >= NEED_COMPLETE_TIMES) {
        Win();
        return;
    }
    if (ui) {
        ui->ShowImgs();
    }
    // Moves the mark away at once, so the next test measures the distance to the new place.
    SetRandomTargetPos();
    SoundManagerPlayer::PlayEffect(SuccessSound);
}

void MiniGame_Rotate::Win()
{
    // One ending per level: a second win, or a win while she is falling, would end it twice.
    if (isWin || m_collapsing) {
        Log::Info("MiniGame_Rotate->Win: the level has already ended; ignored");
        return;
    }
    // Set at once, whereas m_win follows in the routine; Update stops turning the mark as soon as
    // this is true.
    isWin = true;
    SetState(eMiniGameState::complete);
    StartRoutine(WinRoutine());
}

void MiniGame_Rotate::OnAutoCompleteLevel(const EventArgs& /*args*/) { Win(); }

Routine MiniGame_Rotate::WinRoutine()
{
    m_win = true;
    MiniGameMenuScreens::SetInPlayScreenShown(false);
    // Lets the complete clip finish before the Animation is switched off below.
    co_await WaitSeconds(GetAnimTime(eMiniGameState::complete));

    if (anim) {
        anim->SetEnabled(false);
    }
    if (m_animator) {
        m_animator->SetEnabled(true);
        m_animator->Play("ready");
    }
    SoundManagerPlayer::PlayEffect(SuccessSound);
    if (ui) {
        ui->HideTip();
    }
    // Full stars up to and including DizzyStarsAbove, one fewer beyond it; reaching the marks
    // never costs more than that one star.
    m_stars = dizziness > DizzyStarsAbove ? LevelFunnelStage::MaxStars - 1 : LevelFunnelStage::MaxStars;
    LevelEndHelper::StoreBestStars(LevelManager::CurLevelOr(0), m_stars);
    co_await WaitSeconds(WinStarsSeconds);

    if (ui) {
        // Clears the top of the screen before the coins are paid.
        HandleWidgets::SetShown(ui->m_top, false);
    }
    MiniGameLevelEnd::PayLevelCoins();
    co_await WaitSeconds(WinCoinsSeconds);

    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    // The popups are waited for, so the level is completed only after they are done.
    co_await MiniGameLevelEnd::ShowPopups(ui ? ui->GetTransform().GetParent() : nullptr);
    co_await MiniGameLevelEnd::Complete("RotateComplete");
}
