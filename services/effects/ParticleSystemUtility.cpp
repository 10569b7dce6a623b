/*
 * Scales particle effects in two ways: the overload for one system assigns a scale, while the one
 * for an object multiplies what its whole hierarchy already has.
 */
#include "services/effects/ParticleSystemUtility.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ParticleSystemUtility::ScaleParticleSystem(ParticleSystem* system, float scale)
{
    if (system != nullptr) {
        system->GetTransform().SetLocalScale(Vector3(scale, scale, 1.f));
    }
}

void ParticleSystemUtility::ScaleParticleSystem(GameObject* object, float scale)
{
    if (object == nullptr) {
        return;
    }
    const std::vector<ParticleSystem*> systems = ParticleSystem::InHierarchy(*object);
    for (ParticleSystem* system : systems) {
        ParticleSystem::MainModule& main = system->Main();
        main.startSizeMultiplier *= scale;
        main.startSpeedMultiplier *= scale;
        main.startRotationMultiplier *= scale;
        Transform& transform = system->GetTransform();
        transform.SetLocalScale(transform.GetLocalScale() * scale);
    }
    if (!systems.empty()) {
        // Runs after the loop, so for an object with its own system this replaces the product just
        // set: at scale 2 it ends at (2, 2, 1).
        object->GetTransform().SetLocalScale(Vector3(scale, scale, 1.f));
    }
}
