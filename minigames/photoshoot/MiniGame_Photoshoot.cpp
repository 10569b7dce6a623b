/*
 * Runs the photoshoot as a table-driven sequence of steps. Start builds the backdrop and dancer
 * through Init, then starts two routines: GameRun, which opens the first step and waits for the
 * poster step, and WaitReleaseCacheCommand, which runs queued animation commands. DressStep is the
 * centre: it switches the panels, looks the step up in DressStepsInfos and hands its forward and
 * back moves to the step's setup, whose callbacks return through OnNextStepButton. Update works
 * apart from the steps, turning the dancer by drag and aiming the main camera at her root bone.
 */
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include "dancer/CharacterSuitFactory.h"
#include "dancer/DescendantSearch.h"
#include "dancer/MainCameraFlag.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "meta/CurrencyUI.h"
#include "minigames/DressingRoom.h"
#include "minigames/MiniGameMenuScreens.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Camera.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Character.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/helpers/GameObjectUtility.h"

#include <cmath>

namespace {
// The backdrop's material by the level's ballet; a level without one keeps the scene's own.
std::string BackdropMaterialOf(PosterType type)
{
    // PosterType::None leaves the switch and yields an empty path, which InitEnvironment takes as
    // no change; SwanLake, for example, gives "album/poster01".
    switch (type) {
    case PosterType::Giselle: return "album/poster02";
    case PosterType::SwanLake: return "album/poster01";
    case PosterType::Romeo_Juliette: return "album/poster03";
    case PosterType::Nutcracker: return "album/poster05";
    case PosterType::Cinderella: return "album/poster04";
    case PosterType::None: break;
    }
    return {};
}
}  // namespace

void MiniGame_Photoshoot::Awake() { instance = Handle<MiniGame_Photoshoot>(this); }

void MiniGame_Photoshoot::Start()
{
    // Init comes first because GameRun shows the storyline from CurrentLevelData and the steps
    // work on the dancer it creates.
    Init();
    HideUI();
    RandomPoseMissionConfig();
    StartRoutine(GameRun());
    StartRoutine(WaitReleaseCacheCommand());
    QuorvEventManager::MissionStarted();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetPreviousLevel();
    }
    Quality::SetShadowDistance(ShadowDistance);
}

void MiniGame_Photoshoot::OnDestroy()
{
    ClearDecorateDataGroup();
    m_tempTexture01.reset();
    m_tempTexture02.reset();
}

void MiniGame_Photoshoot::Init()
{
    // The config must be loaded before InitCharacter, which reads the dancer's template and
    // controller names from it.
    m_config = MiniPhotoShotConfigData::LoadMiniDanceConfigData();
    InitEnvironment();
    if (!m_characterRoot) {
        Log::Error("MiniGame_Photoshoot->Init: the scene has no dancer pivot");
        return;
    }
    InitCharacter(*m_characterRoot);
    if (!m_girl) {
        return;
    }
    // Her own root bone: a dancer kept across scenes (the dressing room's) has one of that name too.
    if (Transform* bone = FindDescendant(m_girl->GetTransform(), RootBoneName)) {
        m_Bip = Handle<Transform>(bone);
    } else {
        Log::Warning("MiniGame_Photoshoot->Init: the dancer has no root bone \"" + RootBoneName + "\"");
    }
    if (m_dress_character_anim && m_girlAnimator) {
        m_dress_character_anim->InitAniClip(*m_girlAnimator);
    }
    if (m_dress_camera_anima && m_dresscamera_ani) {
        m_dress_camera_anima->InitAniClip(*m_dresscamera_ani);
    }
}

void MiniGame_Photoshoot::InitEnvironment()
{
    // CurrentLevelData is kept for ShowStoryline as well, so it is set even when the wall keeps
    // its material.
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    CurrentLevelData = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    const std::string path = BackdropMaterialOf(CurrentLevelData ? CurrentLevelData->poster_type : PosterType::None);
    if (path.empty() || !m_PhotoWall) {
        return;
    }
    if (auto material = Resources::Load<Material>(path)) {
        m_PhotoWall->SetSharedMaterial(std::move(material));
    } else {
        Log::Warning("MiniGame_Photoshoot->InitEnvironment: no backdrop material \"" + path + "\"");
    }
}

