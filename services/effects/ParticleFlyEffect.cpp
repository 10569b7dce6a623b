/*
 * Runs a particle burst into a target through tweens bound to the component. FlyDiamond restarts
 * the particles and schedules StartFlight, which records their sizes and starts a value tween.
 * MoveParticles rewrites the live particles on each tween step and passes the last one's progress
 * to Finish, which raises the closing callbacks and ends the tween.
 */
#include "services/effects/ParticleFlyEffect.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace {
constexpr float AudioEndProgress = 0.7f;

// Calling an empty std::function throws, so callbacks left unset are skipped here.
void Call(const std::function<void()>& callback)
{
    if (callback) {
        callback();
    }
}
}  // namespace

void ParticleFlyEffect::Awake()
{
    if (m_particles) {
        m_particles->SetActive(false);
    }
}

ParticleSystem* ParticleFlyEffect::System() const
{
    // The search includes inactive objects because the particle object is hidden between flights.
    return m_particles ? m_particles->GetComponentInChildren<ParticleSystem>(true) : nullptr;
}

void ParticleFlyEffect::FlyDiamond()
{
    ParticleSystem* system = System();
    if (system == nullptr || !m_target) {
        Log::Warning("ParticleFlyEffect->FlyDiamond: " + GetGameObject().GetName() + " has no particle system or no target");
        return;
    }
    m_stopSound = false;
    Call(OnParticleStartPlay);
    // Drops a delay or flight still pending, so it cannot drive the restarted particles.
    Tween::Kill(*this);
    system->Main().maxParticles = m_particleCount;
    m_particles->SetActive(false);
    m_particles->SetActive(true);
    system->Main().simulationSpace = EParticleSimulationSpace::Custom;
    system->SetCustomSimulationSpace(m_target.Get());
    Tween::DelayedCall(*this, m_delayTime, [this] { StartFlight(); });
}

void ParticleFlyEffect::StartFlight()
{
    ParticleSystem* system = System();
    if (system == nullptr) {
        return;
    }
    std::vector<Particle> particles(static_cast<std::size_t>(system->GetParticleCount()));
    system->GetParticles(particles);
    Call(OnAudioPlayStart);
    m_startFxSize.clear();
    for (const Particle& particle : particles) {
        m_startFxSize.push_back(particle.startSize);
    }
    // The total stagger widens the range: 20 particles at 0.05 give a spread of 1, so f runs from
    // -1 to 2. The first particle then progresses while f goes from -1 to 0, the last from -0.05
    // to 0.95.
    const float spread = m_particleMoveDuration * static_cast<float>(m_startFxSize.size());
    Tween::Value(*this, -spread, spread + 1.f, m_moveTime, [this](float f) { MoveParticles(f); });
}

void ParticleFlyEffect::MoveParticles(float f)
{
    ParticleSystem* system = System();
    if (system == nullptr) {
        return;
    }
    const int n = static_cast<int>(m_startFxSize.size());
    const float d = m_particleMoveDuration;
    // Particles that died since the flight began are not read; the ones left keep their order.
    std::vector<Particle> particles(static_cast<std::size_t>(std::min(system->GetParticleCount(), n)));
    system->GetParticles(particles);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const float b = m_curve.Evaluate(Math::Clamp01(d * static_cast<float>(n - static_cast<int>(i)) + f));
        Particle& particle = particles[i];
        // The space is the target's, so its origin is the point they fly to.
        particle.position += (Vector3(0.f) - particle.position) * Math::Clamp01(b);
        particle.velocity = Vector3(0.f);
        // Blends from the recorded size, not the current one, so repeated steps do not compound.
        particle.startSize = Math::Lerp(m_startFxSize[i], size, b);
    }
    system->SetParticles(particles);
    // The last particle's progress decides the end; with none live the flight's own progress does.
    Finish(m_curve.Evaluate(Math::Clamp01(n > 0 ? d + f : f)));
}

void ParticleFlyEffect::Finish(float lastProgress)
{
    // The latch keeps later steps above the threshold from raising the callback again; FlyDiamond
    // resets it.
    if (lastProgress >= AudioEndProgress && !m_stopSound) {
        m_stopSound = true;
        Call(OnAudioPlayEnd);
    }
    // The curve must reach 1 at its end, or neither the hiding nor the end callback happens.
    if (lastProgress >= 1.f) {
        if (m_particles) {
            m_particles->SetActive(false);
        }
        Call(OnParticleEndPlay);
        Tween::Kill(*this);
    }
}
