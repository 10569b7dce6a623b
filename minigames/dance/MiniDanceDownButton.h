#pragma once
#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>

class ParticleSystem;
class RectTransform;

// The dance's tap button: a pointer going down on it runs every handler of `m_onPointerDown`, in
// the order they were added (the screen's judgement first, then the tap effect).
class MiniDanceDownButton : public Component, public IPointerDownHandler {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.25f;

    void OnPointerDown(PointerEventData& eventData) override;

    // Pulses `button` out and back while `particles` play; `onFinished` hears true when the pulse
    // starts and false once it is over.
    static Routine ButtonAnim(RectTransform* button, ParticleSystem* particles, std::function<void(bool)> onFinished);

    Event<> m_onPointerDown;
};
