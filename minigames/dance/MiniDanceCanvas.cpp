/*
 * Builds the rhythm dance's screen in code: a canvas, a stretched root carrying the MiniDanceUI
 * component, the parts from BuildDanceScreenParts, then the start button, hint and corner buttons.
 * The helpers store what they build in the screen's handles, which MiniDanceUI::Start reads to
 * wire taps and choose what is visible at first. The dance parts have to come first, because the
 * start button is placed inside the tap area they return.
 */
#include "minigames/dance/MiniDanceCanvas.h"

#include "dancer/BackButton.h"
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
#include "minigames/dance/DanceScreenBuilder.h"
#include "minigames/dance/MiniDanceDownButtonEffect.h"
#include "minigames/dance/MiniDanceUI.h"

namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;

// The back and skip buttons in the top bar's corners.
constexpr float TopY = 580.f;
constexpr Vector2 BackButtonPosition{-290.f, TopY};
constexpr Vector2 SkipButtonPosition{280.f, TopY};
constexpr Vector2 SkipButtonSize{130.f, 80.f};
// The start button on the tap area, and the first-time hint in the band above her head.
constexpr Vector2 StartButtonSize{340.f, 110.f};
// Exceeds the button by 40 on each side when both are centred: (420 - 340) / 2 across and (190 -
// 110) / 2 down, so a rim of glow shows around it.
constexpr Vector2 StartHaloSize{420.f, 190.f};
constexpr Color StartHaloColor{1.f, 0.45f, 0.7f, 0.35f};
constexpr Vector2 TextBandPosition{0.f, 390.f};
constexpr Vector2 TextBandSize{640.f, 140.f};
constexpr int FirstTipFontSize = 36;
const char* const DotSprite = "UI/PoseLevel/anchor_dot";

void BuildStartButton(BuildContext& context, MiniDanceUI& screen, Transform& area)
{
    Image& halo = context.Ui().Image(area, "StartDisplay", Resources::Load<Sprite>(DotSprite), StartHaloSize);
    halo.SetColor(StartHaloColor);
    // The halo reaches past the button, so it must not catch taps on that rim.
    halo.SetRaycastTarget(false);
    // The halo is a sibling of the button, not its child, so the screen needs this second handle
    // to hide both when the dance starts.
    screen.m_startButtonDisplay = Handle<GameObject>(halo.GetGameObject());
    Button& start = TemplateUi::ColouredButton(area, "StartButton", "DANCE!", TemplateUi::Pink, Vector2(0.f), StartButtonSize);
    screen.m_startButton = Handle<Button>(start);
}

void BuildCornerButtons(MiniDanceUI& screen, Transform& root)
{
    Button& back = TemplateUi::ColouredButton(root, "BackButton", "\u2190", TemplateUi::Purple, BackButtonPosition, Vector2(90.f));
    // No handle is stored here: MiniDanceUI::Start finds this component by searching the root's
    // children, so the button has to stay below the root.
    back.GetGameObject().AddComponent<BackButton>();
    Button& skip = TemplateUi::ColouredButton(root, "SkipButton", "SKIP", TemplateUi::Grey, SkipButtonPosition, SkipButtonSize);
    screen.m_skipButton = Handle<Button>(skip);
}

void BuildFirstTip(MiniDanceUI& screen, Transform& root)
{
    Text& firstTip = TemplateUi::Label(root, "LevelCtaText", "TAP THE BUTTON AS THE RING\nCLOSES IN ON IT!", FirstTipFontSize,
                                       TemplateUi::Ink, TextBandPosition, TextBandSize);
    screen.m_levelCtaText = Handle<Text>(firstTip);
}
}  // namespace

MiniDanceUI& BuildMiniDanceCanvas(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas("MiniDanceCanvas", CanvasSortingOrder);
    GameObject& root = context.CreateUI("MiniDanceUI", &canvas.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    MiniDanceUI& screen = root.AddComponent<MiniDanceUI>();
    Transform& s = root.GetTransform();
    // The lambda picks the component type that the builder adds to the effect object.
    const DanceScreenParts parts = BuildDanceScreenParts(
        context, screen, s, [](GameObject& effect) -> MiniDanceDownButtonEffect& { return effect.AddComponent<MiniDanceDownButtonEffect>(); });
    BuildStartButton(context, screen, *parts.tapArea);
    BuildFirstTip(screen, s);
    BuildCornerButtons(screen, s);
    return screen;
}
