#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

class ParticleSystem;

// The needle's particles, stopped together once the sewing is done.
class MiniGame_MakeShoeNeedleFx : public Component {
public:
    void Start() override;
    void Disable();

    std::vector<Handle<ParticleSystem>> m_fxs;
};
