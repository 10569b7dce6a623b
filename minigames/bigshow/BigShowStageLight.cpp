/*
 * Builds a light object under an environment, with the winner particles as its child, and
 * registers that builder for each show environment. The follower component gets a handle to the
 * particle system, so whoever holds the follower can reach the effect.
 */
#include "minigames/bigshow/BigShowStageLight.h"

#include "dancer/EnvironmentTemplates.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/bigshow/BigShowLightParticle.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 5> ShowEnvironments{"show_011", "show_012", "show_013", "show_014", "show_015"};
const char* const WinnerParticle = "Particle/WinnerParticle";
constexpr float LightHeight = 4.f;  // above her head, where the particles fall from
}  // namespace

void BuildBigShowStageLight(BuildContext& context, GameObject& environment)
{
    GameObject& light = context.Create("StageLight", &environment.GetTransform());
    // The height is local to the environment, so the light starts 4 units above the environment's
    // origin wherever that is placed.
    light.GetTransform().SetLocalPosition(Vector3(0.f, LightHeight, 0.f));
    BigShowLightParticle& follow = light.AddComponent<BigShowLightParticle>();
    GameObject* particles = context.LoadModel(WinnerParticle, &light.GetTransform());
    if (particles == nullptr) {
        Log::Warning("BuildBigShowStageLight: no template " + std::string(WinnerParticle));
        // Without the template the light and its follower stay in the scene, with winnerParticle
        // left unset.
        return;
    }
    particles->GetTransform().SetLocalPosition(Vector3(0.f));
    follow.winnerParticle = Handle<ParticleSystem>(particles->GetComponent<ParticleSystem>());
}

void RegisterBigShowStageLights()
{
    for (std::string_view name : ShowEnvironments) {
        RegisterDecoratedEnvironment(name, &BuildBigShowStageLight);
    }
}
