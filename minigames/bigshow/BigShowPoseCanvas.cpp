/*
 * Builds the pose stage in two separate places: a small photo set far from the stage, with its own
 * camera, and the screen the player uses. The builders create the objects and store handles to
 * them in BigShowPoseUI and BigShowPoseProgressUI, which must be added before their handles can be
 * filled. BigShowPoseState later finds "PoseRoot" and "UI" by name, and the thumbnail camera as
 * the parent of "PoseRoot", so these names and that nesting have to stay in step with it.
 */
#include "minigames/bigshow/BigShowPoseCanvas.h"

#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "meta/GameRvButton.h"
#include "minigames/bigshow/BigShowPoseProgressUI.h"
#include "minigames/bigshow/BigShowPoseUI.h"
#include "services/sound/AudioButton.h"

namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;

// The thumbnail figure stands far off stage, where no stage camera looks.
const Vector3 ThumbnailStage{40.f, 0.f, 40.f};
// Puts the camera at (40, 0.85, 42.7), on the +z side of the figure; the half turn given to it
// below points it back at her.
const Vector3 ThumbnailCameraOffset{0.f, 0.85f, 2.7f};
constexpr float ThumbnailFieldOfView = 40.f;
constexpr Color ThumbnailBackground{0.96f, 0.9f, 0.93f, 1.f};

// The screen is a top bar (the match bar and the thumbnail), the dancer's space, and a bottom bar
// (the confirm button and the skip). Positions are from the centre of the 720 x 1280 design screen.
constexpr float ScreenWidth = 720.f;
constexpr float ScreenHalfHeight = 640.f;
constexpr float TopBarHeight = 220.f;
constexpr float BottomBarHeight = 150.f;
// A bar's centre lies half its height in from the screen edge: 640 - 110 = 530 here, and -640 + 75
// = -565 for the bottom bar.
constexpr Vector2 TopBarPosition{0.f, ScreenHalfHeight - TopBarHeight * 0.5f};
constexpr Vector2 BottomBarPosition{0.f, -ScreenHalfHeight + BottomBarHeight * 0.5f};
constexpr Color BarColor{0.1f, 0.06f, 0.14f, 0.6f};

// Top bar: the label and the match bar left of the thumbnail.
constexpr Vector2 PhotoSize{180.f, 180.f};
// x is 360 - 90 - 15 = 255, so the picture spans 165 to 345 and keeps 15 units from the right
// edge; y is 520, which keeps it within the top bar.
constexpr Vector2 PhotoPosition{ScreenWidth * 0.5f - PhotoSize.x * 0.5f - 15.f, TopBarPosition.y - 10.f};
constexpr float PhotoBorder = 7.f;
constexpr float MatchBarWidth = 380.f;
constexpr float MatchBarHeight = 30.f;
// -360 + 190 + 40 = -130, so the bar spans -320 to 60 and ends 105 units short of the thumbnail.
// Widening it moves the right end alone.
constexpr float MatchBarX = -ScreenWidth * 0.5f + MatchBarWidth * 0.5f + 40.f;
constexpr Vector2 MatchBarPosition{MatchBarX, TopBarPosition.y - 20.f};
constexpr Vector2 MatchLabelPosition{MatchBarX, TopBarPosition.y + 36.f};
constexpr Vector2 MatchLabelSize{MatchBarWidth, 50.f};
constexpr int MatchLabelFontSize = 34;
constexpr Vector2 CenterAnchorPosition{0.f, 80.f};
constexpr Vector2 AnchorSize{10.f, 10.f};

// Bottom bar: the confirm button in the middle, the skip at the left.
constexpr Vector2 ConfirmSize{300.f, 84.f};
constexpr Vector2 ConfirmPosition{0.f, BottomBarPosition.y};
constexpr Vector2 SkipSize{180.f, 76.f};
// x is -360 + 90 + 15 = -255, so the button ends at -165, 15 units before the confirm button's
// left edge at -150. A wider skip or confirm button would close that gap.
constexpr Vector2 SkipPosition{-ScreenWidth * 0.5f + SkipSize.x * 0.5f + 15.f, BottomBarPosition.y};
const std::string SkipPlacement = "BigShowSkipPose";

Image& ScreenBar(Transform& parent, std::string name, Vector2 position, float height)
{
    Image& bar = TemplateUi::Box(parent, std::move(name), BarColor, position, Vector2(ScreenWidth, height));
    // The bars are decoration, so they must not take presses meant for the dancer or the controls.
    bar.SetRaycastTarget(false);
    return bar;
}

