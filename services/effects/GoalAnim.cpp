#include "services/effects/GoalAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

void GoalAnim::Start() { initPosY = GetTransform().GetLocalPosition().y; }

void GoalAnim::OnEnable()
{
    Tween::Kill(GetGameObject());
    StartRoutine(Pulse());
}

// Only disabling the component must stop the pulse too; deactivation stops it by itself.
void GoalAnim::OnDisable() { StopAllRoutines(); }

Routine GoalAnim::Pulse()
{
    while (true) {
        const float half = time / 2.f;
        Tween::Scale(GetTransform(), minScale, half).SetEase(Ease::InOutQuad);
        co_await WaitSeconds(half);
        Tween::Scale(GetTransform(), 1.f, half).SetEase(Ease::InOutQuad);
        co_await WaitSeconds(half);
    }
}
