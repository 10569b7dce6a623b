/*
 * Rotates the object a little every frame, scaled by frame time so that the speed does not depend
 * on the frame rate.
 */
#include "services/effects/AutoRotate.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void AutoRotate::Update()
{
    const float step = speed * Time::DeltaTime();
    Transform& transform = GetTransform();
    if (m_Rotate_X && m_Rotate_Y && m_Rotate_Z) {
        transform.Rotate({0.f, 0.f, step});
        return;
    }
    // With two axes chosen the turns are applied one after the other, and their order affects the
    // result.
    if (m_Rotate_X) {
        transform.Rotate({step, 0.f, 0.f});
    }
    if (m_Rotate_Y) {
        transform.Rotate({0.f, step, 0.f});
    }
    if (m_Rotate_Z) {
        transform.Rotate({0.f, 0.f, step});
    }
}
