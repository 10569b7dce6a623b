/*
 * Registers builders for the stages that need a mirror; each loads its model when run, or creates
 * an empty object instead, and then looks for the glass in it.
 */
#include "dancer/EnvironmentTemplates.h"

#include "dancer/Mirror.h"
#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "services/helpers/GameObjectUtility.h"

#include <array>
#include <string>
#include <string_view>

namespace {
constexpr int GroundLayer = 8;
// The pose figures stand where the dancer stands and no camera shows them; neither does a mirror.
constexpr int PoseFigureLayer = 9;
constexpr std::array<std::string_view, 3> MirroredEnvironments{"env_004", "env_007", "show_012"};

GameObject& BuildMirrored(BuildContext& context, const std::string& name)
{
    GameObject* model = context.LoadModel("environments/" + name + "_model", nullptr);
    GameObject& environment = model != nullptr ? *model : context.Create(name);
    if (GameObject* glass = GameObjectUtility::FindInChildren(&environment, "Mirror")) {
        // 1 << 9 sets bit 9 alone and the complement clears just that bit, so the mirror reflects
        // every layer except the pose figures'.
        glass->AddComponent<Vantel::Mirror>().m_ReflectLayers = ~(1 << PoseFigureLayer);
    } else {
        Log::Warning("EnvironmentTemplates->BuildMirrored: " + name + " has no child \"Mirror\"");
    }
    return environment;
}
}  // namespace

void RegisterEnvironmentTemplates()
{
    Layers::SetName(GroundLayer, "Ground");
    for (std::string_view name : MirroredEnvironments) {
        // The callback owns a std::string copy of the name, because it runs after this loop's
        // variables are gone.
        PrefabRegistry::Register("environments/" + std::string(name),
                                 [name = std::string(name)](BuildContext& context) -> GameObject& { return BuildMirrored(context, name); });
    }
}
