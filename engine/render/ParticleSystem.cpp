/*
 * Emits, moves and ages the particles of an emitter and turns them into draw data. Play and Stop
 * mainly set flags, and Simulate does the work of a step in a fixed order: living particles
 * advance, rate and bursts emit new ones, then FinishWhenDone applies the stop action once
 * emission is over and no particle is left. Particles are stored in the simulation space, which
 * EmitterToSpace leads into and SpaceToWorld out of. m_emitting says whether new particles come;
 * after emission runs out, m_playing stays true until the last one dies.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/detail/EffectsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float Gravity = 9.81f;
constexpr float ShortestCycle = 0.01f;   // a zero duration would loop forever within one step
// The tangent grows without bound towards 90 degrees and turns negative past it, so the cone stops
// just short.
constexpr float WidestCone = 89.f;

struct EmitPoint {
    glm::vec3 position{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
};

EmitPoint SampleShape(const ParticleSystem::ShapeModule& shape)
{
    if (!shape.enabled) {
        return {};
    }
    switch (shape.shape) {
    case EParticleShape::Cone: {
        // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at half
        // the radius, and the inner half of a disc holds a quarter of its area.
        const float along = std::sqrt(Random::Value());
        const float turn = Random::Value() * glm::two_pi<float>();
        const glm::vec2 disc(along * std::cos(turn), along * std::sin(turn));
        const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.f, WidestCone)));
        // The same disc point sets place and lean, so particles from the centre go straight along
        // +Z and those on the rim lean by the full angle.
        return {glm::vec3(disc * shape.radius, 0.f), glm::normalize(glm::vec3(disc * spread, 1.f))};
    }
    case EParticleShape::Sphere: {
        // An even draw of z with an even turn covers the sphere's surface evenly.
        const float z = Random::Range(-1.f, 1.f);
        const float turn = Random::Value() * glm::two_pi<float>();
        const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
        const glm::vec3 direction(ring * std::cos(turn), ring * std::sin(turn), z);
        // The cube root does for volume what the square root does for the disc: a draw of 0.125
        // gives half the radius, inside which lies an eighth of the volume.
        return {direction * (shape.radius * std::cbrt(Random::Value())), direction};
    }
    case EParticleShape::Box: {
        const glm::vec3 unit(Random::Value() - 0.5f, Random::Value() - 0.5f, Random::Value() - 0.5f);
        return {unit * shape.boxSize, glm::vec3(0.f, 0.f, 1.f)};
    }
    }
    return {};
}

// Depth is left out, and mirroring cannot make a size negative: a scale of (-2, 4, 9) gives 3.
float AverageScale(const Transform& transform)
{
    const glm::vec3 scale = transform.GetLossyScale();
    return (std::abs(scale.x) + std::abs(scale.y)) * 0.5f;
}

}  // namespace

float ParticleRange::Pick() const { return min == max ? min : Random::Range(min, max); }

void ParticleSystem::Awake()
{
    if (GetComponent<ParticleSystemRenderer>() == nullptr) {
        GetGameObject().AddComponent<ParticleSystemRenderer>();
    }
    if (auto* effects = engine::detail::EffectsSystem::Find()) {
        effects->Add(*this);
    }
}

void ParticleSystem::OnEnable()
{
    // Starts this system alone, since playOnAwake is a setting of each system.
    if (m_main.playOnAwake) {
        Play(false);
    }
}

// Dropping m_stopActionDue along with the particles keeps a stop action from firing for a run that
// was cut off by disabling.
void ParticleSystem::OnDisable()
{
    m_particles.clear();
    m_playing = false;
    m_emitting = false;
    m_stopActionDue = false;
}

void ParticleSystem::SetCustomSimulationSpace(Transform* space) { m_customSpace = Handle<Transform>(space); }

std::vector<ParticleSystem*> ParticleSystem::InHierarchy(const GameObject& root)
{
    return root.GetComponentsInChildren<ParticleSystem>(true);
}

template <class Fn>
void ParticleSystem::ForEachInHierarchy(bool withChildren, Fn fn)
{
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* system : InHierarchy(GetGameObject())) {
        fn(*system);
    }
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachInHierarchy(withChildren, [](ParticleSystem& system) {
        // Playing a system that is already emitting leaves its clock alone, so repeated calls do
        // not restart the cycle. One that has stopped emitting starts again from time 0, and its
        // living particles stay.
        if (!system.m_emitting) {
            system.m_time = 0.f;
            system.m_rateCarry = 0.f;
        }
        system.m_playing = true;
        system.m_emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, EParticleStopBehavior behavior)
{
    ForEachInHierarchy(withChildren, [behavior](ParticleSystem& system) {
        system.m_playing = false;
        system.m_emitting = false;
        // Without the clear, particles already out live on, as Simulate ages them whatever the
        // flags say. Either way the stop action waits for FinishWhenDone.
        if (behavior == EParticleStopBehavior::StopEmittingAndClear) {
            system.m_particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEachInHierarchy(withChildren, [](ParticleSystem& system) { system.m_particles.clear(); });
}

// Works whether or not the system is playing; EmitOne turns away particles beyond maxParticles.
void ParticleSystem::Emit(int count)
{
    // The shape's turn and the emitter's place hold for the whole batch.
    const glm::quat shapeTurn = Quat::Euler(m_shape.rotation);
    const glm::mat4 toSpace = EmitterToSpace();
    for (int i = 0; i < count; ++i) {
        EmitOne(shapeTurn, toSpace);
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const
{
    const std::size_t count = std::min(out.size(), m_particles.size());
    std::copy_n(m_particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles)
{
    // Particles beyond maxParticles are cut off the end; the rest replace the present ones.
    const std::size_t count = std::min(particles.size(), static_cast<std::size_t>(std::max(m_main.maxParticles, 0)));
    m_particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

// Must stay the counterpart of SpaceToWorld: in each mode, SpaceToWorld() * EmitterToSpace()
// equals the emitter's own matrix. A change to one needs the matching change in the other.
glm::mat4 ParticleSystem::EmitterToSpace() const
{
    const glm::mat4& emitter = GetTransform().GetLocalToWorldMatrix();
    switch (m_main.simulationSpace) {
    case EParticleSimulationSpace::Local:
        return glm::mat4(1.f);
    case EParticleSimulationSpace::World:
        return emitter;
    case EParticleSimulationSpace::Custom:
        // Without a custom transform both functions fall back to world space.
        return m_customSpace ? m_customSpace->GetWorldToLocalMatrix() * emitter : emitter;
    }
    return emitter;
}

glm::mat4 ParticleSystem::SpaceToWorld() const
{
    switch (m_main.simulationSpace) {
    case EParticleSimulationSpace::Local:
        return GetTransform().GetLocalToWorldMatrix();
    case EParticleSimulationSpace::World:
        return glm::mat4(1.f);
    case EParticleSimulationSpace::Custom:
        return m_customSpace ? m_customSpace->GetLocalToWorldMatrix() : glm::mat4(1.f);
    }
    return glm::mat4(1.f);
}

void ParticleSystem::EmitOne(const glm::quat& shapeTurn, const glm::mat4& toSpace)
{
    if (static_cast<int>(m_particles.size()) >= m_main.maxParticles) {
        return;
    }
    EmitPoint point = SampleShape(m_shape);
    point.position = shapeTurn * point.position;
    point.direction = shapeTurn * point.direction;
    Particle particle;
    particle.position = glm::vec3(toSpace * glm::vec4(point.position, 1.f));
    const glm::vec3 direction = glm::mat3(toSpace) * point.direction;
    const float length = glm::length(direction);
    const float speed = m_main.startSpeed.Pick() * m_main.startSpeedMultiplier;
    // Dividing by the length removes the emitter's scale from the speed: at scale 2 the direction
    // has length 2, so speed 5 gives a factor of 2.5 and a velocity of length 5. A direction
    // squashed to zero gives a particle at rest.
    particle.velocity = length > 0.f ? direction * (speed / length) : glm::vec3(0.f);
    particle.rotation = m_main.startRotation.Pick() * m_main.startRotationMultiplier;
    particle.startSize = m_main.startSize.Pick() * m_main.startSizeMultiplier;
    particle.startColor = m_main.startColor == m_main.startColorMax ? m_main.startColor
                                                                    : Color::Lerp(m_main.startColor, m_main.startColorMax, Random::Value());
    // GetDrawnParticles divides by startLifetime, so it must stay above 0.
    particle.startLifetime = std::max(m_main.startLifetime.Pick(), 1e-4f);
    particle.remainingLifetime = particle.startLifetime;
    m_particles.push_back(particle);
    // Arms the stop action, so a system that has not emitted anything is not disabled or
    // destroyed.
    m_stopActionDue = true;
}

void ParticleSystem::AdvanceParticles(float deltaTime)
{
    std::erase_if(m_particles, [deltaTime](Particle& particle) {
        particle.remainingLifetime -= deltaTime;
        return particle.remainingLifetime <= 0.f;
    });
    if (m_particles.empty()) {
        return;
    }
    // Gravity pulls down the world's Y, whatever space the particles live in.
    const glm::vec3 gravity = glm::inverse(glm::mat3(SpaceToWorld())) * glm::vec3(0.f, -Gravity * m_main.gravityModifier, 0.f);
    // Stops at 0 so that strong drag halts a particle instead of reversing it: drag 20 over 0.1 s
    // would give -1.
    const float keep = std::max(0.f, 1.f - m_main.drag * deltaTime);
    for (Particle& particle : m_particles) {
        particle.velocity = (particle.velocity + gravity * deltaTime) * keep;
        particle.position += particle.velocity * deltaTime;
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to)
{
    for (const ParticleBurst& burst : m_emission.bursts) {
        // The start is included and the end is not, so a burst on the border between two steps
        // fires once.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float deltaTime)
{
    // Runs before emission, so new particles are first drawn where they were emitted.
    AdvanceParticles(deltaTime);
    if (m_emitting) {
        const float duration = std::max(m_main.duration, ShortestCycle);
        if (m_emission.enabled) {
            // The fraction is carried over, so low rates still add up: 25 per second over 0.1 s
            // owes 2.5, emits 2 and keeps 0.5, and the next step emits 3.
            m_rateCarry += std::max(m_emission.rateOverTime, 0.f) * deltaTime;
            const int owed = static_cast<int>(m_rateCarry);
            m_rateCarry -= static_cast<float>(owed);
            Emit(owed);
        }
        float from = m_time;
        float to = m_time + deltaTime;
        // A step may cross the end of a cycle, even several times. With duration 1, time 0.9 and a
        // step of 0.3, bursts in 0.9 to 1 fire first, then those in 0 to 0.2 of the next cycle.
        while (to >= duration && m_emitting) {
            if (m_emission.enabled) {
                // A system that does not loop has no next cycle, so its window reaches slightly
                // past the end to include a burst set exactly at duration.
                EmitBurstsBetween(from, m_main.loop ? duration : duration + ShortestCycle);
            }
            if (!m_main.loop) {
                m_emitting = false;
                to = duration;
            } else {
                from = 0.f;
                to -= duration;
            }
        }
        if (m_emitting && m_emission.enabled) {
            EmitBurstsBetween(from, to);
        }
        m_time = to;
    }
    FinishWhenDone();
}

void ParticleSystem::FinishWhenDone()
{
    if (m_emitting || !m_particles.empty()) {
        return;
    }
    m_playing = false;
    if (!m_stopActionDue) {
        return;
    }
    // Cleared before acting, so the action happens once until another particle is emitted.
    m_stopActionDue = false;
    switch (m_main.stopAction) {
    case EParticleStopAction::None:
        break;
    case EParticleStopAction::Disable:
        GetGameObject().SetActive(false);
        break;
    case EParticleStopAction::Destroy:
        Object::Destroy(GetGameObject());
        break;
    }
}

void ParticleSystem::GetDrawnParticles(std::vector<DrawnParticle>& out, EFrame frame) const
{
    out.clear();
    out.reserve(m_particles.size());
    glm::mat4 toFrame = SpaceToWorld();
    float sizeScale = AverageScale(GetTransform());
    if (frame == EFrame::Local) {
        toFrame = GetTransform().GetWorldToLocalMatrix() * toFrame;
        // Local centres are in the emitter's own units, so sizes leave out its scale as well.
        sizeScale = 1.f;
    }
    for (const Particle& particle : m_particles) {
        // Runs from 0 at birth to 1 at death: 0.5 s left of a 2 s lifetime gives 0.75. Both
        // over-lifetime modules are sampled at this value.
        const float age = std::clamp(1.f - particle.remainingLifetime / particle.startLifetime, 0.f, 1.f);
        DrawnParticle drawn;
        drawn.center = glm::vec3(toFrame * glm::vec4(particle.position, 1.f));
        drawn.size = particle.startSize * sizeScale * (m_sizeOverLifetime.enabled ? m_sizeOverLifetime.size.Evaluate(age) : 1.f);
        drawn.rotation = particle.rotation;
        drawn.color = m_colorOverLifetime.enabled ? particle.startColor * m_colorOverLifetime.color.Evaluate(age) : particle.startColor;
        out.push_back(drawn);
    }
}
