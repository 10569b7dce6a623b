#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class ParticleSystem;

// A burst where anything touches its trigger: the burst plays and its object goes 2 s later, so
// a later touch finds nothing to play.
class CutParticle : public Component {
public:
    static constexpr float BurstLifeSeconds = 2.f;

    Handle<ParticleSystem> cutParticle;

    void OnTriggerEnter(Collider& other) override;
};
