#include "dancer/PoseLevelScene.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/MainCameraFlag.h"
#include "dancer/PoseLevel.h"
#include "flow/LevelFunnel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

#include <memory>

namespace {
// The pose figures stand where the dancer stands: only the thumbnail camera draws their layer.
constexpr int PoseFigureLayer = 9;
// Neither camera built here draws this layer: the main camera's mask excludes it and the thumbnail
// camera's mask names only PoseFigure.
constexpr int ThumbnailLayer = 11;
constexpr int AnchorSortingOrder = -20;  // under the level's screens, which sit under the main menu
constexpr float HandleSize = 125.f;
constexpr float PelvisHandleSize = 75.f;
// The thumbnail figure stands far off stage, so the main camera never sees it.
const Vector3 ThumbnailStage{40.f, 0.f, 40.f};
// Added to ThumbnailStage, this puts the camera at (40, 0.85, 42.7), so it stands 2.7 units in
// front of a figure that faces +z.
const Vector3 ThumbnailCameraOffset{0.f, 0.85f, 2.7f};
const Vector3 MainCameraStart{0.f, 1.07f, 4.5f};
const Vector3 CatPosition{-1.1f, 0.12f, -0.6f};
const Vector3 IntroDancerPosition{0.f, 0.f, 0.f};
const char* const IntroDance = "animators/win/win_single_01";

// Holds what both cameras share; callers use the returned component to set what differs, such as
// depth, background and tag.
Camera& AddCamera(BuildContext& context, const char* name, const Vector3& position, int cullingMask)
{
    GameObject& object = context.Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));  // looking back at the dancer, who faces +z
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(40.f);
    camera.SetCullingMask(cullingMask);
    return camera;
}

GameObject& BuildMainCamera(BuildContext& context)
{
    // The mask is inverted below, so the main camera draws every layer except these two. A new
    // layer is therefore visible to it unless it is added to this list.
    const int figures = Layers::GetMask({"PoseFigure", "Thumbnail"});
    Camera& camera = AddCamera(context, "Main Camera", MainCameraStart, ~figures);
    camera.SetBackgroundColor(Color(0.08f, 0.05f, 0.1f, 1.f));
    camera.GetGameObject().SetTag("MainCamera");
    camera.GetGameObject().AddComponent<MainCameraFlag>();
    return camera.GetGameObject();
}

// The thumbnail camera draws only the figures, against a light backdrop; it renders before the
// main camera, which clears over it, so it never shows on screen.
Transform& BuildThumbnailCamera(BuildContext& context)
{
    Camera& camera = AddCamera(context, "PoseCamera", ThumbnailStage + ThumbnailCameraOffset, Layers::GetMask({"PoseFigure"}));
    camera.SetDepth(-1.f);
    camera.SetBackgroundColor(Color(0.96f, 0.9f, 0.93f, 1.f));
    // The mount is a child of the camera but is placed in world space: on the stage, with identity
    // rotation. That cancels the camera's half turn, so a figure parented here with no rotation of
    // its own faces the camera.
    GameObject& mount = context.Create("PoseMount", &camera.GetTransform());
    mount.GetTransform().SetPosition(ThumbnailStage);
    mount.GetTransform().SetRotation(Quat::Identity);
    // The caller gets the mount, not the camera, because figures are parented to it.
    return mount.GetTransform();
}

GameObject& BuildLight(BuildContext& context)
{
    GameObject& sun = context.Create("Directional Light");
    // Points down and towards -z, so the light falls from the main camera's side onto the front of
    // a dancer who faces +z. The vector is already about one unit long.
    sun.GetTransform().SetForward(Vector3(0.35f, -0.6f, -0.72f));
    sun.AddComponent<Light>().SetIntensity(0.85f);
    return sun;
}

// The cat is an orange ellipsoid meshed in code. It loads no model, so unlike the intro dancer it
// has no null case and can be returned by reference.
GameObject& BuildCat(BuildContext& context)
{
    GameObject& cat = context.Create("Cat");
    cat.GetTransform().SetPosition(CatPosition);
    MeshRenderer& renderer = cat.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(MeshBuilder::Ellipsoid(Vector3(0.18f, 0.12f, 0.1f), 16)));
    auto material = std::make_shared<Material>("Lit", "Cat");
    material->SetColor(Color(0.95f, 0.62f, 0.3f, 1.f));
    renderer.SetSharedMaterial(std::move(material));
    return cat;
}

