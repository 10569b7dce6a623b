#include "minigames/bigshow/BigShowMoveCanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "minigames/MiniGameJoystick.h"
#include "minigames/MiniGameStage.h"
#include "minigames/bigshow/BigShowArrow.h"
#include "minigames/bigshow/BigShowMoveUI.h"
#include "sdk/joystick/Joystick.h"


namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;

// The floor marker, wider than the pirouette's: she must stop within about a quarter unit.
constexpr MiniGameStage::FloorMark Marker{0.22f, 0.36f, 0.08f, 0.18f, 0.46f, 0.004f};

// The joystick below her feet, with a wider area that takes the press.
constexpr Vector2 JoystickCentre{0.f, -490.f};
constexpr float JoystickArea = 300.f;
// The backdrop shown until the joystick is: a call to drag where the stick will be.
constexpr Vector2 BackgroundSize{420.f, 80.f};
// The first-walk hint, high above her head.
constexpr Vector2 TipsPosition{0.f, 470.f};
constexpr Vector2 TipsSize{600.f, 70.f};
constexpr int TipsFontSize = 34;
// The arrow keeps this far inside the screen's sides, at mid height.
constexpr Vector2 ArrowSize{80.f, 80.f};
constexpr float ArrowMargin = 60.f;

const char* const ArrowSprite = "UI/BigShow/arrow";

void BuildTarget(BuildContext& context, Transform& root)
{
    GameObject& target = context.Create("target", &root);
    MiniGameStage::BuildFloorMark(context, target.GetTransform(), Marker);
}

void BuildJoystick(BuildContext& context, BigShowMoveUI& screen, Transform& canvas)
{
    Image& background = TemplateUi::Box(canvas, "BackGround", TemplateUi::Toast, JoystickCentre, BackgroundSize);
    TemplateUi::Label(background.GetTransform(), "Text", "DRAG TO WALK", 34, TemplateUi::White, Vector2(0.f), BackgroundSize);
    screen.m_backGround = Handle<GameObject>(background.GetGameObject());

    const MiniGameJoystick::Parts stick = MiniGameJoystick::Build(context, canvas, {.centre = JoystickCentre, .areaSize = JoystickArea});
    screen.joystick = Handle<Joystick>(stick.joystick);
}

void BuildTips(BigShowMoveUI& screen, Transform& canvas)
{
    Image& tips = TemplateUi::Box(canvas, "Tips", TemplateUi::Toast, TipsPosition, TipsSize);
    TemplateUi::Label(tips.GetTransform(), "Text", "WALK HER TO THE GOLDEN MARK", TipsFontSize, TemplateUi::Gold, Vector2(0.f), TipsSize);
    tips.SetRaycastTarget(false);
    tips.GetGameObject().SetActive(false);
    screen.m_tips = Handle<GameObject>(tips.GetGameObject());
}

void BuildArrow(BuildContext& context, BigShowMoveUI& screen, Canvas& canvas, Transform& parent, Camera& walkCamera)
{
    ::Image& image = context.Ui().Image(parent, "Arrow", Resources::Load<Sprite>(ArrowSprite), ArrowSize);
    image.SetColor(TemplateUi::Gold);
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    BigShowArrow& arrow = image.GetGameObject().AddComponent<BigShowArrow>();
    arrow.m_arrow = Handle<Image>(image);
    arrow.m_camera = Handle<Camera>(walkCamera);
    arrow.m_canvas = Handle<RectTransform>(canvas.GetGameObject().GetRectTransform());
    arrow.m_offset = ArrowMargin;
    screen.m_arrow = Handle<BigShowArrow>(arrow);
}
}  // namespace

void BuildBigShowMoveStage(BuildContext& context, Transform& root, Camera& walkCamera)
{
    BuildTarget(context, root);
    Canvas& canvas = context.Ui().Canvas("BigShowMoveCanvas", CanvasSortingOrder, &root);
    GameObject& screenObject = context.CreateUI("BigShowMoveUI", &canvas.GetTransform());
    UiFactory::Stretch(*screenObject.GetRectTransform());
    BigShowMoveUI& screen = screenObject.AddComponent<BigShowMoveUI>();
    Transform& s = screenObject.GetTransform();
    BuildJoystick(context, screen, s);
    BuildTips(screen, s);
    BuildArrow(context, screen, canvas, s, walkCamera);
}
