/*
 * Scaling by frame time keeps the turn rate independent of the frame rate.
 */
#include "services/effects/RotationXYZ.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void RotationXYZ::Update() { GetTransform().Rotate(rot * speed * Time::DeltaTime()); }
