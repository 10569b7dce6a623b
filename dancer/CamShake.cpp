/*
 * Starts a short shake whenever the screen is held, movement is allowed and no shake is running.
 * Update checks these conditions each frame, and animLock, held by the Shake routine until its
 * last move is over, keeps two shakes from overlapping.
 */
#include "dancer/CamShake.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float Offset = 0.005f;
constexpr float ShakeSeconds = 0.3f;
constexpr float StepSeconds = ShakeSeconds / 3.f;

// A touch that has just ended is still listed for its last frame; it no longer holds the screen.
bool IsScreenHeld()
{
    if (Input::GetMouseButton(0)) {
        return true;
    }
    if (Input::TouchCount() == 0) {
        return false;
    }
    const ETouchPhase phase = Input::GetTouch(0).phase;
    return phase != ETouchPhase::Ended && phase != ETouchPhase::Canceled;
}
}  // namespace

void CamShake::Update()
{
    if (!IsScreenHeld() || animLock || !canMove) {
        return;
    }
    Log::Info(std::string("Play:") + (animLock ? "True" : "False"));
    StartRoutine(Shake());
}

Routine CamShake::Shake()
{
    animLock = true;
    const Vector3 offset(0.f, Random::Range(-Offset, Offset), Random::Range(-Offset, Offset));
    // The second point mirrors the first and the third is the rest position, so no drift builds up
    // over repeated shakes. With x at 0 the offset lies in y and z, and the three moves take 0.1 s
    // each.
    for (const Vector3& to : {currentPos + offset, currentPos - offset, currentPos}) {
        Tween::Move(GetTransform(), to, StepSeconds).SetEase(Ease::InOutQuad);
        co_await WaitSeconds(StepSeconds);
    }
    animLock = false;
}
