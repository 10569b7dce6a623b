#pragma once

namespace engine::detail {
// Lets model files name ParticleSystem, ParticleSystemRenderer and Trail with their settings (see
// ParticleModelReaders.cpp for the fields). Safe to call again: it registers only what is missing.
void RegisterParticleModelReaders();
}  // namespace engine::detail
