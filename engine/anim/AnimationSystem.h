#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"

#include <vector>

class Animation;
class Animator;

namespace engine::detail {

// The animation phase: every enabled Animator and Animation on an active object is moved on by the
// frame's game time and poses its objects, whether anything draws them or not. Components join
// when they wake and leave when destroyed.
class AnimationSystem final : public EngineSystem {
public:
    [[nodiscard]] static AnimationSystem* Find();  // the running engine's; null without one

    void Add(Animator& animator);
    void Add(Animation& animation);

    void OnAnimation() override;

private:
    std::vector<Handle<Animator>> m_animators;
    std::vector<Handle<Animation>> m_animations;
};

}  // namespace engine::detail
