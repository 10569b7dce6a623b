/*
 * Works out a position from engine time on each late update and writes it straight to the object.
 * OnEnable records the resting position once, and Evaluate then adds the wave to it.
 */
#include "services/effects/SinMove.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

float SinMove::Wave(float x, int flatness)
{
    const float s = std::sin(x);
    if (flatness == 0) {
        return s;
    }
    // With flatness 2, f2 is 4: at s = 1 the root is sqrt(5 / 5) = 1, so the peak stays at 1,
    // while at s = 0.5 it is sqrt(5 / 2), about 1.58, which lifts the value to about 0.79.
    const float f2 = static_cast<float>(flatness * flatness);
    return s * std::sqrt((f2 + 1.f) / (f2 * s * s + 1.f));
}

Vector3 SinMove::CurrentPosition() const
{
    if (const RectTransform* rect = GetGameObject().GetRectTransform()) {
        return rect->GetAnchoredPosition3D();
    }
    return GetTransform().GetLocalPosition();
}

void SinMove::Place(const Vector3& position)
{
    if (RectTransform* rect = GetGameObject().GetRectTransform()) {
        rect->SetAnchoredPosition3D(position);
    } else {
        GetTransform().SetLocalPosition(position);
    }
}

void SinMove::OnEnable()
{
    // Done on the first enable only; a later one would take an already displaced position as the
    // base.
    if (firstEnable) {
        startPos = CurrentPosition();
        if (randomStartTime) {
            timeOffset += Random::Value() * 1000.f;
        }
        firstEnable = false;
    }
    Evaluate();
}

void SinMove::LateUpdate() { Evaluate(); }

void SinMove::Evaluate()
{
    const float t = static_cast<float>(Time::GetTime()) * globalTimeScale + timeOffset + globalTimeOffset;
    Vector3 wave;
    for (int k = 0; k < 3; ++k) {
        wave[k] = Wave(t * speed[k] + offset[k], flatness);
    }
    const Vector3 move = amount * (factorOffset + wave) + valueOffset;
    // With addToCurrentPosition the move is added to wherever the object is now, so it builds up
    // over the frames unless something else resets the position.
    const Vector3 base = addToCurrentPosition ? CurrentPosition() : startPos;
    Place(rotateMove ? base + GetTransform().GetLocalRotation() * move : base + move);
}
