/*
 * Collects the particle systems under its own object at start and stops them together on request,
 * skipping those whose handle has since gone empty.
 */
#include "minigames/makeshoe/MiniGame_MakeShoeNeedleFx.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void MiniGame_MakeShoeNeedleFx::Start()
{
    m_fxs.clear();
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(false)) {
        m_fxs.emplace_back(*system);
    }
}

void MiniGame_MakeShoeNeedleFx::Disable()
{
    for (const Handle<ParticleSystem>& system : m_fxs) {
        if (system) {
            system->Stop();
        }
    }
}
