/*
 * Switches one rig between walking, where the animator moves the body and the rig and its solver
 * are off, and posing, where the animator is off and the rig takes over. For a pose, InitCharacter
 * spawns three reference skeletons and InitRig hands them to the rig after a short delay;
 * DisposeCharacter removes them again. When the rig or animator is missing, methods log, do
 * nothing or return a default.
 */
#include "minigames/bigshow/BigShowModel.h"

#include "dancer/AnchorCtlUIManager.h"
#include "dancer/Character.h"
#include "dancer/FigureAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "sdk/ik/BipedIk.h"
#include "services/config/BigShowConfigData.h"
#include "services/helpers/LoadTool.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int WalkLayer = 1;
constexpr const char* MoveXParameter = "MoveX";
const std::string Operation = "BigShowModel->InitCharacter";

// Height is ignored, and the root is left out because callers only compare or divide squared
// values.
float HorizontalSquaredDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

void Restart(GameObject& figure)
{
    figure.SetActive(false);
    figure.SetActive(true);
}
}  // namespace

// Undoes whatever raised or lowered her local height since the last frame; nothing is written when
// it is already 0.
void BigShowModel::Update()
{
    Transform& transform = GetTransform();
    Vector3 local = transform.GetLocalPosition();
    if (local.y != 0.f) {
        local.y = 0.f;
        transform.SetLocalPosition(local);
    }
}

void BigShowModel::Init(Transform* /*parent*/)
{
    Character* character = GetComponent<Character>();
    if (character == nullptr) {
        Log::Error("BigShowModel->Init: the performer " + GetGameObject().GetName() + " has no Character rig");
        return;
    }
    m_character = Handle<Character>(character);
    character->InitComponents();
    character->InitRigidBody();
    character->m_winType = LevelWinType::Align_Position;
    StillRig();
    if (BipedIk* ik = character->GetBipedIk()) {
        m_pelvis = ik->GetReferences().pelvis;
    }
}

// Besides the first set-up, this serves the return to walking, where it switches off what
// InitPoseState and InitPoseStateBipedIk switched on.
void BigShowModel::StillRig()
{
    Character* character = m_character.Get();
    if (character == nullptr) {
        return;
    }
    character->SetEnabled(false);
    if (BipedIk* ik = character->GetBipedIk()) {
        ik->SetEnabled(false);
    }
    character->DisablePhysics();
}

Animator* BigShowModel::RigAnimator() const
{
    return m_character ? m_character->GetAnimator() : nullptr;
}

void BigShowModel::InitAnimator(const BigShowAnimData* data)
{
    if (data == nullptr) {
        return;
    }
    Animator* animator = RigAnimator();
    if (animator == nullptr) {
        Log::Warning("BigShowModel->InitAnimator: the performer has no animator");
        return;
    }
    SetFigureAnimator(GetGameObject(), data->m_controller, {}, "BigShowModel->InitAnimator");
    // A stage never inherits the speed an earlier stage played at.
    animator->SetSpeed(1.f);
    // Switching off and on also revives an animator that InitPoseState or ResetAnimator had left
    // disabled.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // MovePlayer and PlayAnimation use this handle and not RigAnimator, so they animate nothing
    // while it is unset.
    m_animator = Handle<Animator>(animator);
}

void BigShowModel::InitMoveState() { StillRig(); }

void BigShowModel::ResetAnimator()
{
    if (Animator* animator = RigAnimator()) {
        animator->SetEnabled(false);
    }
}

LevelWinType BigShowModel::WinType() const
{
    return m_character ? m_character->m_winType : LevelWinType::Align_Position;
}

void BigShowModel::MovePlayer(Vector2 direction)
{
    // The input is negated and normalised, so a half push walks as fast as a full one: (0.5, 0)
    // gives the step (-1, 0, 0), or 0.7 units per second towards lower x. The layer weight below
    // still uses the raw 0.5.
    const Vector3 step = Vec3::Normalized(Vector3(-direction.x, 0.f, -direction.y));
    Transform& transform = GetTransform();
    Vector3 position = transform.GetPosition() + step * (MOVE_RATIO * Time::DeltaTime());
    position.x = std::clamp(position.x, MinX, MaxX);
    position.z = std::clamp(position.z, MinZ, MaxZ);
    transform.SetPosition(position);
    if (Animator* animator = m_animator.Get()) {
        animator->SetLayerWeight(WalkLayer, std::abs(direction.x));
        animator->SetFloat(MoveXParameter, direction.x);
    }
}

// The ratio is of squares, so it grows slowly at first: from z 0 to a mark at z -4, standing at z
// -2 gives 4 / 16 = 0.25. Walking beyond the mark can give more than 1. The early return avoids
// dividing by zero.
float BigShowModel::CheckProgress(const Vector3& startPosition, const Vector3& target) const
{
    const float whole = HorizontalSquaredDistance(startPosition, target);
    if (whole <= 0.f) {
        return 1.f;
    }
    return HorizontalSquaredDistance(startPosition, GetTransform().GetPosition()) / whole;
}

// The limit of 0.05 is squared, so she has arrived within about 0.22 units of the mark.
bool BigShowModel::CheckIsWin(const Vector3& target) const
{
    return HorizontalSquaredDistance(GetTransform().GetPosition(), target) < ArrivalDistanceSquared;
}

void BigShowModel::PlayAnimation(std::string_view name)
{
    if (Animator* animator = m_animator.Get()) {
        animator->Play(name);
    }
}

