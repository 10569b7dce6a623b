#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Trail;

// Switches its trail on in the frame the primary pointer goes down.
class TapToPlayParticle : public Component {
public:
    Handle<Trail> trailRenderer;

    void Update() override;
};
