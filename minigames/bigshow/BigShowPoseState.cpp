/*
 * Runs one pose stage. Enter records the performer's bones, has the model build the pose character
 * and, once that is ready, starts ShowThumbnail, which photographs a second dancer in the target
 * pose and then opens the screen. FSMUpdate feeds the match to the bar; a full match or the
 * screen's callback leads to PlayNextState, then FinishPose, which plays the crowd sound and moves
 * the show on from the ad's callback. m_isEnd marks the stage as finished, and Exit releases what
 * the stage created.
 */
#include "minigames/bigshow/BigShowPoseState.h"

#include "dancer/AnchorCtlUIManager.h"
#include "dancer/CameraShot.h"
#include "dancer/FigureAnimator.h"
#include "dancer/ThumbnailFraming.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HandleWidgets.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowOutfit.h"
#include "minigames/bigshow/BigShowPose.h"
#include "minigames/bigshow/BigShowPoseUI.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/helpers/LoadTool.h"
#include "services/sound/SoundManagerPlayer.h"

#include <functional>

namespace {
const std::string Operation = "BigShowPoseState->ShowThumbnail";

// Every object below `root`, depth first, the root itself left out.
void VisitDescendants(Transform& root, const std::function<void(Transform&)>& visit)
{
    for (int i = 0; i < root.GetChildCount(); ++i) {
        Transform& child = *root.GetChild(i);
        visit(child);
        VisitDescendants(child, visit);
    }
}
}  // namespace

void BigShowPoseState::Enter()
{
    BigShowState::Enter();
    // The flag is cleared on each entry, or a later pose would count as finished from its first
    // frame.
    m_isEnd = false;
    BigShowLevel& level = *entity;
    GameObject* root = level.GetRootByShowType(EBigShowType::Pose);
    m_poseRoot = Handle<GameObject>(root != nullptr ? GameObjectUtility::FindInChildren(root, "PoseRoot") : nullptr);
    GameObject* screen = root != nullptr ? GameObjectUtility::FindInChildren(root, "UI") : nullptr;
    m_ui = Handle<BigShowPoseUI>(screen != nullptr ? screen->GetComponent<BigShowPoseUI>() : nullptr);
    level.ChangeState(EBigShowType::Pose);
    const BigShowAnimData* entry = level.CurrentAnimData();
    if (BigShowPose* pivot = level.GetBigShowPose(); pivot != nullptr && entry != nullptr) {
        pivot->GetTransform().SetLocalRotation(Quat::Euler(entry->m_rotation));
    }
    m_camera = Handle<Camera>(BigShowCamera::FindStageCamera(root));
    MoveCamera();
    RecordPerformer();
    BuildPose();
    if (BigShowPoseUI* ui = m_ui.Get()) {
        // The screen's callback and the full-match test share PlayNextState, which lets just the
        // first of them through.
        ui->OnNextState = [this] { PlayNextState(); };
    }
}

void BigShowPoseState::Execute() { BigShowState::Execute(); }

bool BigShowPoseState::IsCurrent() const
{
    const BigShowLevel::StateMachine* machine = entity->GetStateMachine();
    // A finished pose counts as no longer current even while the machine is still in it, so
    // confirming early also stops a waiting ShowThumbnail.
    return machine != nullptr && machine->GetCurrentState() == EBigShowType::Pose && !m_isEnd;
}

void BigShowPoseState::MoveCamera()
{
    const BigShowModel* model = entity->GetBigShowModel();
    if (!m_camera || model == nullptr) {
        return;
    }
    BigShowCamera::MoveFromRecorded(m_camera->GetTransform(), entity->GetRecordCamera(), model->GetTransform().GetPosition(), m_originPos);
}

void BigShowPoseState::RecordPerformer()
{
    // Emptied first, so that no bone of an earlier pose survives under a name this one lacks.
    m_recordBigShowTransformMap.clear();
    BigShowModel* model = entity->GetBigShowModel();
    if (model == nullptr) {
        return;
    }
    model->InitPoseState();
    VisitDescendants(model->GetTransform(), [this](Transform& bone) {
        // Records are keyed by name alone: if two objects share a name, the one visited later
        // records over the earlier, and AssignPose gives both the same record.
        m_recordBigShowTransformMap[bone.GetGameObject().GetName()].RecordTransform(bone);
    });
}

