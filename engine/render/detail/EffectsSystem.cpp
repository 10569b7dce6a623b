/*
 * Steps the registered particle systems and then the trails, once per effects phase. Add stores
 * handles, and OnEffects passes both lists to StepComponents.
 */
#include "engine/render/detail/EffectsSystem.h"

#include "engine/app/Engine.h"
#include "engine/app/StepComponents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/time/Time.h"

namespace engine::detail {

EffectsSystem* EffectsSystem::Find() { return Engine::Exists() ? Engine::Current().GetSystem<EffectsSystem>() : nullptr; }

void EffectsSystem::Add(ParticleSystem& system) { m_particleSystems.emplace_back(system); }

void EffectsSystem::Add(Trail& trail) { m_trails.emplace_back(trail); }

void EffectsSystem::OnEffects()
{
    // Read once, so everything in this phase advances by the same time.
    const float deltaTime = Time::DeltaTime();
    StepComponents(m_particleSystems, "ParticleSystem->Simulate", [deltaTime](ParticleSystem& system) { system.Simulate(deltaTime); });
    StepComponents(m_trails, "Trail->Simulate", [deltaTime](Trail& trail) { trail.Simulate(deltaTime); });
}

}  // namespace engine::detail
