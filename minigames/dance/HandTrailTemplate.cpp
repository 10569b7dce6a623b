/*
 * Builds the hand trail object from its model, or from an empty object when the model cannot be
 * loaded, and connects the trail component to the parts it finds.
 */
#include "minigames/dance/HandTrailTemplate.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/dance/MiniGame_Dance_HandTrail.h"

GameObject& BuildHandTrail(BuildContext& context)
{
    GameObject* model = context.LoadModel(MiniGame_Dance_HandTrail::TEMPLATE_PATH, nullptr);
    GameObject& root = model != nullptr ? *model : context.Create("HandTrail");
    auto& trail = root.AddComponent<MiniGame_Dance_HandTrail>();
    // Both children are optional: a missing one leaves its handle as the component set it up.
    if (Transform* line = root.GetTransform().Find("Trail")) {
        trail.m_trail = Handle<GameObject>(line->GetGameObject());
    }
    if (Transform* sparkles = root.GetTransform().Find("Fx")) {
        trail.m_fx = Handle<ParticleSystem>(sparkles->GetGameObject().GetComponent<ParticleSystem>());
    }
    return root;
}