void BuildThumbnailCamera(BuildContext& context, Transform& root)
{
    GameObject& object = context.Create("PoseCamera", &root);
    object.GetTransform().SetPosition(ThumbnailStage + ThumbnailCameraOffset);
    object.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(ThumbnailFieldOfView);
    camera.SetCullingMask(Layers::GetMask({"PoseFigure"}));
    camera.SetBackgroundColor(ThumbnailBackground);
    camera.SetEnabled(false);  // it only renders the thumbnail when asked
    // A child of the camera, because RenderThumbnail reaches the camera through the parent of
    // "PoseRoot".
    GameObject& holder = context.Create("PoseRoot", &object.GetTransform());
    // World position and rotation are set, not local ones; otherwise the holder would inherit the
    // camera's offset and half turn.
    holder.GetTransform().SetPosition(ThumbnailStage);
    holder.GetTransform().SetRotation(Quat::Identity);
}

BigShowPoseProgressUI& BuildMatchBar(BuildContext& context, Transform& screen)
{
    TemplateUi::Label(screen, "MatchText", "MATCH THE POSE", MatchLabelFontSize, TemplateUi::White, MatchLabelPosition, MatchLabelSize);
    TemplateUi::Box(screen, "MatchBg", TemplateUi::Grey, MatchBarPosition, Vector2(MatchBarWidth, MatchBarHeight)).SetRaycastTarget(false);
    Image& fill = TemplateUi::Box(screen, "Match", TemplateUi::Gold, MatchBarPosition, Vector2(MatchBarWidth, MatchBarHeight));
    fill.SetRaycastTarget(false);
    // The filled type lets the bar grow by its fill amount, from 0 for empty to 1 for full, while
    // its rectangle keeps the full width of the grey box behind it.
    fill.SetType(EImageType::Filled);
    fill.SetFillMethod(EFillMethod::Horizontal);
    fill.SetFillAmount(0.f);
    GameObject& holder = context.CreateUI("MatchProgress", &screen);
    BigShowPoseProgressUI& bar = holder.AddComponent<BigShowPoseProgressUI>();
    bar.m_progress = Handle<Image>(fill);
    return bar;
}

void BuildThumbnailPanel(BuildContext& context, BigShowPoseUI& ui, Transform& screen)
{
    ui.m_maskGo = Handle<GameObject>(TemplateUi::Backdrop(screen, "Mask", TemplateUi::Dim).GetGameObject());
    GameObject& anchor = context.CreateUI("CenterAnchor", &screen);
    TemplateUi::Place(anchor, Vector2(0.5f), CenterAnchorPosition, AnchorSize);
    ui.m_centerAnchor = Handle<GameObject>(anchor);
    Image& frame = TemplateUi::Box(screen, "PosePanel", TemplateUi::White, PhotoPosition, PhotoSize);
    // The frame carries the button, so it has to take presses; the picture inside it lets them
    // through to it.
    frame.SetRaycastTarget(true);
    ui.m_rootButton = Handle<Button>(frame.GetGameObject().AddComponent<Button>());
    ui.m_poseRoot = Handle<GameObject>(frame.GetGameObject());
    GameObject& target = context.CreateUI("TargetImage", &frame.GetTransform());
    // 180 - 2 * 7 = 166 units a side, which leaves a white border of 7 units all round.
    TemplateUi::Place(target, Vector2(0.5f), Vector2(0.f), PhotoSize - Vector2(2.f * PhotoBorder));
    RawImage& image = target.AddComponent<RawImage>();
    image.SetRaycastTarget(false);
    ui.m_targetImage = Handle<RawImage>(image);
}
}  // namespace

void BuildBigShowPoseStage(BuildContext& context, Transform& root)
{
    BuildThumbnailCamera(context, root);
    Canvas& canvas = context.Ui().Canvas("BigShowPoseCanvas", CanvasSortingOrder, &root);
    GameObject& screenObject = context.CreateUI("UI", &canvas.GetTransform());
    UiFactory::Stretch(*screenObject.GetRectTransform());
    BigShowPoseUI& ui = screenObject.AddComponent<BigShowPoseUI>();
    Transform& s = screenObject.GetTransform();
    ScreenBar(s, "TopBar", TopBarPosition, TopBarHeight);
    ScreenBar(s, "BottomBar", BottomBarPosition, BottomBarHeight);
    ui.m_progressUI = Handle<BigShowPoseProgressUI>(BuildMatchBar(context, s));
    Button& confirm = TemplateUi::ColouredButton(s, "ConfirmButton", "DONE", TemplateUi::Pink, ConfirmPosition, ConfirmSize);
    confirm.GetGameObject().AddComponent<AudioButton>();
    ui.m_confirmButton = Handle<Button>(confirm);
    GameRvButton& skip = BuildGameRvButton(context, s, "SkipButton", "SKIP", SkipPlacement, SkipPosition, SkipSize);
    // The skip starts hidden, so whatever offers it has to activate it first.
    skip.GetGameObject().SetActive(false);
    ui.m_skipButton = Handle<GameRvButton>(skip);
    BuildThumbnailPanel(context, ui, s);
}
