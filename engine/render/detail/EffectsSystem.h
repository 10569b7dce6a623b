#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"

#include <vector>

class ParticleSystem;
class Trail;

namespace engine::detail {

// The effects phase: every enabled particle system and trail on an active object moves on by the
// frame's game time, whether anything draws it or not. They join when they wake and leave when
// destroyed.
class EffectsSystem final : public EngineSystem {
public:
    [[nodiscard]] static EffectsSystem* Find();  // the running engine's; null without one

    void Add(ParticleSystem& system);
    void Add(Trail& trail);

    void OnEffects() override;

private:
    std::vector<Handle<ParticleSystem>> m_particleSystems;
    std::vector<Handle<Trail>> m_trails;
};

}  // namespace engine::detail