void MiniGame_Photoshoot::InitCharacter(Transform& parent)
{
    const std::string res = m_config ? m_config->m_girlRes : std::string();
    const auto prefab = PrefabRegistry::Find(res);
    GameObject* girl = prefab ? GameObjectUtility::InstantiateGameObejct(*prefab, &parent) : nullptr;
    if (girl == nullptr) {
        Log::Error("MiniGame_Photoshoot->InitCharacter: no dancer template \"" + res + "\"");
        return;
    }
    girl->GetTransform().SetLocalPosition(Vector3(0.f));
    girl->GetTransform().SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    girl->GetTransform().SetLocalScale(Vector3(1.f));
    Animator* animator = girl->GetComponentInChildren<Animator>(true);
    if (animator != nullptr && m_config) {
        if (auto controller = Resources::Load<AnimatorController>(m_config->m_controller)) {
            animator->SetController(std::move(controller));
        } else {
            Log::Error("MiniGame_Photoshoot->InitCharacter: no animator controller \"" + m_config->m_controller + "\"");
        }
    }
    CharacterSuitFactory::GenerateCharacter(*girl);
    m_girlAnimator = Handle<Animator>(animator);
    // When there is an animator, m_girl is the object holding it, which may be a child of the
    // template's root, so Init searches for the root bone from there.
    m_girl = Handle<GameObject>(animator != nullptr ? &animator->GetGameObject() : girl);
}

void MiniGame_Photoshoot::ShowStoryline()
{
    if (CurrentLevelData) {
        LevelEndHelper::ShowUnseenStoryline(*CurrentLevelData, {});
    }
}

void MiniGame_Photoshoot::HideUI()
{
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    CheckoutUIClose();
}

void MiniGame_Photoshoot::CheckoutUIClose()
{
    MiniGameMenuScreens::HideBeginScreenUnlessDressing();
    MiniGameMenuScreens::SetInPlayScreenShown(false);
}

void MiniGame_Photoshoot::InitDressSteps()
{
    // Each row reads current, next, last: from SelectOutfit the player goes on to SelectOutHair or
    // back to SelectShoe. SelectShoe names itself as last, and OnNextStepButton ignores a move to
    // the current step. TakePoster and End have no row, so DressStep finishes after switching
    // panels.
    DressStepsInfos = {
        {Step::SelectShoe, {Step::SelectShoe, Step::SelectOutfit, Step::SelectShoe}},
        {Step::SelectOutfit, {Step::SelectOutfit, Step::SelectOutHair, Step::SelectShoe}},
        {Step::SelectOutHair, {Step::SelectOutHair, Step::SelectPose, Step::SelectOutfit}},
        {Step::SelectPose, {Step::SelectPose, Step::UsePhoto, Step::SelectOutHair}},
        {Step::UsePhoto, {Step::UsePhoto, Step::TakePoster, Step::SelectPose}},
    };
}

Routine MiniGame_Photoshoot::GameRun()
{
    // The menu's dressing-room guide may open the room over the level: the card and the shoes wait
    // until the player has left it, so the two screens never mix.
    while (IsDressingRoomOpenOrOpening()) {
        CheckoutUIClose();
        co_await WaitFrame();
    }
    ShowStoryline();
    // The table must be filled before the first DressStep, or the lookup finds no row and the shoe
    // step gets no data.
    InitDressSteps();
    DressStep(Step::SelectShoe);
    while (m_GameStep != Step::TakePoster) {
        CheckoutUIClose();
        co_await WaitFrame();
    }
    co_await WaitSeconds(RewardDelay);
    co_await Step_RewardUI();
    co_await Step_End();
}

void MiniGame_Photoshoot::DressStep(Step step)
{
    const Step previous = m_GameStep;
    m_GameStep = step;
    InitDressUI(step);
    const auto found = DressStepsInfos.find(step);
    if (found == DressStepsInfos.end()) {
        return;
    }
    const StepInfo row = found->second;
    // The callback holds its own copy of the next step and a handle to the game, and does nothing
    // if that handle is empty when it is called.
    auto forward = [game = Handle<MiniGame_Photoshoot>(this), next = row.NextStep] {
        if (game) {
            game->OnNextStepButton(next);
        }
    };
    // Going on to UsePhoto skips this call; any other move away from the pose ends its speed
    // windows.
    if (previous == Step::SelectPose && step != Step::UsePhoto) {
        LeavePose();
    }
    switch (step) {
    case Step::SelectShoe:
        InitShoesData(std::move(forward));
        break;
    case Step::SelectOutfit:
        InitClothData(std::move(forward), row.LastStep);
        break;
    case Step::SelectOutHair:
        InitHairData(std::move(forward), row.LastStep);
        break;
    case Step::SelectPose:
        EnterPoseStep(row);
        break;
    case Step::UsePhoto:
        InitUsePosto(std::move(forward), row.LastStep);
        break;
    case Step::TakePoster:
    case Step::End:
        break;
    }
}

