/*
 * Builds the pointe-shoe level's canvas in code: each helper creates one group of widgets under a
 * shared, stretched root and stores handles to them in the MiniMakeShoeUI component. Nothing here
 * reacts to input; the component wires the buttons and switches the groups on and off through
 * those handles. Some handles point to an inner widget whose direct parent is the panel to show or
 * hide, so the nesting made here is part of what the component relies on.
 */
#include "minigames/makeshoe/MiniMakeShoeCanvas.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/HorizontalScroll.h"
#include "flow/MenuItem.h"
#include "meta/GameRvButton.h"
#include "framework/Widget/TemplateUi.h"
#include "minigames/makeshoe/MiniMakeShoeUI.h"

#include <string>

namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;

// From the top: the top tip, the step points, the tip; the shoe takes the middle of the screen;
// below it the progress bar or the confirm button, then the item menu at the bottom.
constexpr Vector2 TopTipPosition{0.f, 500.f};
constexpr Vector2 TopTipSize{560.f, 70.f};
constexpr float StepPointsY = 420.f;
constexpr float StepPointSpacing = 80.f;
constexpr float StepPointSize = 44.f;
constexpr int StepPointCount = 5;
constexpr Vector2 TipPosition{0.f, 330.f};
constexpr Vector2 TipSize{600.f, 80.f};
constexpr Vector2 BarPosition{0.f, -330.f};
constexpr Vector2 BarSize{460.f, 36.f};
// The confirm and OK buttons share this spot, and it overlaps the progress bar, whose background
// covers y -354 to -306. Only one of the three can be shown at a time.
constexpr Vector2 ConfirmPosition{0.f, -300.f};
constexpr Vector2 MenuPosition{0.f, -480.f};
constexpr Vector2 MenuSize{700.f, 230.f};  // narrower than the screen, so a short strip sits centred
constexpr float TileSpacing = 16.f;
// The two hints are 60 high and only 15 apart, so they would overlap if both were shown.
constexpr Vector2 ClickTipPosition{0.f, -215.f};
constexpr Vector2 HoldTipPosition{0.f, -230.f};
constexpr Vector2 HintSize{520.f, 60.f};
constexpr Vector2 WearButtonSize{260.f, 96.f};
// The wear buttons sit inside the menu's band (y -595 to -365), so the menu has to be hidden
// before they appear. At 260 wide they span x -280 to -20 and 20 to 280, which leaves a gap of 40.
constexpr Vector2 UseItPosition{-150.f, -420.f};
constexpr Vector2 ThrowItPosition{150.f, -420.f};
constexpr Vector2 BackButtonPosition{-290.f, 570.f};
constexpr Vector2 ShadowOffset{3.f, -3.f};
constexpr Color ShadowColor{0.2f, 0.05f, 0.2f, 0.8f};
constexpr Color BarBackground{0.16f, 0.1f, 0.22f, 0.75f};
constexpr Color BarFill{1.f, 0.45f, 0.7f, 1.f};
constexpr Color Clear{1.f, 1.f, 1.f, 0.f};

// Only carries the two references back to the caller, which turns them into handles at once; the
// scene objects own the texts.
struct ShadowedText {
    Text& text;
    Text& shadow;
};

// A text over its own shadow, both centred on the parent.
ShadowedText ShadowedLabel(Transform& parent, const std::string& name, int fontSize, Vector2 size)
{
    // The shadow is made first, so the text comes later among the siblings and is drawn over it.
    Text& shadow = TemplateUi::Label(parent, name + "_shadow", "", fontSize, ShadowColor, ShadowOffset, size);
    Text& text = TemplateUi::Label(parent, name, "", fontSize, TemplateUi::White, Vector2(0.f), size);
    return {text, shadow};
}