void BigShowPoseState::AssignPose(GameObject& object) const
{
    VisitDescendants(object.GetTransform(), [this](Transform& bone) {
        const auto found = m_recordBigShowTransformMap.find(bone.GetGameObject().GetName());
        // Objects whose names were not recorded keep the transform they came with.
        if (found != m_recordBigShowTransformMap.end()) {
            found->second.AssignTransform(bone);
        }
    });
}

void BigShowPoseState::BuildPose()
{
    BigShowLevel& level = *entity;
    BigShowModel* model = level.GetBigShowModel();
    const BigShowConfigData* config = level.BigShowConfig();
    const BigShowAnimData* entry = level.CurrentAnimData();
    // Returning here also means that OnPoseReady is not called, so no thumbnail is made and the
    // screen is not opened by this state.
    if (model == nullptr || config == nullptr || entry == nullptr) {
        Log::Error("BigShowPoseState->Enter: the show has no performer or no configuration; the pose cannot start");
        return;
    }
    const Quaternion rotation = Quat::Euler(entry->m_rotation);
    // The rotation is captured by value because the ready callback may run after this method has
    // returned.
    model->InitCharacter(config->m_originPose, config->m_targetPose, entry->m_controller, entry->m_poseController,
                         entry->m_baseAnimatorController, entry->m_avatar, [this](GameObject& figure) { AssignPose(figure); },
                         Vector3(0.f), rotation, [this, rotation] { OnPoseReady(rotation); });
}

void BigShowPoseState::OnPoseReady(Quaternion rotation)
{
    if (BigShowModel* model = entity->GetBigShowModel()) {
        model->InitPoseStateBipedIk();
    }
    // ShowThumbnail takes the rotation by value, so the coroutine keeps its own copy across its
    // waits.
    entity->StartRoutine(ShowThumbnail(rotation));
}

// Each wait may outlast the stage (the debug command jumps to the finale): the routine then stops.
Routine BigShowPoseState::ShowThumbnail(Quaternion rotation)
{
    PlaceThumbnailDancer(rotation);
    // The delay must outlast ThumbnailShowDelay, after which the dancer is activated; otherwise
    // the picture would be taken of an empty holder.
    co_await WaitSeconds(ThumbnailRenderDelay);
    if (!IsCurrent()) {
        co_return;
    }
    RenderThumbnail();
    co_await WaitFrame();
    if (!IsCurrent()) {
        co_return;
    }
    if (BigShowPoseUI* ui = m_ui.Get()) {
        ui->SetTexture(m_texture2D);
    }
    co_await WaitFrame();
    if (!IsCurrent()) {
        co_return;
    }
    // Handles and screen appear together, one frame after the picture has been handed over.
    if (AnchorCtlUIManager* handles = AnchorCtlUIManager::Instance()) {
        handles->ShowAllAnchor();
    }
    if (BigShowPoseUI* ui = m_ui.Get()) {
        ui->Show();
    }
}

void BigShowPoseState::PlaceThumbnailDancer(const Quaternion& rotation)
{
    const BigShowConfigData* config = entity->BigShowConfig();
    const BigShowAnimData* entry = entity->CurrentAnimData();
    if (!m_poseRoot) {
        Log::Warning(Operation + ": no thumbnail holder \"PoseRoot\" below the Pose root");
        return;
    }
    if (config == nullptr || entry == nullptr) {
        return;  // the show has no configuration: its set-up has logged it
    }
    GameObject* girl = LoadTool::Instantiate(config->m_originPose, &m_poseRoot->GetTransform(), LoadTool::TransStayOption::Local);
    if (girl == nullptr) {
        Log::Error(Operation + ": no template \"" + config->m_originPose + "\" for the thumbnail dancer");
        return;
    }
    girl->SetName("PoseGirl");
    Transform& transform = girl->GetTransform();
    transform.SetLocalPosition(Vector3(0.f));
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(Vector3(1.f));
    BigShowOutfit::Dress(*girl);
    SetFigureAnimator(*girl, entry->m_poseController, entry->m_avatar, Operation);
    girl->SetActive(false);
    m_poseGirl = Handle<GameObject>(girl);
    // The delayed call holds a handle instead of the raw pointer, since Exit may destroy the
    // dancer before the delay is over.
    const Handle<GameObject> shown(girl);
    Tween::DelayedCall(*entity, ThumbnailShowDelay, [shown] { HandleWidgets::SetShown(shown, true); });
}