void MiniGame_Photoshoot::InitDressUI(Step step)
{
    // With no screen the panels stay as they are, yet DressStep still goes on to prepare the
    // step's data.
    MiniPhotoshootUI* screen = m_UI.Get();
    if (screen == nullptr) {
        return;
    }
    switch (step) {
    case Step::SelectPose:
        screen->SetDressUIActive(false);
        screen->SetPosterUIActive(false);
        DressPoseUIActive(true);
        break;
    case Step::TakePoster:
        screen->SetDressUIActive(false);
        screen->SetPosterUIActive(true);
        DressPoseUIActive(false);
        break;
    case Step::UsePhoto:
        screen->SetDressUIActive(false);
        screen->SetUsePhotoUIEnable(true);
        DressPoseUIActive(false);
        break;
    case Step::SelectOutfit:
    case Step::SelectShoe:
    case Step::SelectOutHair:
    case Step::End:
        screen->SetDressUIActive(true);
        screen->SetPosterUIActive(false);
        DressPoseUIActive(false);
        break;
    }
}

void MiniGame_Photoshoot::EnterPoseStep(const StepInfo& row)
{
    // Commands still queued from the dress steps are dropped, so none of them replaces the default
    // clips started next.
    m_Orde_Dress.clear();
    m_Orde_Step.clear();
    if (m_dress_camera_anima) {
        m_dress_camera_anima->SetDefaultAnim();
    }
    if (m_dress_character_anim) {
        m_dress_character_anim->SetDefaultAnimation();
    }
    m_OpenRoate = true;
    if (m_girlAnimator) {
        m_girlAnimator->SetSpeed(1.f);
    }
    if (HasNewUnlockOnCharacter() && !rewardPhoto) {
        StartRoutine(TakeRewardPhoto());
    }
    // The button only starts the photo routine and the judging. The move to the next step sits in
    // the callback given to PhotoshootMiniGame, so the pose step stays current until that is
    // called.
    InitSelectPoseData(
        [game = Handle<MiniGame_Photoshoot>(this), next = row.NextStep] {
            if (!game) {
                return;
            }
            game->StartRoutine(game->TakePoster());
            game->PhotoshootMiniGame([game, next] {
                if (game) {
                    game->OnNextStepButton(next);
                }
            });
        },
        row.LastStep);
}

void MiniGame_Photoshoot::LeavePose()
{
    if (m_dress_character_anim) {
        m_dress_character_anim->StopPoseMission();
    }
}

void MiniGame_Photoshoot::OnNextStepButton(Step step)
{
    // Without this check a repeated press for the same step would set its data up again and could
    // queue another camera clip.
    if (step == m_GameStep) {
        return;
    }
    // DressStep has to run before the push, because entering the pose step clears m_Orde_Step and
    // would drop the camera command.
    DressStep(step);
    CanStepButtonClick = !m_dress_camera_anima || m_dress_camera_anima->IsCanPlay();
    if (CanStepButtonClick) {
        m_Orde_Step.push_back([camera = m_dress_camera_anima, step] {
            if (camera) {
                camera->SetAnimation(step);
            }
        });
    }
}

// Back moves share the forward path, including its same-step check and camera command; only the
// target differs.
void MiniGame_Photoshoot::OnLastStepButton(Step step) { OnNextStepButton(step); }

std::function<void()> MiniGame_Photoshoot::BackTo(Step step)
{
    return [game = Handle<MiniGame_Photoshoot>(this), step] {
        if (game) {
            game->OnLastStepButton(step);
        }
    };
}

