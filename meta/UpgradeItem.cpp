/*
 * Restarts a decoration's build animation from its first frame and its particle effects with it.
 * The components are looked up once, at the first PlayEffects, inactive children included; effects
 * added later are not found, and empty handles are skipped.
 */
#include "meta/UpgradeItem.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void UpgradeItem::Collect()
{
    m_init = true;
    m_animator = Handle<Animator>(GetGameObject().GetComponentInChildren<Animator>(true));
    m_fxs.clear();
    for (ParticleSystem* effect : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        m_fxs.emplace_back(effect);
    }
}

void UpgradeItem::PlayEffects()
{
    if (!m_init) {
        Collect();
    }
    if (!m_ignoreAnimator && m_animator) {
        m_animator->Play(BuildState, 0, 0.f);
    }
    for (const Handle<ParticleSystem>& effect : m_fxs) {
        if (effect) {
            effect->GetGameObject().SetActive(true);
            effect->Play();
        }
    }
}
