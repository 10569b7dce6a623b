/*
 * A touch plays the burst and schedules its object's destruction; an empty handle does nothing.
 */
#include "services/effects/CutParticle.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void CutParticle::OnTriggerEnter(Collider& /*other*/)
{
    if (!cutParticle) {
        return;
    }
    cutParticle->Play();
    Object::Destroy(cutParticle->GetGameObject(), BurstLifeSeconds);
}
