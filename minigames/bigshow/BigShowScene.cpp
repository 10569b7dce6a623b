#include "minigames/bigshow/BigShowScene.h"

#include "dancer/MainCameraFlag.h"
#include "dancer/PoseLevelScene.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "flow/LevelFunnel.h"
#include "minigames/bigshow/BigShowDanceCanvas.h"
#include "minigames/bigshow/BigShowFinalCanvas.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowMoveCanvas.h"
#include "minigames/bigshow/BigShowPose.h"
#include "minigames/bigshow/BigShowPoseCanvas.h"
#include "minigames/bigshow/BigShowStageLight.h"
#include "minigames/bigshow/BigShowStartCanvas.h"
#include "minigames/bigshow/BigShowStates.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {
// The audience looks up the stage along -z; she starts downstage and walks upstage to her marks.
// The stage roots stand where she starts, so a stage camera's local position is its offset from her.
const Vector3 ModelRootPosition{0.f, 0.f, -1.6f};
const Vector3 WalkCameraOffset{0.f, 2.3f, 4.2f};
constexpr float WalkCameraPitch = 20.f;  // her feet stay above the joystick where she starts
// The other stages film her from the front, her raised arms below the screens' top bar and her
// feet above their bottom bar.
const Vector3 StageCameraOffset{0.f, 1.54f, 5.6f};
constexpr float StageCameraPitch = 6.f;
// The environments are built around the spot where the pose levels' dancer stands; the shows
// set them upstage, so that the walking area lies in front of their scenery.
const Vector3 EnvironmentPosition{0.f, 0.f, -3.4f};
// A floor under and around the scenery's own, so that no camera looks past the stage's edge.
const Vector3 ApronPosition{0.f, -0.12f, -2.f};
const Vector2 ApronSize{16.f, 16.f};
constexpr float ApronShade = 0.55f;  // of the ambient colour
constexpr float FieldOfView = 40.f;
// The rig's drag targets stay between the floor and a raised arm.
const Vector4 DragBand{0.f, 0.f, 0.05f, 2.2f};
constexpr Color Background{0.05f, 0.03f, 0.08f, 1.f};

// Each ballet's floor marks, in walking order, inside the walking area and clear of the scenery.
struct BalletStage {
    EGameType ballet;
    const char* title;
    std::vector<Vector3> marks;
    Color ambient;
};
const std::array<BalletStage, 5> Ballets{{
    {EGameType::Giselle, "GISELLE", {{-1.1f, 0.f, -2.6f}, {0.8f, 0.f, -3.8f}}, {0.34f, 0.34f, 0.44f, 1.f}},
    {EGameType::SwanLake, "SWAN LAKE", {{1.1f, 0.f, -2.7f}, {-0.7f, 0.f, -3.9f}}, {0.3f, 0.36f, 0.46f, 1.f}},
    {EGameType::Romeo, "ROMEO AND JULIET", {{-1.2f, 0.f, -2.5f}, {0.6f, 0.f, -3.7f}}, {0.42f, 0.32f, 0.36f, 1.f}},
    {EGameType::Nutcracker, "THE NUTCRACKER", {{1.f, 0.f, -2.6f}, {-0.8f, 0.f, -3.6f}}, {0.42f, 0.36f, 0.32f, 1.f}},
    {EGameType::Cinderella, "CINDERELLA", {{-1.f, 0.f, -2.8f}, {0.7f, 0.f, -3.9f}}, {0.38f, 0.34f, 0.46f, 1.f}},
}};

const BalletStage* StageOf(EGameType ballet)
{
    for (const BalletStage& stage : Ballets) {
        if (stage.ballet == ballet) {
            return &stage;
        }
    }
    return nullptr;
}

Camera& AddStageCamera(BuildContext& context, Transform& root, const Vector3& localPosition, float pitch)
{
    GameObject& object = context.Create("Main Camera", &root);
    object.GetTransform().SetLocalPosition(localPosition);
    object.GetTransform().SetRotation(Quat::Euler(pitch, 180.f, 0.f));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetBackgroundColor(Background);
    camera.SetCullingMask(~Layers::GetMask({"PoseFigure", "Thumbnail"}));
    return camera;
}

GameObject& AddStageRoot(BuildContext& context, BigShowLevel& level, EBigShowType type, const char* name)
{
    GameObject& root = context.Create(name);
    root.GetTransform().SetPosition(ModelRootPosition);
    level.m_roots.push_back(BigShowRoot{type, Handle<GameObject>(&root)});
    root.SetActive(false);
    return root;
}

void BuildLight(BuildContext& context)
{
    GameObject& sun = context.Create("Directional Light");
    sun.GetTransform().SetForward(Vector3(0.3f, -0.7f, -0.6f));
    sun.AddComponent<Light>().SetIntensity(0.9f);
}