// The dancer of the first level's audition: she dances on her own while the level starts.
GameObject* BuildIntroDancer(BuildContext& context)
{
    GameObject* girl = context.LoadModel("girlModel/girl_figure", nullptr);
    // The null goes on into the level's m_girlAnim, so users of that handle must check it first.
    if (girl == nullptr) {
        Log::Warning("BuildPoseLevelScene: no intro dancer model");
        return nullptr;
    }
    girl->SetName("GirlAnim");
    girl->GetTransform().SetPosition(IntroDancerPosition);
    // A model that brings its own animator keeps it, so the figure does not end up with two.
    Animator* animator = girl->GetComponent<Animator>();
    if (animator == nullptr) {
        animator = &girl->AddComponent<Animator>();
    }
    animator->SetController(Resources::Load<AnimatorController>(IntroDance));
    // She is built hidden, and nothing in this builder shows her; that is left to the holder of
    // m_girlAnim.
    girl->SetActive(false);
    return girl;
}

const char* const HandSprite = "UI/PoseLevel/hand";
const char* const GlowSprite = "UI/PoseLevel/anchor_glow";
constexpr Vector2 HandSize{72.f, 90.f};
constexpr float GlowScale = 1.3f;
// The handles show between the level's top bar (the stars and the thumbnail) and its bottom bar
// (the call to action and the finish button): left, right, bottom, top.
constexpr Vector4 PlayAreaInsets{0.f, 0.f, 170.f, 220.f};

// Each path is used both to register a template and to instantiate it. Sharing the constant keeps
// the two uses in step.
const char* const BodyAnchorTemplate = "UI/PoseLevel/BodyAnchor";
const char* const MoveAnchorTemplate = "UI/PoseLevel/MoveAnchor";

// A drawn hand that points up at the spot it stands below.
::Image& PointingHand(BuildContext& context, Transform& parent, const char* name, Vector2 position)
{
    ::Image& hand = context.Ui().Image(parent, name, Resources::Load<Sprite>(HandSprite), HandSize);
    hand.GetRectTransform()->SetAnchoredPosition(position);
    hand.SetRaycastTarget(false);
    hand.GetGameObject().SetActive(false);
    return hand;
}

// The handle's image with its hint highlight (a glow around the ring, shown while the hint pulses);
// the pelvis handle, which moves the whole dancer, also carries the "move" hand hint (a hand
// pointing at it, shown on the level that teaches moving).
GameObject& BuildHandle(BuildContext& context, const char* name, const char* sprite, float size, bool moveHint)
{
    GameObject& handle = context.CreateUI(name);
    handle.GetRectTransform()->SetSizeDelta(Vector2(size));
    handle.AddComponent<::Image>().SetSprite(Resources::Load<Sprite>(sprite));
    AnchorCtlUI& anchor = handle.AddComponent<AnchorCtlUI>();
    ::Image& glow = context.Ui().Image(handle.GetTransform(), "HandTips", Resources::Load<Sprite>(GlowSprite), Vector2(size * GlowScale));
    glow.SetColor(Color(1.f, 0.35f, 0.35f, 0.8f));
    glow.SetRaycastTarget(false);
    glow.GetGameObject().SetActive(false);
    anchor.m_handTips = Handle<GameObject>(glow.GetGameObject());
    if (moveHint) {
        const Vector2 below{0.f, -size * 0.5f - HandSize.y * 0.4f};
        anchor.m_moveHandTips = Handle<GameObject>(PointingHand(context, handle.GetTransform(), "MoveHandTips", below).GetGameObject());
    }
    return handle;
}

// A limb or head handle: a ring; the pelvis handle: a smaller dot.
GameObject& BuildBodyAnchor(BuildContext& context)
{
    return BuildHandle(context, "BodyAnchor", "UI/PoseLevel/anchor_ring", HandleSize, false);
}
GameObject& BuildMoveAnchor(BuildContext& context)
{
    return BuildHandle(context, "MoveAnchor", "UI/PoseLevel/anchor_dot", PelvisHandleSize, true);
}

// The scene keeps each template as an inactive copy on the canvas, where the rig copies it.
Handle<GameObject> HandleTemplate(BuildContext& context, Transform& canvas, const char* path)
{
    GameObject* copy = context.Instantiate(path, &canvas);
    // An empty handle lets the remaining templates and the rest of the canvas still be built.
    if (copy == nullptr) {
        Log::Error(std::string("BuildPoseLevelScene: no handle template ") + path);
        return {};
    }
    // Inactive, so the template itself does not appear among the handles copied from it.
    copy->SetActive(false);
    return Handle<GameObject>(copy);
}