// Of the commands gathered while a clip still plays only the newest runs, once its driver yields.
Routine MiniGame_Photoshoot::WaitReleaseCacheCommand()
{
    m_Orde_Dress.clear();
    m_Orde_Step.clear();
    while (GetGameObject().IsActiveInHierarchy()) {
        if (!m_Orde_Dress.empty()) {
            CanPlayAnim = !m_dress_character_anim || m_dress_character_anim->IsCanPlay();
            if (CanPlayAnim) {
                // The newest command is copied out and the queue cleared before the call, so the
                // function is not destroyed while it runs and anything it queues is kept. With
                // three commands waiting, the first two are dropped and the third runs.
                const std::function<void()> newest = m_Orde_Dress.back();
                m_Orde_Dress.clear();
                newest();
            }
        }
        if (!m_Orde_Step.empty()) {
            CanStepButtonClick = !m_dress_camera_anima || m_dress_camera_anima->IsCanPlay();
            if (CanStepButtonClick) {
                const std::function<void()> newest = m_Orde_Step.back();
                m_Orde_Step.clear();
                newest();
            }
        }
        co_await WaitFrame();
    }
}

void MiniGame_Photoshoot::Update()
{
    // Turning is open only while the dancer plays her default idle clip. The flag is refreshed
    // first, so the screen and TurnByDrag both use this frame's value.
    m_OpenRoate = m_dress_character_anim && m_dress_character_anim->getCurrentDefaultName();
    if (m_UI) {
        m_UI->SetCharacrerRotUI(m_OpenRoate);
    }
    TurnByDrag();
    FollowRootBone();
}

void MiniGame_Photoshoot::TurnByDrag()
{
    if (!m_OpenRoate || !m_characterRoot) {
        return;
    }
    const Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // A new press starts measuring here, so the distance from the previous touch does not turn
        // her.
        lastMouse = pointer;
    }
    if (!Input::GetMouseButton(0)) {
        return;
    }
    const Vector2 drag = pointer - lastMouse;
    const float length = glm::length(drag);
    // Only the drag's direction counts; a pointer that did not move is no turn.
    const float across = length > 0.f ? drag.x / length : 0.f;
    // A drag of (3, 4) has length 5 and across 0.6, so at 240 degrees per second and a 0.02 s
    // frame she turns by -2.88 degrees. A purely vertical drag gives 0 and no turn.
    if (across != 0.f) {
        m_characterRoot->Rotate(Vector3(0.f, -across * Time::DeltaTime() * rotationSpeed, 0.f), ESpace::Self);
    }
    lastMouse = pointer;
}

void MiniGame_Photoshoot::FollowRootBone()
{
    MainCameraFlag* flag = MainCameraFlag::Instance();
    if (!m_camera_lock || !m_Bip || flag == nullptr) {
        return;
    }
    Transform& camera = flag->GetTransform();
    Vector3 towards = m_Bip->GetPosition() - camera.GetPosition();
    // Dropping the height keeps the aim level, so the bone's rise and fall does not tilt the
    // camera.
    towards.y = 0.f;
    const Vector3 forward = Vec3::MoveTowards(camera.GetForward(), Vec3::Normalized(towards), CameraLockStep * Time::DeltaTime());
    // Moving between opposite directions can pass through the zero vector, which points nowhere
    // and cannot serve as a forward.
    if (glm::length(forward) > 0.f) {
        camera.SetForward(forward);
    }
    Vector3 euler = camera.GetEulerAngles();
    // The pitch is fixed after SetForward, since turning the camera to a new forward also changes
    // its angles.
    euler.x = m_axisY_Offset;
    camera.SetEulerAngles(euler);
}

void MiniGame_Photoshoot::DressUIActive(bool active)
{
    if (m_UI) {
        m_UI->SetDressUIActive(active);
    }
}

void MiniGame_Photoshoot::SetPosterUIEnable(bool active)
{
    if (m_UI) {
        m_UI->SetPosterUIActive(active);
    }
}

void MiniGame_Photoshoot::SetUsePhotoUIEnable(bool active)
{
    if (m_UI) {
        m_UI->SetUsePhotoUIEnable(active);
    }
}

void MiniGame_Photoshoot::DressPoseUIActive(bool active)
{
    if (!m_UI) {
        return;
    }
    m_UI->SetPoseUIActive(active);
    // The text is set again on each call, when the pose panel is hidden as well as when it is
    // shown.
    m_UI->SetPoseCTAText();
}
