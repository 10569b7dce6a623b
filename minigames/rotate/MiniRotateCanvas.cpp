/*
 * Builds the widget tree of the pirouette's screen in code and hands the finished pieces to a
 * MiniRotateUI component. BuildMiniRotateCanvas creates the canvas, a stretched root and the
 * component first, then passes the component and the root to one builder per area. The builders
 * store handles to the widgets in the component's public fields, and from then on the component
 * works through those handles. The back button is the exception: it gets no handle here and is
 * found later by its name.
 */
#include "minigames/rotate/MiniRotateCanvas.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "minigames/MiniGameJoystick.h"
#include "minigames/rotate/MiniGame_Rotate.h"
#include "minigames/rotate/MiniRotateUI.h"
#include "sdk/joystick/Joystick.h"

#include <string>

namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;

// The top bar: the dizziness bar with its label, and a slot per mark to hit.
constexpr Vector2 TopBarPosition{0.f, 470.f};
constexpr Vector2 TopBarSize{600.f, 130.f};
constexpr float BarWidth = 420.f;
constexpr float BarHeight = 30.f;
constexpr float BarY = -18.f;
constexpr float LabelY = 32.f;
constexpr float PointSize = 40.f;
constexpr float PointSpacing = 56.f;
// Middle of the group of slots, not of the first slot; the bar and its label sit 60 units left of
// centre to make room on this side.
constexpr float PointsX = 235.f;
// Also the upper limit of what FreshPoints and FreshLightPoints can show: a larger count still
// shows just these slots.
constexpr int MarkSlots = 2;

// The hint and the praise share the band between the top bar and her head, which never rises into
// it on the stage the camera shows; they never show together.
constexpr Vector2 TextBandPosition{0.f, 370.f};
// Taken as centre and size, the band spans y 340 to 400, and the top bar, 130 high at 470, begins
// at 405. Growing either by more than a few units makes them overlap.
constexpr Vector2 TextBandSize{600.f, 60.f};
constexpr Vector2 GoalMarkerSize{80.f, 80.f};

// The joystick in the lower left corner, at the stick's own sizes.
constexpr Vector2 JoystickCentre{-220.f, -470.f};

const char* const PraiseClip = "animators/rotate/praise";
const char* const DotSprite = "UI/PoseLevel/anchor_dot";
constexpr Vector2 BackButtonPosition{-290.f, 570.f};
constexpr Color BarBackground{0.16f, 0.1f, 0.22f, 0.7f};

// A round mark of the top bar: grey while to hit, gold once hit.
Image& Dot(Transform& parent, std::string name, const Color& color, Vector2 position, float size)
{
    Image& dot = TemplateUi::Box(parent, std::move(name), color, position, Vector2(size));
    dot.SetSprite(Resources::Load<Sprite>(DotSprite));
    return dot;
}

void BuildTopBar(MiniRotateUI& screen, Transform& canvas)
{
    Image& top = TemplateUi::Box(canvas, "Top", BarBackground, TopBarPosition, TopBarSize);
    screen.m_top = Handle<GameObject>(top.GetGameObject());
    Transform& t = top.GetTransform();
    TemplateUi::Label(t, "DizzyText", "DIZZINESS", 28, TemplateUi::White, Vector2(-60.f, LabelY), Vector2(BarWidth, 40.f));
    TemplateUi::Box(t, "ProgBg", TemplateUi::Grey, Vector2(-60.f, BarY), Vector2(BarWidth, BarHeight));
    Image& fill = TemplateUi::Box(t, "Prog", MiniRotateUI::FullColor, Vector2(-60.f, BarY), Vector2(BarWidth, BarHeight));
    // A filled image is cut off by its fill amount rather than resized, so SetProgress can shorten
    // the bar without touching its width. It starts full, meaning no dizziness.
    fill.SetType(EImageType::Filled);
    fill.SetFillMethod(EFillMethod::Horizontal);
    fill.SetFillAmount(1.f);
    screen.prog = Handle<Image>(fill);
    for (int i = 0; i < MarkSlots; ++i) {
        // Spreads the slots evenly around PointsX: with two slots the offsets are half a spacing
        // each way, so they land at 235 - 28 = 207 and 235 + 28 = 263.
        const Vector2 at(PointsX + PointSpacing * (static_cast<float>(i) - 0.5f * static_cast<float>(MarkSlots - 1)), 0.f);
        Image& slot = Dot(t, "Point" + std::to_string(i + 1), TemplateUi::Grey, at, PointSize);
        // The gold dot is a child of its slot and 10 units smaller, so a grey rim of 5 units stays
        // visible around it.
        Image& lit = Dot(slot.GetTransform(), "Light", TemplateUi::Gold, Vector2(0.f), PointSize - 10.f);
        lit.GetGameObject().SetActive(false);
        // Both lists grow in the same turn of the loop, so an index means the same slot in each.
        screen.m_points.emplace_back(slot.GetGameObject());
        screen.m_lightPoints.emplace_back(lit.GetGameObject());
    }
}

