#include "dancer/DancerTemplates.h"

#include "dancer/Character.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace {
GameObject& BuildGirlCharacter(BuildContext& context)
{
    GameObject* model = context.LoadModel("girlModel/girl_model", nullptr);
    GameObject& girl = model != nullptr ? *model : context.Create("girl_character");
    girl.AddComponent<Character>();
    return girl;
}
}  // namespace

void RegisterDancerTemplates() { PrefabRegistry::Register("girlModel/girl_character", &BuildGirlCharacter); }
