#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class MiniGame_MakeShoe;
class ParticleSystem;
class SplinePath;

// Runs a sparkle along the seam with the sewing progress: it plays through the middle of the hold
// and stops just before the seam is done.
class NeedleFollowParticle : public Component {
public:
    static constexpr float BandStart = 0.1f;
    static constexpr float BandEnd = 0.8f;
    static constexpr float StopAbove = 0.95f;
    static constexpr float PathScale = 1.3f;

    void Start() override;
    void Update() override;

    // Where on the seam the sparkle sits at sewing progress p inside the band.
    [[nodiscard]] static float PathPosition(float progress) { return progress * PathScale - BandStart; }

    Handle<ParticleSystem> particleSystem;
    Handle<SplinePath> splineController;
    Handle<MiniGame_MakeShoe> miniGame_MakeShoe;
    float currentPos = 0.f;
    bool isPlay = false;
};
