/*
 * Polls the pointer each frame and enables the trail on a press, never disabling it.
 */
#include "services/effects/TapToPlayParticle.h"

#include "engine/input/Input.h"
#include "engine/render/Trail.h"

void TapToPlayParticle::Update()
{
    if (Input::GetMouseButtonDown(0) && trailRenderer) {
        trailRenderer->SetEnabled(true);
    }
}
