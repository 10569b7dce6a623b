/*
 * Answers a press of the tap button with a pulse, a particle burst and a flash. Start subscribes
 * to the button; each press reads the screen's last judgement, picks the matching burst and starts
 * the Pulse routine, which holds animLock until the button has settled.
 */
#include "minigames/dance/MiniDanceDownButtonEffect.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleSystemGraphic.h"
#include "engine/ui/RectTransform.h"
#include "minigames/dance/MiniDanceDownButton.h"
#include "minigames/dance/DanceScreen.h"

// Behind the screen's own handler, so the screen has judged the tap when the effect reads it.
void MiniDanceDownButtonEffect::Start()
{
    if (miniDanceDownButton) {
        // Removing first keeps a repeated Start from registering the handler twice, which would
        // answer each press twice.
        miniDanceDownButton->m_onPointerDown.RemoveListeners(*this);
        miniDanceDownButton->m_onPointerDown.AddListener(*this, [this] { OnTap(); });
    }
}

void MiniDanceDownButtonEffect::OnTap()
{
    if (miniDanceUI) {
        PlayTapEffect(miniDanceUI->LastState());
    }
}

void MiniDanceDownButtonEffect::PlayTapEffect(EMiniDanceState state)
{
    if (animLock) {
        return;
    }
    playEffect = EffectFor(state);
    // The routine is started only on an active object; otherwise the lock is never taken and a
    // later tap can still be answered.
    if (GetGameObject().IsActiveInHierarchy()) {
        StartRoutine(Pulse());
    }
}

Handle<ParticleSystem> MiniDanceDownButtonEffect::EffectFor(EMiniDanceState state) const
{
    switch (state) {
    case EMiniDanceState::Miss:
        return missEffect;
    case EMiniDanceState::Cool:
        return coolEffect;
    case EMiniDanceState::Perfect:
        return perfectEffect;
    }
    return {};
}

// A copy of the chosen burst, drawn in the screen's canvas; it removes itself when it has played.
void MiniDanceDownButtonEffect::Burst()
{
    if (!playEffect) {
        return;
    }
    if (GameObject* copy = Object::Instantiate(playEffect->GetGameObject(), &GetTransform())) {
        copy->SetActive(true);
        ParticleSystemGraphic::AddTo(*copy);
    }
}

Routine MiniDanceDownButtonEffect::Pulse()
{
    animLock = true;
    // The resting scale is read once, before the swell, and restored from this copy: from 1 it
    // goes to 1.1 and back to 1. The two waits of 0.2 s keep the lock for 0.4 s.
    const Vector3 scale = button ? button->GetLocalScale() : Vector3(1.f);
    if (button) {
        Tween::Scale(*button, scale * PulseScale, PulseSeconds).SetEase(Ease::InOutQuad);
    }
    Burst();
    if (flashEffect) {
        flashEffect->SetTrigger(FlashTrigger);
    }
    co_await WaitSeconds(PulseSeconds);
    if (button) {
        Tween::Scale(*button, scale, PulseSeconds).SetEase(Ease::InOutQuad);
    }
    co_await WaitSeconds(PulseSeconds);
    animLock = false;
}
