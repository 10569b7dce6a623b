/*
 * Plays a sprite sequence as a coroutine, using the frame time computed in Start and announcing
 * the key frame through an event shared by every instance.
 */
#include "services/effects/ParticleTransition.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

Event<>& ParticleTransition::transitionEvent()
{
    static Event<> event;
    return event;
}

void ParticleTransition::Start()
{
    // Five sprites over 1 second get 0.2 each; the empty check avoids dividing by zero.
    updateTime = sprites.empty() ? 0.f : turnTime / static_cast<float>(sprites.size());
}

Routine ParticleTransition::Transition()
{
    if (image && !randomColor.empty()) {
        image->SetColor(randomColor[static_cast<std::size_t>(Random::Range(0, static_cast<int>(randomColor.size())))]);
    }
    co_await WaitSeconds(startDelay);
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        // A keyFrameNum outside the sprite indexes raises no event.
        if (static_cast<int>(a) == keyFrameNum) {
            transitionEvent().Invoke();
        }
        if (image) {
            image->SetSprite(sprites[a]);
        }
        co_await WaitSeconds(updateTime);
    }
    co_await WaitFrame();
}
