#include "minigames/rotate/MiniRotateScene.h"

#include "dancer/MainCameraFlag.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "flow/LevelFunnel.h"
#include "minigames/MiniGameStage.h"
#include "minigames/rotate/MiniGame_Rotate.h"
#include "minigames/rotate/MiniRotateCanvas.h"
#include "minigames/rotate/MiniRotateUI.h"

#include <memory>
#include <string>

namespace {
// The camera looks down on the stage from the audience; it follows the dancer across it.
const Vector3 CameraPosition{0.f, 2.4f, 5.5f};
constexpr float CameraPitch = 16.f;
constexpr float CameraFieldOfView = 40.f;

// Where the marks may lie, all inside the area she can reach; levels with a single mark start her
// downstage and put the mark upstage of her.
const std::vector<Vector3> MarkPositions{{-0.8f, 0.f, -0.9f}, {0.65f, 0.f, -1.1f}, {0.6f, 0.f, 0.9f}, {-0.75f, 0.f, 0.8f}};
const Vector3 SingleMark{0.f, 0.f, -0.8f};
const Vector3 SingleMarkStart{0.f, 0.f, 0.9f};

// The mark's root moves onto the chosen mark; the target is the point she must reach.
void BuildMark(BuildContext& context, MiniGame_Rotate& game)
{
    GameObject& root = context.Create("TargetRoot");
    GameObject& target = context.Create("Target", &root.GetTransform());
    GameObject& goal = context.Create("Goal", &root.GetTransform());
    Transform& g = goal.GetTransform();
    MiniGameStage::BuildFloorMark(context, g, MiniGameStage::FloorMark{});
    game.target = Handle<Transform>(target.GetTransform());
    game.goal = Handle<Transform>(g);
}
}  // namespace

void BuildMiniRotateScene(BuildContext& context)
{
    RenderSettings::SetAmbientLight(Color(0.38f, 0.36f, 0.42f, 1.f));
    Camera& camera = MiniGameStage::BuildMainCamera(context, CameraPosition, CameraPitch, CameraFieldOfView);
    MiniGameStage::BuildLight(context, Vector3(0.3f, -0.7f, -0.65f), 0.85f);
    GameObject& environment = context.Create("EnvironmentRoot");
    GameObject& player = context.Create("Player");
    GameObject& modelRoot = context.Create("ModelRoot", &player.GetTransform());
    MiniRotateUI& screen = BuildMiniRotateCanvas(context, camera);

    MiniGame_Rotate& game = context.Create("MiniGame_Rotate").AddComponent<MiniGame_Rotate>();
    BuildMark(context, game);
    game.player = Handle<Transform>(player.GetTransform());
    game.modelRoot = Handle<Transform>(modelRoot.GetTransform());
    game.environmentRoot = Handle<Transform>(environment.GetTransform());
    game.cam = Handle<Transform>(camera.GetTransform());
    game.ui = Handle<MiniRotateUI>(screen);
    game.goals = MarkPositions;
    game.m_singleGoals = SingleMark;
    game.m_startGoals = SingleMarkStart;
}

void RegisterMiniRotateScene() { SceneRegistry::Register(LevelFunnel::SceneNameOf(EGameType::Rotate), &BuildMiniRotateScene); }