// The thumbnail camera never draws to the screen: it renders the figure once into the picture,
// framed so that a raised arm or leg shows whole.
void BigShowPoseState::RenderThumbnail()
{
    Transform* mount = m_poseRoot ? m_poseRoot->GetTransform().GetParent() : nullptr;
    Camera* camera = mount != nullptr ? mount->GetGameObject().GetComponent<Camera>() : nullptr;
    if (camera == nullptr) {
        Log::Warning("BigShowPoseState->RenderThumbnail: no thumbnail camera above \"PoseRoot\"");
        return;
    }
    // Without bounds the camera keeps its present position and field of view.
    if (const auto bounds = ThumbnailFraming::BoundsOf(*m_poseRoot)) {
        // The aspect of 1 matches the square picture taken below; both have to change together.
        ThumbnailFraming::Frame(*camera, 1.f, m_poseRoot->GetTransform(), *bounds);
    }
    m_texture2D = CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, ThumbnailSize, ThumbnailSize), camera, ETextureFormat::RGBA32);
}

void BigShowPoseState::FSMUpdate()
{
    BigShowState::FSMUpdate();
    // Once the stage has ended, the bar is no longer updated while the end animation and the waits
    // run.
    if (m_isEnd) {
        return;
    }
    BigShowModel* model = entity->GetBigShowModel();
    if (model == nullptr) {
        return;
    }
    const float progress = model->CheckPoseProgress();
    if (BigShowPoseUI* ui = m_ui.Get()) {
        ui->UpdateProgress(progress);
    }
    if (progress >= FullMatch) {
        PlayNextState();
    }
}

void BigShowPoseState::PlayNextState()
{
    if (m_isEnd) {
        return;
    }
    // Set before PlayEnd, so that a press or a full match during the end animation cannot finish
    // the pose twice.
    m_isEnd = true;
    if (AnchorCtlUIManager* handles = AnchorCtlUIManager::Instance()) {
        handles->SetEnd();
    }
    BigShowModel* model = entity->GetBigShowModel();
    // With no performer there is no end animation to wait for, so the finish starts at once;
    // otherwise it waits for PlayEnd to call back.
    if (model == nullptr) {
        entity->StartRoutine(FinishPose());
        return;
    }
    model->PlayEnd([this] { entity->StartRoutine(FinishPose()); });
}

Routine BigShowPoseState::FinishPose()
{
    const BigShowAnimData* entry = entity->CurrentAnimData();
    if (entry != nullptr && entry->m_needFinalAnim) {
        co_await WaitSeconds(entry->m_animTime);
    }
    // The entry is fetched again because the show may have moved on during the wait.
    entry = entity->CurrentAnimData();
    if (entry != nullptr && !entry->m_crowdAudio.empty()) {
        SoundManagerPlayer::PlayEffect(entry->m_crowdAudio);
    }
    // The next state is entered from the ad's callback, not straight after the call.
    entity->ShowInterstitialAd([this] { entity->NextState(); }, false);
}

void BigShowPoseState::Exit()
{
    BigShowState::Exit();
    BigShowLevel& level = *entity;
    // The goal index advances when a pose is left; leaving a walk does not change it.
    level.IncreaseGoalIndex();
    if (BigShowModel* model = level.GetBigShowModel()) {
        model->DisposeCharacter();
    }
    if (m_poseGirl) {
        Object::Destroy(*m_poseGirl.Get());
    }
    m_poseGirl = {};
    if (m_texture2D) {
        // The texture is destroyed explicitly before the pointer is dropped, so the next pose
        // starts without a picture.
        m_texture2D->Destroy();
        m_texture2D.reset();
    }
    if (BigShowPose* pivot = level.GetBigShowPose()) {
        // The pivot goes to identity, not to whatever rotation it had before Enter.
        pivot->GetTransform().SetLocalRotation(Quat::Identity);
    }
}
