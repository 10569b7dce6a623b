#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Image;
class Sprite;

// A frame-by-frame transition on an image: a random tint from `randomColor`, a wait of
// `startDelay`, then each sprite in turn for an equal share of `turnTime`; `transitionEvent` is
// raised as the sprite at `keyFrameNum` comes up (the moment a screen can switch behind it).
class ParticleTransition : public Component {
public:
    Handle<Image> image;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> randomColor;
    int keyFrameNum = 0;
    float turnTime = 1.f;
    float startDelay = 0.f;

    // Raised at the key frame of any transition.
    [[nodiscard]] static Event<>& transitionEvent();

    Routine Transition();
    void PlayEffect() {}

    void Start() override;

private:
    float updateTime = 0.f;   // seconds per sprite
};