void BuildApron(BuildContext& context, const Color& ambient)
{
    GameObject& apron = context.Create("StageApron");
    apron.GetTransform().SetPosition(ApronPosition);
    MeshRenderer& renderer = apron.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(MeshBuilder::Plane(ApronSize)));
    auto material = std::make_shared<Material>("Lit", "StageApron");
    material->SetColor(Color(ambient.r * ApronShade, ambient.g * ApronShade, ambient.b * ApronShade, 1.f));
    renderer.SetSharedMaterial(std::move(material));
}

void BuildMarks(BuildContext& context, BigShowLevel& level, const BalletStage& stage)
{
    GameObject& marks = context.Create("Goals");
    for (std::size_t i = 0; i < stage.marks.size(); ++i) {
        GameObject& mark = context.Create("Goal" + std::to_string(i + 1), &marks.GetTransform());
        mark.GetTransform().SetPosition(stage.marks[i]);
        level.m_goals.emplace_back(&mark.GetTransform());
    }
}

void BuildRoots(BuildContext& context, BigShowLevel& level, const char* title)
{
    const Vector3 front = StageCameraOffset;
    GameObject& start = AddStageRoot(context, level, EBigShowType::Start, "StartRoot");
    AddStageCamera(context, start.GetTransform(), front, StageCameraPitch);
    BuildBigShowStartCanvas(context, start.GetTransform(), title);

    GameObject& move = AddStageRoot(context, level, EBigShowType::Move, "MoveRoot");
    Camera& walkCamera = AddStageCamera(context, move.GetTransform(), WalkCameraOffset, WalkCameraPitch);
    BuildBigShowMoveStage(context, move.GetTransform(), walkCamera);

    GameObject& pose = AddStageRoot(context, level, EBigShowType::Pose, "PoseStageRoot");
    Camera& poseCamera = AddStageCamera(context, pose.GetTransform(), front, StageCameraPitch);
    // The rig's drags and handles follow the flagged camera: only the pose stage's.
    poseCamera.GetGameObject().AddComponent<MainCameraFlag>();
    BuildBigShowPoseStage(context, pose.GetTransform());

    GameObject& dance = AddStageRoot(context, level, EBigShowType::Dance, "DanceRoot");
    AddStageCamera(context, dance.GetTransform(), front, StageCameraPitch);
    BuildBigShowDanceCanvas(context, dance.GetTransform());

    GameObject& final = AddStageRoot(context, level, EBigShowType::Final, "FinalRoot");
    AddStageCamera(context, final.GetTransform(), front, StageCameraPitch);
    BuildBigShowFinalCanvas(context, final.GetTransform());
}
}  // namespace

void BuildBigShowScene(BuildContext& context, EGameType ballet)
{
    const BalletStage* stage = StageOf(ballet);
    if (stage == nullptr) {
        Log::Error("BuildBigShowScene: " + ToString(ballet) + " is not a staged ballet");
        return;
    }
    RenderSettings::SetAmbientLight(stage->ambient);
    BuildLight(context);
    BuildApron(context, stage->ambient);
    BuildAnchorCanvas(context);
    GameObject& environment = context.Create("EnvironmentRoot");
    environment.GetTransform().SetPosition(EnvironmentPosition);
    GameObject& modelRoot = context.Create("ModelRoot");
    modelRoot.GetTransform().SetPosition(ModelRootPosition);

    GameObject& levelObject = context.Create("BigShowLevel");
    // The pose pivot turns the rig's anchor roots to the pose stage's facing.
    GameObject& pivot = context.Create("BigShowPose", &levelObject.GetTransform());
    pivot.AddComponent<BigShowPose>();
    GameObject& anchorRoot = context.Create("AnchorRoot", &pivot.GetTransform());
    GameObject& pelvisRoot = context.Create("PelvisRoot", &anchorRoot.GetTransform());

    BigShowLevel& level = levelObject.AddComponent<BigShowLevel>();
    level.m_environmentRoot = Handle<Transform>(&environment.GetTransform());
    level.m_modelRoot = Handle<Transform>(&modelRoot.GetTransform());
    level.m_root = Handle<Transform>(&anchorRoot.GetTransform());
    level.m_pelvisRoot = Handle<Transform>(&pelvisRoot.GetTransform());
    level.m_rect = DragBand;
    BuildMarks(context, level, *stage);
    BuildRoots(context, level, stage->title);
}

namespace {
template <EGameType Ballet>
void BuildBalletScene(BuildContext& context)
{
    BuildBigShowScene(context, Ballet);
}

template <EGameType Ballet>
void RegisterBalletScene()
{
    SceneRegistry::Register(LevelFunnel::SceneNameOf(Ballet), &BuildBalletScene<Ballet>);
}
}  // namespace

void RegisterBigShowScenes()
{
    RegisterBigShowStates();
    RegisterBigShowStageLights();
    RegisterBalletScene<EGameType::Giselle>();
    RegisterBalletScene<EGameType::SwanLake>();
    RegisterBalletScene<EGameType::Romeo>();
    RegisterBalletScene<EGameType::Nutcracker>();
    RegisterBalletScene<EGameType::Cinderella>();
}