// The animator goes off so that its clips do not compete with the rig for the same bones. The
// solver is left to InitPoseStateBipedIk.
void BigShowModel::InitPoseState()
{
    Character* character = m_character.Get();
    if (character == nullptr) {
        return;
    }
    if (Animator* animator = RigAnimator()) {
        animator->SetEnabled(false);
    }
    character->SetEnabled(true);
    character->m_remindFootMinDistance = PoseFootMinDistance;
}

void BigShowModel::InitPoseStateBipedIk()
{
    if (BipedIk* ik = m_character ? m_character->GetBipedIk() : nullptr) {
        ik->SetEnabled(true);
    }
}

float BigShowModel::CheckPoseProgress()
{
    return m_character ? m_character->CalculateProgress() : 0.f;
}

// The figure becomes a sibling of the performer, so her local scale gives it the same size.
// Position and rotation are set after parenting.
GameObject* BigShowModel::SpawnFigure(const std::string& path, const char* name, const Vector3& position,
                                      const Quaternion& rotation, const Vector3& scale)
{
    GameObject* figure = LoadTool::Instantiate(path, GetTransform().GetParent(), LoadTool::TransStayOption::Local);
    if (figure == nullptr) {
        Log::Error("BigShowModel->InitCharacter: no template \"" + path + "\" for the " + name);
        return nullptr;
    }
    Transform& transform = figure->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(scale);
    return figure;
}

// The offset moves the three figures but not the performer: with her at (1, 0, -3) and an offset
// of (0.5, 0, 0), they stand at (1.5, 0, -3). The base figure keeps the identity rotation while
// the others share the given one. A figure that fails to spawn does not stop the rest; InitRig
// checks for all three.
void BigShowModel::InitCharacter(const std::string& originTemplate, const std::string& targetTemplate,
                                 const std::string& controller, const std::string& poseController,
                                 const std::string& baseController, const std::string& avatar,
                                 const PoseAssigner& assignPose, const Vector3& offset, const Quaternion& rotation,
                                 std::function<void()> onComplete)
{
    if (!m_character) {
        Log::Error("BigShowModel->InitCharacter: the performer has no rig");
        return;
    }
    Transform& rig = GetTransform();
    const Vector3 position = rig.GetPosition() + offset;
    const Vector3 scale = rig.GetLocalScale();
    rig.SetRotation(rotation);

    if (GameObject* base = SpawnFigure(originTemplate, "base pose", position, Quat::Identity, scale)) {
        base->SetName("BasePose");
        SetFigureAnimator(*base, baseController, avatar, Operation);
        Restart(*base);
        m_basePose = Handle<GameObject>(base);
    }
    if (GameObject* origin = SpawnFigure(originTemplate, "start pose", position, rotation, scale)) {
        origin->SetName("OriginPose");
        SetFigureAnimator(*origin, {}, avatar, Operation);
        if (assignPose) {
            assignPose(*origin);
        }
        Restart(*origin);
        m_originPose = Handle<GameObject>(origin);
    }
    if (GameObject* target = SpawnFigure(targetTemplate, "target pose", position, rotation, scale)) {
        SetFigureAnimator(*target, poseController, avatar, Operation);
        Restart(*target);
        m_targetPose = Handle<GameObject>(target);
    }
    SetFigureAnimator(GetGameObject(), controller, {}, Operation);
    // The performer receives the same start pose as the OriginPose figure, so both begin alike.
    if (assignPose) {
        assignPose(GetGameObject());
    }
    InitRig(std::move(onComplete));
}

void BigShowModel::InitRig(std::function<void()> onComplete)
{
    // Everything is tested when the delay ends, not before it, because DisposeCharacter may have
    // removed the figures meanwhile. In that case onComplete is not called.
    Tween::DelayedCall(*this, PoseRigDelay, [this, onComplete = std::move(onComplete)] {
        Character* character = m_character.Get();
        if (character == nullptr || !m_basePose || !m_originPose || !m_targetPose || !m_root || !m_pelvisRoot) {
            Log::Error("BigShowModel->InitCharacter: a pose skeleton or an anchor root is missing; the pose cannot start");
            return;
        }
        const Quaternion rotation = m_targetPose->GetTransform().GetRotation();
        character->Init(*m_originPose, *m_targetPose, *m_basePose, *m_root, *m_pelvisRoot, rotation);
        if (onComplete) {
            onComplete();
        }
    });
}

void BigShowModel::DisposeCharacter()
{
    // The loop runs over pointers so that the members themselves are cleared. A second call then
    // finds no figures to destroy, and a pending InitRig call stops at its check.
    for (Handle<GameObject>* figure : {&m_basePose, &m_originPose, &m_targetPose}) {
        if (*figure) {
            Object::Destroy(*figure->Get());
        }
        *figure = {};
    }
    if (Character* character = m_character.Get()) {
        character->Dispose();
    }
    if (AnchorCtlUIManager* handles = AnchorCtlUIManager::Instance()) {
        handles->Dispose();
    }
    // This takes back the rotation InitCharacter gave her, so the next stage starts unturned.
    GetTransform().SetRotation(Quat::Identity);
}

// The callback is handed to the rig, so it depends on there being one.
void BigShowModel::PlayEnd(std::function<void()> endCall)
{
    if (Character* character = m_character.Get()) {
        character->PlayEnd(PoseEndStars, std::move(endCall));
    }
}
