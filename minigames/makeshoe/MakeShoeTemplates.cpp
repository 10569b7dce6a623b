/*
 * Hands the prefab registry one builder for each name from bandage_001 to bandage_011. The
 * builders load the same model and differ only in the name they give it. Each then attaches
 * components to parts found by path; an absent part is logged and left out, so a template is still
 * returned.
 */
#include "minigames/makeshoe/MakeShoeTemplates.h"

#include "dancer/BindleMatFlag.h"
#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "minigames/makeshoe/MiniGame_MakeShoeNeedleFx.h"
#include "minigames/makeshoe/NeedleEffect.h"
#include "minigames/makeshoe/NeedleFollowParticle.h"
#include "sdk/spline/SplinePath.h"

#include <cstdio>
#include <string>

namespace {
constexpr int ElasticCount = 11;
const std::string ElasticModel = "makeshoe/bandage_model";

void AddPartOrWarn(GameObject& root, const char* path, const std::function<void(GameObject&)>& add)
{
    if (Transform* part = root.GetTransform().Find(path)) {
        add(part->GetGameObject());
    } else {
        Log::Warning("MakeShoeTemplates->BuildElastic: " + ElasticModel + " has no \"" + path + "\"");
    }
}

GameObject& BuildElastic(BuildContext& context, const std::string& name)
{
    // The function returns a reference, so a created object takes the model's place when loading
    // fails, and the part lookups still run on it.
    GameObject* model = context.LoadModel(ElasticModel, nullptr);
    GameObject& elastic = model != nullptr ? *model : context.Create(name);
    elastic.SetName(name);
    AddPartOrWarn(elastic, "model/Band", [](GameObject& band) { band.AddComponent<BindleMatFlag>(); });
    AddPartOrWarn(elastic, "model/Needle", [](GameObject& needle) {
        needle.AddComponent<NeedleEffect>();
        needle.AddComponent<MiniGame_MakeShoeNeedleFx>();
    });
    AddPartOrWarn(elastic, "model/Seam", [](GameObject& seam) {
        if (seam.GetComponent<SplinePath>() == nullptr) {
            Log::Warning("MakeShoeTemplates->BuildElastic: the seam of " + ElasticModel + " has no path");
        }
        seam.AddComponent<NeedleFollowParticle>();
        seam.AddComponent<MiniGame_MakeShoeNeedleFx>();
    });
    return elastic;
}
}  // namespace

void RegisterMakeShoeTemplates()
{
    for (int i = 1; i <= ElasticCount; ++i) {
        // 16 characters are enough: 8 for the prefix, 3 for the padded number and 1 for the
        // terminator make 12.
        char name[16];
        std::snprintf(name, sizeof(name), "bandage_%03d", i);
        // The lambda keeps its own string, because the buffer ends with each pass of the loop.
        PrefabRegistry::Register("makeshoe/" + std::string(name),
                                 [name = std::string(name)](BuildContext& context) -> GameObject& { return BuildElastic(context, name); });
    }
}
