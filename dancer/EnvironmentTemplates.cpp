/*
 * Registers stage environments as templates and lets scenes add their own decoration to them by
 * name. Decorations are kept in one map that is read each time a copy is built, not when its
 * template is registered. Mirrored environments load a separate model file and get a mirror before
 * they are decorated; the others are registered with their decoration and load the file of their
 * own name. For a mirrored name both registration functions are needed, in either order.
 */
#include "dancer/EnvironmentTemplates.h"

#include "dancer/Mirror.h"
#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "services/helpers/GameObjectUtility.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace {
constexpr int GroundLayer = 8;
// The pose figures stand where the dancer stands and no camera shows them; neither does a mirror.
constexpr int PoseFigureLayer = 9;
// A name listed here is built by BuildMirrored and needs a model file ending in "_model" with a
// child "Mirror".
constexpr std::array<std::string_view, 3> MirroredEnvironments{"env_004", "env_007", "show_012"};

using Decoration = std::function<void(BuildContext&, GameObject&)>;

std::map<std::string, Decoration, std::less<>>& Decorations()
{
    // A static inside the function is created on the first call, so the map is ready however early
    // a decoration is registered.
    static std::map<std::string, Decoration, std::less<>> decorations;
    return decorations;
}

bool IsMirrored(std::string_view name)
{
    return std::find(MirroredEnvironments.begin(), MirroredEnvironments.end(), name) != MirroredEnvironments.end();
}

GameObject& Decorate(BuildContext& context, const std::string& name, GameObject& environment)
{
    // Most of the work is left to this late lookup: a decoration registered or replaced after the
    // template still reaches the copies built from then on.
    const auto found = Decorations().find(name);
    if (found != Decorations().end()) {
        found->second(context, environment);
    }
    return environment;
}

// A missing model file gives an empty object of the same name, which is still decorated.
GameObject& BuildPlain(BuildContext& context, const std::string& name)
{
    GameObject* model = context.LoadModel("environments/" + name, nullptr);
    return Decorate(context, name, model != nullptr ? *model : context.Create(name));
}

GameObject& BuildMirrored(BuildContext& context, const std::string& name)
{
    // For "env_004" the template is "environments/env_004" while the file is
    // "environments/env_004_model".
    GameObject* model = context.LoadModel("environments/" + name + "_model", nullptr);
    GameObject& environment = model != nullptr ? *model : context.Create(name);
    if (GameObject* glass = GameObjectUtility::FindInChildren(&environment, "Mirror")) {
        // 1 << 9 sets the pose figures' bit alone and ~ turns it round, so the mirror reflects
        // each layer but 9.
        glass->AddComponent<Vantel::Mirror>().m_ReflectLayers = ~(1 << PoseFigureLayer);
    } else {
        Log::Warning("EnvironmentTemplates->BuildMirrored: " + name + " has no child \"Mirror\"");
    }
    return Decorate(context, name, environment);
}
}  // namespace

void RegisterEnvironmentTemplates()
{
    Layers::SetName(GroundLayer, "Ground");
    for (std::string_view name : MirroredEnvironments) {
        // The lambda owns a copy of the name as a std::string, so it does not depend on the
        // caller's view.
        PrefabRegistry::Register("environments/" + std::string(name),
                                 [name = std::string(name)](BuildContext& context) -> GameObject& { return BuildMirrored(context, name); });
    }
}

void RegisterDecoratedEnvironment(std::string_view name, std::function<void(BuildContext&, GameObject&)> decorate)
{
    // Stored before the mirrored check, because BuildMirrored finds its decoration through this
    // map too. The function must not be empty, as Decorate calls it without testing it.
    Decorations()[std::string(name)] = std::move(decorate);
    if (IsMirrored(name)) {
        return;  // its mirrored template decorates it
    }
    PrefabRegistry::Register("environments/" + std::string(name),
                             [name = std::string(name)](BuildContext& context) -> GameObject& { return BuildPlain(context, name); });
}
