/*
 * Assembles the dance scene from code and registers what it needs by name. The builder sets up
 * light and camera, makes empty roots for the stage and the dancer, builds the screen, and hands
 * all three to the game component, which fills the roots when it starts. Registration has to run
 * before the scene, the trail template or the animator behaviour is looked up by its key.
 */
#include "minigames/dance/MiniDanceScene.h"

#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "flow/LevelFunnel.h"
#include "minigames/MiniGameStage.h"
#include "minigames/dance/HandTrailTemplate.h"
#include "minigames/dance/MiniDanceCanvas.h"
#include "minigames/dance/MiniDanceUI.h"
#include "minigames/dance/MiniGame_Dance.h"
#include "minigames/dance/MiniGame_Dance_AnimTransition.h"
#include "minigames/dance/MiniGame_Dance_HandTrail.h"

namespace {
// The camera faces her from the audience, framing her whole leap between the score bar above and
// the tap button below.
const Vector3 CameraPosition{0.f, 1.45f, 6.2f};
constexpr float CameraPitch = 4.f;
constexpr float CameraFieldOfView = 40.f;
// Points down and towards negative z, away from the camera at z 6.2, so the light falls on the
// side turned to the audience.
const Vector3 SunForward{0.3f, -0.6f, -0.75f};
constexpr float SunIntensity = 0.9f;
constexpr Color AmbientLight{0.4f, 0.37f, 0.44f, 1.f};
}  // namespace

void BuildMiniDanceScene(BuildContext& context)
{
    RenderSettings::SetAmbientLight(AmbientLight);
    MiniGameStage::BuildMainCamera(context, CameraPosition, CameraPitch, CameraFieldOfView);
    MiniGameStage::BuildLight(context, SunForward, SunIntensity);
    GameObject& environment = context.Create("EnvironmentRoot");
    GameObject& character = context.Create("CharacterRoot");
    MiniDanceUI& screen = BuildMiniDanceCanvas(context);

    MiniGame_Dance& game = context.Create("MiniGame_Dance").AddComponent<MiniGame_Dance>();
    // MiniGame_Dance::Start reads these handles, so they must be set before it runs. An empty one
    // is logged there and its loading step is skipped.
    game.m_environmentRoot = Handle<Transform>(environment.GetTransform());
    game.m_characterRoot = Handle<Transform>(character.GetTransform());
    game.m_ui = Handle<MiniDanceUI>(screen);
}

void RegisterMiniDanceScene()
{
    SceneRegistry::Register(LevelFunnel::SceneNameOf(EGameType::Dance), &BuildMiniDanceScene);
    PrefabRegistry::Register(MiniGame_Dance_HandTrail::TEMPLATE_PATH, &BuildHandTrail);
    AnimatorStateBehaviour::Register<MiniGame_Dance_AnimTransition>(MiniGame_Dance_AnimTransition::TYPE_NAME);
}
