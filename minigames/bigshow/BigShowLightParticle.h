#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class BigShowModel;
class ParticleSystem;

// The stage light of a show's environment: it follows the performer's pelvis across the floor,
// keeping its own height, and holds the particles the finale plays. Without a performer it hides.
class BigShowLightParticle : public Component {
public:
    void Start() override;
    void Update() override;

    Handle<BigShowModel> bigShowModel;
    Handle<ParticleSystem> winnerParticle;
};
