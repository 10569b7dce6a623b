#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine::detail {
class LinkJointSolver;
}

// A body the physics step moves: it falls under gravity, stops on scenery and comes to rest. A
// kinematic body is moved only by the game, acts as scenery for dynamic bodies and counts as asleep;
// so do a disabled body and one on an inactive object.
class RigidBody : public Component {
public:
    static constexpr float SleepSpeed = 0.05f;  // below this (linear m/s and angular rad/s) a body is still
    static constexpr int SleepSteps = 30;       // fixed steps a body must stay still to fall asleep

    [[nodiscard]] bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);
    [[nodiscard]] bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
    [[nodiscard]] float GetMass() const { return m_mass; }
    void SetMass(float mass);

    [[nodiscard]] const Vector3& GetVelocity() const { return m_velocity; }
    void SetVelocity(const Vector3& velocity);
    [[nodiscard]] const Vector3& GetAngularVelocity() const { return m_angularVelocity; }  // radians per second
    void SetAngularVelocity(const Vector3& angularVelocity);
    void AddForce(const Vector3& force);  // newtons, applied over the next fixed step

    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void Awake() override;

private:
    friend class PhysicsSystem;
    friend class engine::detail::LinkJointSolver;

    // After a physics step: a body still for SleepSteps steps in a row falls asleep.
    void CountStillStep();

    bool m_kinematic = false;
    bool m_useGravity = true;
    float m_mass = 1.f;
    Vector3 m_velocity{0.f};
    Vector3 m_angularVelocity{0.f};
    Vector3 m_force{0.f};
    bool m_asleep = false;
    int m_stillSteps = 0;
};
