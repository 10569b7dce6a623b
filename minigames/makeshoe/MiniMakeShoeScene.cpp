/*
 * Assembles the pointe-shoe level's scene and registers its builder under the level's scene name.
 * The screen is built first, then the game component, and the later helpers create the camera rig,
 * workshop and final show and store handles to them in that component. The game finds its objects
 * through these handles, so a new object it needs must be both created and assigned here. Missing
 * models or clips do not stop the build: the matching handle or clip is left out, in some cases
 * with a warning.
 */
#include "minigames/makeshoe/MiniMakeShoeScene.h"

#include "dancer/CamShake.h"
#include "dancer/MainCameraFlag.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "flow/LevelFunnel.h"
#include "minigames/makeshoe/MiniGame_MakeShoe.h"
#include "minigames/makeshoe/MiniMakeShoeCanvas.h"
#include "minigames/makeshoe/MiniMakeShoeUI.h"
#include "minigames/makeshoe/eShoeAnim.h"
#include "services/haptics/Vibration.h"

#include <string>

namespace {
// The camera sits in front of the shoe, a little above and to its side; the rig's clips swing it
// round the shoe from step to step.
const Vector3 CameraOffset{0.36f, 0.3f, 0.5f};
// Relative to the rig, like CameraOffset, which puts the camera about 0.69 from the rig's origin.
const Vector3 CameraTarget{0.f, 0.03f, 0.f};
constexpr float CameraFieldOfView = 40.f;
constexpr float CameraNear = 0.02f;
// Relative to the show's own root, so with ShowPlace added the camera stands at z -18.86 under the
// game's root.
const Vector3 ShowStart{0.f, 0.3f, 1.14f};
constexpr float ShowCameraPitch = 6.f;
constexpr float ShowFieldOfView = 56.f;  // her whole figure, arms raised, from the far mark
constexpr float ShowCameraDepth = 1.f;  // over the workshop camera while the show is on
const Vector3 ShowPlace{0.f, 0.f, -20.f};  // far from the workshop, so neither camera sees the other set
const std::string WorkshopModel = "makeshoe/workshop";
const std::string ShowModel = "makeshoe/show_stage";
const std::string RigClips = "animators/makeshoe/rig/";
const std::string ShowDancer = "girlModel/girl_final";
const std::string ShowDancerMoves = "animators/makeshoe/girl_show";
const std::string ShoeSparkle = "Particle/ShoeShowSparkle";
const std::string WinnerSparkle = "Particle/WinnerParticle";

// Loads one clip for each step from press to stitch_start, both included. The file name is the
// step's ToString name appended directly to the folder, so the folder must end in a slash and
// renaming a step means renaming its clip. The loop counts through the enum's numbers, so the
// steps between the two ends need consecutive values.
void AddStepClips(Animation& animation, const std::string& folder)
{
    for (int step = static_cast<int>(eShoeAnim::press); step <= static_cast<int>(eShoeAnim::stitch_start); ++step) {
        const std::string path = folder + ToString(static_cast<eShoeAnim>(step));
        if (auto clip = Resources::Load<AnimationClip>(path)) {
            animation.AddClip(std::move(clip));
        } else {
            // A missing clip is only logged; the other steps still get theirs.
            Log::Warning("MiniMakeShoeScene->AddStepClips: no clip " + path);
        }
    }
}

void BuildLights(BuildContext& context)
{
    RenderSettings::SetAmbientLight(Color(0.42f, 0.38f, 0.42f, 1.f));
    GameObject& sun = context.Create("Directional Light");
    sun.GetTransform().SetForward(Vector3(-0.3f, -0.8f, -0.5f));
    sun.AddComponent<Light>().SetIntensity(0.9f);
}

// Gives both cameras the same near plane and field of view; the show camera then replaces the
// field of view with its own.
Camera& AddCamera(GameObject& object, const Color& background)
{
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(CameraFieldOfView);
    camera.SetNearClipPlane(CameraNear);
    camera.SetBackgroundColor(background);
    return camera;
}

void BuildCameraRig(BuildContext& context, MiniGame_MakeShoe& game)
{
    // The rig has no parent and is not moved, and neither are the game's root and the shoe's
    // mount, so the camera offsets are measured from the place where the shoe goes.
    GameObject& rig = context.Create("CameraRig");
    Animation& clips = rig.AddComponent<Animation>();
    AddStepClips(clips, RigClips);
    // No handle to this object is kept, so its name is the only thing here to find it by.
    context.Create("cameratarget", &rig.GetTransform()).GetTransform().SetLocalPosition(CameraTarget);
    GameObject& camera = context.Create("Main Camera", &rig.GetTransform());
    camera.GetTransform().SetLocalPosition(CameraOffset);
    camera.SetTag("MainCamera");
    AddCamera(camera, Color(0.3f, 0.22f, 0.26f, 1.f));
    camera.AddComponent<MainCameraFlag>();
    game.camAni = Handle<Animation>(clips);
    game.mainCam = Handle<CamShake>(camera.AddComponent<CamShake>());
}

void BuildWorkshop(BuildContext& context, MiniGame_MakeShoe& game, Transform& root)
{
    GameObject* model = context.LoadModel(WorkshopModel, &root);
    // An empty object stands in for a model that fails to load, so m_environment is set either
    // way. The search for the ground then fails, the warning is logged and m_groundMeshRender
    // stays empty.
    GameObject& workshop = model != nullptr ? *model : context.Create("Workshop", &root);
    game.m_environment = Handle<GameObject>(workshop);
    if (Transform* ground = workshop.GetTransform().Find("Ground")) {
        game.m_groundMeshRender = Handle<MeshRenderer>(ground->GetGameObject().GetComponent<MeshRenderer>());
    } else {
        Log::Warning("MiniMakeShoeScene->BuildWorkshop: " + WorkshopModel + " has no \"Ground\"");
    }
    // Both mounts start empty at the root's origin.
    game.m_shoeRoot = Handle<Transform>(context.Create("ShoeRoot", &root).GetTransform());
    game.m_stitchRoot = Handle<Transform>(context.Create("StitchRoot", &root).GetTransform());
    if (GameObject* sparkle = context.LoadModel(ShoeSparkle, &root)) {
        game.m_shoeShowParticle = Handle<GameObject>(*sparkle);
    }
}

void BuildShow(BuildContext& context, MiniGame_MakeShoe& game, Transform& root)
{
    // Stage, dancer, winner particles and show camera all hang under this one object, so switching
    // m_show on or off takes them together.
    GameObject& show = context.Create("Show", &root);
    show.GetTransform().SetLocalPosition(ShowPlace);
    game.m_show = Handle<GameObject>(show);
    context.LoadModel(ShowModel, &show.GetTransform());
    // Without the dancer model m_girlShow stays empty and the rest of the show is still built.
    if (GameObject* dancer = context.LoadModel(ShowDancer, &show.GetTransform())) {
        game.m_girlShow = Handle<GameObject>(*dancer);
        if (Animator* animator = dancer->GetComponent<Animator>()) {
            animator->SetController(Resources::Load<AnimatorController>(ShowDancerMoves));
        }
    }
    if (GameObject* winner = context.LoadModel(WinnerSparkle, &show.GetTransform())) {
        // Each particle system gets its own handle, since the winner effect may be made of
        // several.
        for (ParticleSystem* system : winner->GetComponentsInChildren<ParticleSystem>(true)) {
            game.winnerParticle.emplace_back(*system);
        }
    }
    GameObject& camera = context.Create("FinalShowCamera", &show.GetTransform());
    camera.GetTransform().SetLocalPosition(ShowStart);
    camera.GetTransform().SetLocalRotation(Quat::Euler(ShowCameraPitch, 180.f, 0.f));  // facing her, who faces +z
    Camera& view = AddCamera(camera, Color(0.08f, 0.05f, 0.12f, 1.f));
    view.SetDepth(ShowCameraDepth);
    // Set after AddCamera, which would otherwise leave 40 degrees. At the 1.14 from the camera to
    // the stage's origin, 56 degrees span about 1.21 units, against 0.83 at 40.
    view.SetFieldOfView(ShowFieldOfView);
    game.m_finialShowCamera = Handle<Transform>(camera.GetTransform());
}
}  // namespace

void BuildMiniMakeShoeScene(BuildContext& context)
{
    BuildLights(context);
    context.Create("Vibration").AddComponent<Vibration>();
    MiniMakeShoeUI& screen = BuildMiniMakeShoeCanvas(context);
    GameObject& root = context.Create("MiniGame_MakeShoe");
    MiniGame_MakeShoe& game = root.AddComponent<MiniGame_MakeShoe>();
    // The remaining helpers write into the game component too; all of its handles should be set
    // before its Start runs.
    game.ui = Handle<MiniMakeShoeUI>(screen);
    BuildCameraRig(context, game);
    BuildWorkshop(context, game, root.GetTransform());
    BuildShow(context, game, root.GetTransform());
}

void RegisterMiniMakeShoeScene()
{
    // The name comes from LevelFunnel, so the registered scene and the one the funnel asks for
    // cannot drift apart. This has to run before the level's scene is loaded.
    SceneRegistry::Register(LevelFunnel::SceneNameOf(EGameType::Make_Shoe), &BuildMiniMakeShoeScene);
}
