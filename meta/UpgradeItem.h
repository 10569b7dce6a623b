#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

class Animator;
class ParticleSystem;

// The build effect of one dressing-room decoration: its animator pops it into place and every
// particle effect under it plays.
class UpgradeItem : public Component {
public:
    static inline const char* BuildState = "build_p02";

    void PlayEffects();

    bool m_ignoreAnimator = false;

private:
    void Collect();

    bool m_init = false;
    Handle<Animator> m_animator;
    std::vector<Handle<ParticleSystem>> m_fxs;
};
