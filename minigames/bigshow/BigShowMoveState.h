#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/routine/Routine.h"
#include "minigames/bigshow/BigShowState.h"

class BigShowMoveUI;
class Camera;
class GameObject;
class Transform;

// The walk: the player walks the performer with the joystick to the current floor mark; she turns
// towards the next stage's facing as she closes in, and on the mark she plays "end" and the show
// moves on. Leaving hands this stage's camera to the stages after it.
class BigShowMoveState : public BigShowState {
public:
    static constexpr float TargetLift = 0.03f;  // the marker floats just above the floor
    static constexpr float EndSeconds = 1.f;
    static constexpr float RadiansToDegrees = 57.29578f;

    [[nodiscard]] EBigShowType StateID() const override { return EBigShowType::Move; }
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void FSMUpdate() override;

    [[nodiscard]] bool CanMove() const { return m_canMove; }
    [[nodiscard]] Camera* GetCamera() const { return m_camera.Get(); }
    [[nodiscard]] GameObject* GetTarget() const { return m_target.Get(); }

private:
    void Walk();
    void TurnTarget();
    Routine PlayEnd();

    Handle<BigShowMoveUI> m_bigShowMoveUI;
    Handle<GameObject> m_target;
    Handle<Camera> m_camera;
    bool m_canMove = false;
    Vector3 m_startRot{0.f};
    Vector3 m_targetRot{0.f};
    Vector3 m_startPose{0.f};
    Quaternion m_startQuaternion = Quat::Identity;
    Quaternion m_targetQuaternion = Quat::Identity;
    Handle<Transform> m_goal;
};
