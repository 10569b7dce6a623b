/*
 * Passes each press on the button to its listeners, and offers a separate pulse routine that works
 * on whatever rect and particles it is given.
 */
#include "minigames/dance/MiniDanceDownButton.h"

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void MiniDanceDownButton::OnPointerDown(PointerEventData& /*eventData*/) { m_onPointerDown.Invoke(); }

Routine MiniDanceDownButton::ButtonAnim(RectTransform* button, ParticleSystem* particles, std::function<void(bool)> onFinished)
{
    // The target may be destroyed during either wait, so it is held by handle and tested again
    // before each tween. The particles are touched only before the first wait.
    const Handle<RectTransform> target(button);
    if (onFinished) {
        onFinished(true);
    }
    const Vector3 scale = target ? target->GetLocalScale() : Vector3(1.f);
    if (target) {
        Tween::Scale(*target, scale * PulseScale, PulseSeconds);
    }
    if (particles != nullptr) {
        particles->Play(true);
    }
    co_await WaitSeconds(PulseSeconds);
    if (target) {
        Tween::Scale(*target, scale, PulseSeconds);
    }
    co_await WaitSeconds(PulseSeconds);
    if (onFinished) {
        onFinished(false);
    }
}
