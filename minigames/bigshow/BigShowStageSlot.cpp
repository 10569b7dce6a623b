/*
 * The registry is asked while the scene is being built, so a template registered later doesn't
 * replace the empty object.
 */
#include "minigames/bigshow/BigShowStageSlot.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

void BuildBigShowStageSlot(BuildContext& context, Transform& root, const std::string& templatePath)
{
    if (PrefabRegistry::Has(templatePath)) {
        context.Instantiate(templatePath, &root);
        return;
    }
    context.Create("UI", &root);
}
