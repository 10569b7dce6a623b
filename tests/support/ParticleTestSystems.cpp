/*
 * Sets up particle systems whose output a test can count exactly, and reads their live particles
 * back.
 */
#include "ParticleTestSystems.h"

#include "engine/scene/GameObject.h"

ParticleSystem& AddQuietBurst(std::string name, Transform* parent, int burst, float lifetime, float duration)
{
    GameObject& object = GameObject::Create(std::move(name), parent);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    // It woke playing on awake; undo that, as a template that waits to be played would.
    system.Stop(true, EParticleStopBehavior::StopEmittingAndClear);
    system.Main().playOnAwake = false;
    system.Main().loop = false;
    system.Main().duration = duration;
    // Both ends of the range are equal, so the particles of a burst share one lifetime.
    system.Main().startLifetime = {lifetime, lifetime};
    system.Main().startSpeed = {0.f, 0.f};
    // With no emission over time, the burst at time 0 is the sole source of particles.
    system.Emission().rateOverTime = 0.f;
    system.Emission().bursts = {ParticleBurst{0.f, burst}};
    return system;
}

std::vector<Particle> ReadParticles(const ParticleSystem& system)
{
    std::vector<Particle> particles(static_cast<std::size_t>(system.GetParticleCount()));
    system.GetParticles(particles);
    return particles;
}
