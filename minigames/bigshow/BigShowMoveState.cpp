/*
 * Runs the walk from the performer's current place to the goal. Enter gathers the stage's objects
 * and records her start position and rotation; from then on FSMUpdate moves her while the mouse
 * button is held and turns the marker by her position. Walk measures progress from the recorded
 * start, so Enter has to come first. m_canMove gates the per-frame work: it is set once goal and
 * performer are both found, and cleared on arrival, when PlayEnd takes over and advances the show.
 */
#include "minigames/bigshow/BigShowMoveState.h"

#include "engine/input/Input.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowMoveUI.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/helpers/TransformExtensions.h"

#include <algorithm>
#include <cmath>

void BigShowMoveState::Enter()
{
    BigShowState::Enter();
    BigShowLevel& level = *entity;
    GameObject* root = level.GetRootByShowType(EBigShowType::Move);
    Transform* goal = level.GetGoal();
    m_goal = Handle<Transform>(goal);
    m_bigShowMoveUI = Handle<BigShowMoveUI>(root != nullptr ? root->GetComponentInChildren<BigShowMoveUI>(true) : nullptr);
    m_target = Handle<GameObject>(root != nullptr ? GameObjectUtility::FindInChildren(root, "target") : nullptr);
    if (m_target) {
        m_target->SetActive(true);
    }
    m_camera = Handle<Camera>(BigShowCamera::FindStageCamera(root));
    // The glide needs both a recorded camera and one of this stage; if either is missing, no glide
    // is started.
    if (const Transform* recorded = level.GetRecordCamera(); recorded != nullptr && m_camera) {
        Transform& camera = m_camera->GetTransform();
        BigShowCamera::GlideFrom(camera, *recorded, camera.GetPosition(), BigShowCamera::WalkGlideSeconds);
    }
    if (m_target && goal != nullptr) {
        m_target->GetTransform().SetPosition(goal->GetPosition() + Vec3::Up * TargetLift);
    }
    level.ChangeState(EBigShowType::Move);
    BigShowModel* model = level.GetBigShowModel();
    if (model != nullptr) {
        model->InitAnimator(level.CurrentAnimData());
        model->InitMoveState();
        const Transform& performer = model->GetTransform();
        // Read after the two set-up calls above, so the start values are the ones she has when the
        // walk begins.
        m_startQuaternion = performer.GetRotation();
        m_startRot = Quat::EulerAngles(m_startQuaternion);
        m_startPose = performer.GetPosition();
    }
    const BigShowAnimData* next = level.NextAnimData();
    // With no next entry the target equals the start, and she keeps her facing all the way.
    m_targetRot = next != nullptr ? next->m_rotation : m_startRot;
    m_targetQuaternion = Quat::Euler(m_targetRot);
    if (BigShowMoveUI* screen = m_bigShowMoveUI.Get()) {
        screen->ShowJoyStick(true);
        if (goal != nullptr && model != nullptr) {
            screen->SetGoal(*goal, model->GetTransform());
        }
    }
    m_canMove = goal != nullptr && model != nullptr;
}

void BigShowMoveState::Execute() { BigShowState::Execute(); }

void BigShowMoveState::Exit()
{
    BigShowState::Exit();
    m_canMove = false;
    BigShowLevel& level = *entity;
    if (BigShowModel* model = level.GetBigShowModel()) {
        model->ResetAnimator();
    }
    if (m_camera) {
        level.AssignCamera(m_camera->GetTransform());
    }
}

void BigShowMoveState::FSMUpdate()
{
    BigShowState::FSMUpdate();
    if (!m_bigShowMoveUI || !m_canMove) {
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        m_bigShowMoveUI->SetTipsActive(false);
    }
    if (Input::GetMouseButton(0)) {
        Walk();
    }
    TurnTarget();
}

void BigShowMoveState::Walk()
{
    BigShowModel* model = entity->GetBigShowModel();
    if (model == nullptr || !m_goal) {
        return;
    }
    model->MovePlayer(m_bigShowMoveUI->Dir());
    Transform& performer = model->GetTransform();
    if (m_camera) {
        // The camera follows her sideways only; its height and depth are left alone.
        TransformExtensions::Set_X(m_camera->GetTransform(), performer.GetPosition().x);
    }
    const Vector3 target = m_goal->GetPosition();
    // Clamped so that stepping back behind the start or past the goal cannot turn her beyond
    // either facing. From 0 to 90 degrees of yaw, a progress of 0.5 gives 45.
    const float progress = std::clamp(model->CheckProgress(m_startPose, target), 0.f, 1.f);
    performer.SetRotation(Quat::Nlerp(m_startQuaternion, m_targetQuaternion, progress));
    if (model->CheckIsWin(target)) {
        // Cleared before the routine starts, so the next frame's FSMUpdate returns early and
        // cannot start a second PlayEnd.
        m_canMove = false;
        entity->StartRoutine(PlayEnd());
    }
}

void BigShowMoveState::TurnTarget()
{
    BigShowModel* model = entity->GetBigShowModel();
    if (model == nullptr || !m_target) {
        return;
    }
    Transform& marker = m_target->GetTransform();
    const Vector3 performer = model->GetTransform().GetPosition();
    const Vector3 mark = marker.GetPosition();
    // The yaw depends on where she stands around the mark: straight towards -z, atan2 gives -90
    // degrees and the yaw is 90 - 90 = 0; straight towards +x, atan2 gives 0 and the yaw is -90.
    const float angle = -RadiansToDegrees * std::atan2(performer.z - mark.z, performer.x - mark.x) - 90.f;
    marker.SetRotation(Quat::Euler(0.f, angle, 0.f));
}

Routine BigShowMoveState::PlayEnd()
{
    if (BigShowModel* model = entity->GetBigShowModel()) {
        model->PlayAnimation("end");
    }
    co_await WaitSeconds(EndSeconds);
    co_await WaitFrame();
    entity->NextState();
}
