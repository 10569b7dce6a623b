#pragma once
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

class Transform;

// A new particle system that does not play until told: one cycle of `duration` whose single burst
// at its start emits `burst` particles that live `lifetime` seconds and stand still.
ParticleSystem& AddQuietBurst(std::string name, Transform* parent, int burst, float lifetime, float duration = 0.1f);
// A copy of the system's live particles.
std::vector<Particle> ReadParticles(const ParticleSystem& system);
