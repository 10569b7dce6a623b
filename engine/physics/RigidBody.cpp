/*
 * Holds a body's motion state and its sleep logic, while PhysicsSystem does the integration.
 * Setting a velocity or adding a force wakes the body; enough still steps in a row put it to sleep
 * with its motion cleared.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"

#include <cmath>

void RigidBody::Awake() { PhysicsSystem::Get().Register(*this); }

void RigidBody::SetKinematic(bool kinematic)
{
    // Setting the same value again must not clear the motion or wake the body.
    if (kinematic == m_kinematic)
        return;
    m_kinematic = kinematic;
    m_velocity = Vector3(0.f);
    m_angularVelocity = Vector3(0.f);
    m_force = Vector3(0.f);
    WakeUp();
}

void RigidBody::SetMass(float mass)
{
    // Written as a negated comparison so that NaN is refused as well; infinity needs the second
    // test.
    if (!(mass > 0.f) || !std::isfinite(mass)) {
        Log::Warning("RigidBody->SetMass: mass " + std::to_string(mass) + " on " + GetGameObject().GetName() +
                     " is not positive; keeping " + std::to_string(m_mass));
        return;
    }
    m_mass = mass;
}

void RigidBody::SetVelocity(const Vector3& velocity)
{
    m_velocity = velocity;
    WakeUp();
}

void RigidBody::SetAngularVelocity(const Vector3& angularVelocity)
{
    m_angularVelocity = angularVelocity;
    WakeUp();
}

void RigidBody::AddForce(const Vector3& force)
{
    m_force += force;
    WakeUp();
}

bool RigidBody::IsSleeping() const { return m_kinematic || m_asleep || !IsActiveAndEnabled(); }

void RigidBody::WakeUp()
{
    m_asleep = false;
    m_stillSteps = 0;
}

void RigidBody::CountStillStep()
{
    const bool still = Vec3::Magnitude(m_velocity) < SleepSpeed && Vec3::Magnitude(m_angularVelocity) < SleepSpeed;
    // One faster step restarts the count from zero.
    m_stillSteps = still ? m_stillSteps + 1 : 0;
    if (m_stillSteps >= SleepSteps)
        Sleep();
}

void RigidBody::Sleep()
{
    m_asleep = true;
    m_velocity = Vector3(0.f);
    m_angularVelocity = Vector3(0.f);
    m_force = Vector3(0.f);
}
