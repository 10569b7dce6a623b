/*
 * Builds the photo studio in code and registers it under the photo level's scene name. The screen
 * comes first and then the game component, because the studio and camera builders store handles in
 * that component as they create their objects. The dancer is not created here: only an empty root
 * is made for her, and the photo camera's look component keeps searching for her bone until it
 * finds it. Animator controllers, missions and the drag settings are handed to the game and its
 * two drivers in the same pass.
 */
#include "minigames/photoshoot/MiniPhotoshootScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "flow/LevelFunnel.h"
#include "minigames/MiniGameStage.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Camera.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Character.h"
#include "minigames/photoshoot/MiniPhotoshootCanvas.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoCameraLook.h"

#include <memory>
#include <string>

namespace {
// The main camera faces her from the front, her whole figure between the panels' texts above and
// their lists below; the photo camera stands a little closer at her chest's height.
const Vector3 CameraPosition{0.f, 1.0f, 4.9f};
constexpr float CameraPitch = 6.f;
constexpr float CameraFieldOfView = 42.f;
const Vector3 PhotoCameraPosition{0.f, 0.95f, 3.6f};
constexpr float PhotoFieldOfView = 40.f;
// Points down and towards -z, so the light falls on the side of her that the cameras on +z see.
const Vector3 SunForward{0.25f, -0.6f, -0.75f};
constexpr float SunIntensity = 0.85f;
constexpr Color AmbientLight{0.46f, 0.42f, 0.48f, 1.f};
// The backdrop hangs behind her, wider and taller than the camera sees; the floor runs up to it.
const Vector3 BackdropPosition{0.f, 1.6f, -1.6f};
// Centred at a height of 1.6, the 4.4 tall wall spans -0.6 to 3.8, so its lower edge lies below
// the floor.
const Vector2 BackdropSize{6.4f, 4.4f};
const Vector2 FloorSize{6.4f, 6.f};
// With a depth of 6 around z 1.2 the floor spans -1.8 to 4.2. Its far edge passes the backdrop at
// -1.6 by 0.2, which leaves no gap between them; moving either one means checking this again.
const Vector3 FloorPosition{0.f, 0.f, 1.2f};
constexpr Color FloorColor{0.86f, 0.8f, 0.84f, 1.f};
const std::string StudioBackdrop = "album/studio";
const std::string CameraRigController = "animators/photoshoot/camera_rig";
const std::string DancerController = "animators/photoshoot/photoshoot";
constexpr float RotationSpeed = 240.f;  // a steady drag turns her by two thirds of a turn a second
constexpr float LockedPitch = 6.f;

// Sets no material; the caller has to assign one to the returned renderer.
MeshRenderer& BuildPanel(BuildContext& context, const std::string& name, Mesh mesh)
{
    GameObject& object = context.Create(name);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
    return renderer;
}

void BuildStudio(BuildContext& context, MiniGame_Photoshoot& game)
{
    MeshRenderer& backdrop = BuildPanel(context, "PhotoWall", MeshBuilder::Quad(BackdropSize));
    backdrop.GetTransform().SetPosition(BackdropPosition);
    backdrop.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));  // a quad faces -z; she and the cameras are on +z
    backdrop.SetSharedMaterial(Resources::Load<Material>(StudioBackdrop));
    game.m_PhotoWall = Handle<MeshRenderer>(backdrop);

    MeshRenderer& floor = BuildPanel(context, "Floor", MeshBuilder::Plane(FloorSize));
    floor.GetTransform().SetPosition(FloorPosition);
    auto floorMaterial = std::make_shared<Material>("Lit", "photoshoot_floor");
    floorMaterial->SetColor("_Color", FloorColor);
    floor.SetSharedMaterial(std::move(floorMaterial));
}

void BuildCameras(BuildContext& context, MiniGame_Photoshoot& game)
{
    GameObject& rig = context.Create("CameraRig");
    Animator& rigAnimator = rig.AddComponent<Animator>();
    game.m_dresscamera_ani = Handle<Animator>(rigAnimator);
    Camera& main = MiniGameStage::BuildMainCamera(context, CameraPosition, CameraPitch, CameraFieldOfView);
    // The camera hangs under the rig, so whatever moves the rig carries the camera along.
    main.GetTransform().SetParent(&rig.GetTransform(), true);

    // The photo camera renders only when a photo is taken.
    GameObject& photo = context.Create("PhotoCamera");
    photo.GetTransform().SetPosition(PhotoCameraPosition);
    // This half turn holds only until the look component has a target; from then on its LateUpdate
    // aims the camera anew each frame.
    photo.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    Camera& camera = photo.AddComponent<Camera>();
    camera.SetFieldOfView(PhotoFieldOfView);
    // Only the camera component is switched off. The object stays active, so the aim is kept up to
    // date and is already right when a photo is taken.
    camera.SetEnabled(false);
    auto& look = photo.AddComponent<PhotoCameraLook>();
    look.m_Camera = Handle<Transform>(photo.GetTransform());
    game.m_Camera_Character = Handle<Camera>(camera);
}
}  // namespace

void BuildMiniPhotoshootScene(BuildContext& context)
{
    RenderSettings::SetAmbientLight(AmbientLight);
    MiniGameStage::BuildLight(context, SunForward, SunIntensity);
    MiniPhotoshootUI& screen = BuildMiniPhotoshootCanvas(context);
    GameObject& root = context.Create("MiniGame_Photoshoot");
    MiniGame_Photoshoot& game = root.AddComponent<MiniGame_Photoshoot>();
    game.m_UI = Handle<MiniPhotoshootUI>(screen);
    auto& dancerDriver = root.AddComponent<MiniGame_Photoshoot_Ani_Character>();
    dancerDriver.m_RunAni = Resources::Load<AnimatorController>(DancerController);
    game.m_dress_character_anim = Handle<MiniGame_Photoshoot_Ani_Character>(dancerDriver);
    auto& cameraDriver = root.AddComponent<MiniGame_Photoshoot_Ani_Camera>();
    cameraDriver.m_RunAni = Resources::Load<AnimatorController>(CameraRigController);
    game.m_dress_camera_anima = Handle<MiniGame_Photoshoot_Ani_Camera>(cameraDriver);
    // PhotoCameraLook does not use this root; it follows the root bone that the game reports.
    game.m_characterRoot = Handle<Transform>(context.Create("CharacterRoot").GetTransform());
    // If the list can't be loaded, the game keeps the mission list it was constructed with.
    if (auto missions = Photoshoot_PoseMissonList::Load()) {
        game.m_MissonList = std::move(*missions);
    }
    game.rotationSpeed = RotationSpeed;
    game.m_axisY_Offset = LockedPitch;
    BuildStudio(context, game);
    BuildCameras(context, game);
}

// The row templates are registered together with the scene, so they are known before the builder
// first runs. The name comes from the level funnel's own mapping, which keeps the registration and
// the funnel in step.
void RegisterMiniPhotoshootScene()
{
    RegisterPhotoshootRowTemplates();
    SceneRegistry::Register(LevelFunnel::SceneNameOf(EGameType::Take_Photo), &BuildMiniPhotoshootScene);
}