void BuildTexts(MiniRotateUI& screen, Transform& canvas)
{
    Image& tip = TemplateUi::Box(canvas, "Tip", TemplateUi::Toast, TextBandPosition, TextBandSize);
    tip.GetGameObject().SetActive(false);
    screen.tip = Handle<GameObject>(tip.GetGameObject());
    screen.tipText = Handle<Text>(TemplateUi::Label(tip.GetTransform(), "TipText", "", 34, TemplateUi::White, Vector2(0.f), TextBandSize));
    Text& praise = TemplateUi::Label(canvas, "ImgText", "", 48, TemplateUi::Gold, TextBandPosition, TextBandSize);
    // Pops up and fades away each time it is shown.
    Animation& pop = praise.GetGameObject().AddComponent<Animation>();
    // If the clip can't be loaded, the word still appears, just without its animation.
    if (auto clip = Resources::Load<AnimationClip>(PraiseClip)) {
        pop.AddClip(std::move(clip));
    }
    // ShowImgs never starts the clip itself; it switches the object off and on and relies on this
    // setting to play it.
    pop.SetPlayAutomatically(true);
    screen.m_imgText = Handle<Text>(praise);
    screen.m_texts = {"GREAT!", "PERFECT!", "BEAUTIFUL!"};
    // The zero position is a placeholder: MiniRotateUI::LateUpdate places the marker in its
    // parent's space, so the parent must be a RectTransform.
    Text& marker = TemplateUi::Label(canvas, "Goal", "\u25BC", 64, TemplateUi::Gold, Vector2(0.f), GoalMarkerSize);
    marker.GetGameObject().SetActive(false);
    screen.goal = Handle<RectTransform>(marker.GetRectTransform());
}

void BuildJoystick(BuildContext& context, MiniRotateUI& screen, Transform& canvas)
{
    const MiniGameJoystick::Parts stick = MiniGameJoystick::Build(context, canvas, {.centre = JoystickCentre});
    // The ring marks the resting place onto which MiniRotateUI::Start moves the stick's handle.
    screen.joystickPos = Handle<RectTransform>(stick.ring);
    screen.joystick = Handle<Joystick>(stick.joystick);
}

void BuildLosePanel(MiniRotateUI& screen, Transform& canvas)
{
    Image& backdrop = TemplateUi::Backdrop(canvas, "LoseUI", TemplateUi::Dim);
    TemplateUi::Label(backdrop.GetTransform(), "Text", "TOO DIZZY!", 72, TemplateUi::White, Vector2(0.f, 120.f), Vector2(600.f, 120.f));
    Button& replay = TemplateUi::ColouredButton(backdrop.GetTransform(), "BtnReplay", "TRY AGAIN", TemplateUi::Pink, Vector2(0.f, -80.f));
    // MiniRotateUI::Start hides the panel and connects the button through these two handles, so
    // they have to be set before it runs.
    screen.loseUI = Handle<GameObject>(backdrop.GetGameObject());
    screen.btnReplay = Handle<Button>(replay);
}
}  // namespace

MiniRotateUI& BuildMiniRotateCanvas(BuildContext& context, Camera& mainCamera)
{
    Canvas& canvas = context.Ui().Canvas("MiniRotateCanvas", CanvasSortingOrder);
    GameObject& root = context.CreateUI("MiniRotateUI", &canvas.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    // Added before the builders run, because they write their handles into it.
    MiniRotateUI& screen = root.AddComponent<MiniRotateUI>();
    Transform& s = root.GetTransform();
    BuildTopBar(screen, s);
    BuildTexts(screen, s);
    BuildJoystick(context, screen, s);
    BuildLosePanel(screen, s);
    // Must stay a child of the component's own object under this exact name, since
    // MiniRotateUI::Start looks it up there to hide it.
    TemplateUi::ColouredButton(s, "BackButton", "\u2190", TemplateUi::Purple, BackButtonPosition, Vector2(90.f));
    screen.mainCam = Handle<Camera>(mainCamera);
    return screen;
}