void BuildScreens(BuildContext& context)
{
    // The instance is only checked, not kept, since PoseLevelScreens reaches the screens through
    // UIManager::Instance().
    if (context.Instantiate("UI/PoseLevelCanvas", nullptr) == nullptr) {
        Log::Error("BuildPoseLevelScene: no template UI/PoseLevelCanvas; the level has no screens");
    }
}
}  // namespace

// The handles' canvas: the templates the rig copies, the guide hand and the guide objects.
void BuildAnchorCanvas(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas("AnchorCanvas", AnchorSortingOrder);
    AnchorCtlUIManager& manager = canvas.GetGameObject().AddComponent<AnchorCtlUIManager>();
    Transform& root = canvas.GetTransform();
    manager.m_bodyAnchorTemp = HandleTemplate(context, root, BodyAnchorTemplate);
    manager.m_bodyAnchorNormalTemp = HandleTemplate(context, root, BodyAnchorTemplate);
    manager.m_moveAnchorTemp = HandleTemplate(context, root, MoveAnchorTemplate);
    manager.m_playAreaInsets = PlayAreaInsets;
    // The guide hand's picture points up from below the spot the hand object stands on.
    GameObject& guide = context.CreateUI("GuideHand", &root);
    guide.GetRectTransform()->SetSizeDelta(Vector2(HandleSize));
    PointingHand(context, guide.GetTransform(), "Hand", Vector2(0.f, -HandleSize * 0.5f - HandSize.y * 0.4f)).GetGameObject().SetActive(true);
    guide.SetActive(false);
    manager.m_guideHand = Handle<GameObject>(&guide);
    manager.m_guides.emplace_back(&guide);
}

void BuildPoseLevelScene(BuildContext& context)
{
    RenderSettings::SetAmbientLight(Color(0.38f, 0.36f, 0.42f, 1.f));
    GameObject& mainCamera = BuildMainCamera(context);
    GameObject& light = BuildLight(context);
    GameObject& root = context.Create("PoseRoot");
    GameObject& pelvisRoot = context.Create("PelvisRoot", &root.GetTransform());
    Transform& mount = BuildThumbnailCamera(context);
    GameObject& environment = context.Create("EnvironmentRoot");
    GameObject& cat = BuildCat(context);
    GameObject* introDancer = BuildIntroDancer(context);
    BuildAnchorCanvas(context);
    BuildScreens(context);

    // The controller comes last because it needs handles to the objects above. Its fields are
    // filled after AddComponent returns, so code that runs inside that call cannot rely on them
    // yet.
    PoseLevel& level = context.Create("PoseLevel").AddComponent<PoseLevel>();
    level.m_root = Handle<Transform>(&root.GetTransform());
    level.m_pelvisRoot = Handle<Transform>(&pelvisRoot.GetTransform());
    // Despite the field's name, this is the figure mount under the thumbnail camera, not a
    // camera's own transform.
    level.m_camera = Handle<Transform>(&mount);
    level.m_environmentRoot = Handle<Transform>(&environment.GetTransform());
    level.m_cat = Handle<GameObject>(&cat);
    level.m_girlAnim = Handle<GameObject>(introDancer);
    // Only these three are in the list; the cat, the intro dancer, the thumbnail camera and the
    // canvases have to be hidden separately if needed.
    level.m_dressNeedHideObjs = {Handle<GameObject>(&mainCamera), Handle<GameObject>(&light), Handle<GameObject>(&environment)};
}

void RegisterPoseLevelScene()
{
    // These names must match the strings passed to Layers::GetMask in the camera builders.
    Layers::SetName(PoseFigureLayer, "PoseFigure");
    Layers::SetName(ThumbnailLayer, "Thumbnail");
    // Only the builder functions are stored here; no object is created until a template or the
    // scene is asked for.
    PrefabRegistry::Register(BodyAnchorTemplate, &BuildBodyAnchor);
    PrefabRegistry::Register(MoveAnchorTemplate, &BuildMoveAnchor);
    SceneRegistry::Register(LevelFunnel::SceneNameOf(EGameType::Pose), &BuildPoseLevelScene);
}