void BuildTips(MiniMakeShoeUI& screen, Transform& root)
{
    // The box is fully transparent and serves as a switch: the screen shows or hides the top tip
    // through the parent of topTipText, so the label has to stay a direct child of this box.
    Image& top = TemplateUi::Box(root, "TopTip", Clear, TopTipPosition, TopTipSize);
    const ShadowedText topTexts = ShadowedLabel(top.GetTransform(), "topTipText", 40, TopTipSize);
    screen.topTipText = Handle<Text>(topTexts.text);
    screen.topTipText_shadow = Handle<Text>(topTexts.shadow);

    Image& tip = TemplateUi::Box(root, "Tip", TemplateUi::Toast, TipPosition, TipSize);
    const ShadowedText tipTexts = ShadowedLabel(tip.GetTransform(), "tipText", 38, TipSize);
    screen.tip = Handle<GameObject>(tip.GetGameObject());
    screen.tipText = Handle<Text>(tipTexts.text);
    screen.tipText_shadow = Handle<Text>(tipTexts.shadow);

    Text& click = TemplateUi::Label(root, "ClickTip", "TAP A SHOE TO TRY IT", 32, TemplateUi::Gold, ClickTipPosition, HintSize);
    click.GetGameObject().SetActive(false);
    screen.clickTip = Handle<GameObject>(click.GetGameObject());
    Text& hold = TemplateUi::Label(root, "HoldTip", "HOLD ANYWHERE ON THE SCREEN", 32, TemplateUi::Gold, HoldTipPosition, HintSize);
    hold.GetGameObject().SetActive(false);
    screen.holdTip = Handle<GameObject>(hold.GetGameObject());
}

void BuildStepPoints(MiniMakeShoeUI& screen, Transform& root)
{
    // Centre to centre the points cover 80 * 4 = 320; half a point at each end makes the row 364
    // wide.
    const float width = StepPointSpacing * (StepPointCount - 1) + StepPointSize;
    Image& row = TemplateUi::Box(root, "StepRoot", Clear, Vector2(0.f, StepPointsY), Vector2(width, StepPointSize));
    screen.m_StepRoot = Handle<GameObject>(row.GetGameObject());
    for (int i = 0; i < StepPointCount; ++i) {
        // Centres the row on its parent: with five points the offsets are -160, -80, 0, 80 and
        // 160.
        const Vector2 at(StepPointSpacing * (static_cast<float>(i) - 0.5f * (StepPointCount - 1)), 0.f);
        Image& slot = TemplateUi::Box(row.GetTransform(), "Slot" + std::to_string(i), TemplateUi::Grey, at, Vector2(StepPointSize));
        // The lit point is 34 wide in a slot of 44, so a grey rim of 5 stays visible round it. It
        // starts hidden, and the slot alone shows a step not yet reached.
        Image& lit = TemplateUi::Box(slot.GetTransform(), "Point" + std::to_string(i), TemplateUi::Gold, Vector2(0.f), Vector2(StepPointSize - 10.f));
        lit.GetGameObject().SetActive(false);
        // Pushed in order from left to right, because SetStepPointUI uses the step point's index
        // as the index into this list.
        screen.m_StepPoints.emplace_back(lit.GetGameObject());
    }
}

void BuildProgress(MiniMakeShoeUI& screen, Transform& root)
{
    // The background is 12 larger than the fill both ways, which leaves a rim of 6 on each side.
    Image& bar = TemplateUi::Box(root, "ProgressBar", BarBackground, BarPosition, BarSize + Vector2(12.f));
    Image& fill = TemplateUi::Box(bar.GetTransform(), "prog", BarFill, Vector2(0.f), BarSize);
    fill.SetType(EImageType::Filled);
    fill.SetFillMethod(EFillMethod::Horizontal);
    fill.SetFillAmount(0.f);
    // The handle goes to the fill, not the bar: SetProgress changes its fill amount, and
    // ShowProgress reaches the background as its parent.
    screen.prog = Handle<Image>(fill);
    bar.GetGameObject().SetActive(false);
}

void BuildMenu(BuildContext& context, MiniMakeShoeUI& screen, Transform& root)
{
    // Made before the menu so that it lies behind the tiles.
    Image& mask = TemplateUi::Box(root, "ScrollMaskBg", BarBackground, MenuPosition, MenuSize);
    mask.GetGameObject().SetActive(false);
    screen.m_ScrollMaskBg = Handle<GameObject>(mask.GetGameObject());

    GameObject& menu = context.CreateUI("Menu", &root);
    TemplateUi::Place(menu, Vector2(0.5f), MenuPosition, MenuSize);
    GameObject& viewport = context.CreateUI("Viewport", &menu.GetTransform());
    // The menu centres the viewport by its left edge; the strip grows rightwards from there.
    const Vector2 middleLeft{0.f, 0.5f};
    viewport.GetRectTransform()->SetSizeDelta(MenuSize);
    viewport.GetRectTransform()->SetPivot(middleLeft);
    GameObject& strip = context.CreateUI("Strip", &viewport.GetTransform());
    strip.GetRectTransform()->SetAnchors(middleLeft, middleLeft);
    strip.GetRectTransform()->SetPivot(middleLeft);
    auto& row = strip.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(TileSpacing);
    // Without forced expansion the tiles keep their own size and spacing instead of being spread
    // over the strip.
    row.SetChildForceExpand(false, false);
    context.Ui().FitToContent(strip, true, false);
    auto& scroll = menu.AddComponent<HorizontalScroll>();
    scroll.scrollRoot = Handle<Transform>(strip.GetTransform());
    scroll.showItemPref = PrefabRegistry::Find(Game::MenuItem::TEMPLATE_PATH);
    // Stays hidden until RefreshMenu has filled it with items and shows it.
    menu.SetActive(false);
    screen.menu = Handle<HorizontalScroll>(scroll);

    Button& confirm = TemplateUi::ColouredButton(root, "btn_confirm", "CONFIRM", TemplateUi::Pink, ConfirmPosition);
    confirm.GetGameObject().SetActive(false);
    screen.btn_confirm = Handle<Button>(confirm);
}

// These widgets are left active here; MiniMakeShoeUI::Start hides them all, and the finale brings
// them back.
void BuildFinalButtons(BuildContext& context, MiniMakeShoeUI& screen, Transform& root)
{
    GameRvButton& useIt = BuildGameRvButton(context, root, "UseItButton", "USE IT", MiniMakeShoeUI::WearPlacement, UseItPosition, WearButtonSize);
    screen.m_useItButton = Handle<GameRvButton>(useIt);
    Button& throwIt = TemplateUi::ColouredButton(root, "ThrowItButton", "NO THANKS", TemplateUi::Grey, ThrowItPosition, WearButtonSize);
    screen.m_throwItButton = Handle<Button>(throwIt);
    Text& hint = TemplateUi::Label(root, "UseButtonTips", "WEAR YOUR NEW SHOES!", 30, TemplateUi::White, Vector2(0.f, -340.f), HintSize);
    screen.m_useButtonTips = Handle<GameObject>(hint.GetGameObject());
    Button& ok = TemplateUi::ColouredButton(root, "OkButton", "OK", TemplateUi::Green, ConfirmPosition);
    screen.m_OkBtn = Handle<Button>(ok);
}
}  // namespace

MiniMakeShoeUI& BuildMiniMakeShoeCanvas(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas("MiniMakeShoeCanvas", CanvasSortingOrder);
    GameObject& root = context.CreateUI("MiniMakeShoeUI", &canvas.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    // The helpers fill this component's handles, and its Start wires the buttons from them, so
    // they all have to be set before Start runs.
    MiniMakeShoeUI& screen = root.AddComponent<MiniMakeShoeUI>();
    Transform& s = root.GetTransform();
    BuildTips(screen, s);
    BuildStepPoints(screen, s);
    BuildProgress(screen, s);
    BuildMenu(context, screen, s);
    BuildFinalButtons(context, screen, s);
    Button& back = TemplateUi::ColouredButton(s, "BackButton", "\u2190", TemplateUi::Purple, BackButtonPosition, Vector2(90.f));
    screen.m_backButton = Handle<GameObject>(back.GetGameObject());
    return screen;
}
