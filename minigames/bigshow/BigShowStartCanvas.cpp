/*
 * Lays out the start screen in code: a canvas under the stage root, a stretched screen object,
 * then the title and button as its children. The button's handle goes to BigShowStartUI, which
 * attaches the tap handler.
 */
#include "minigames/bigshow/BigShowStartCanvas.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "minigames/bigshow/BigShowStartUI.h"
#include "services/sound/AudioButton.h"

namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;
// Below her feet, clear of the menu's top bar; the title sits above the button.
constexpr Vector2 StartButtonPosition{0.f, -470.f};
constexpr Vector2 StartButtonSize{360.f, 112.f};
// Counted from the rects' centres, the title ends at -360 - 40 = -400 and the button begins at
// -470 + 56 = -414, which leaves a gap of 14.
constexpr Vector2 TitlePosition{0.f, -360.f};
constexpr Vector2 TitleSize{640.f, 80.f};
constexpr int TitleFontSize = 52;
}  // namespace

void BuildBigShowStartCanvas(BuildContext& context, Transform& root, const char* title)
{
    Canvas& canvas = context.Ui().Canvas("BigShowStartCanvas", CanvasSortingOrder, &root);
    GameObject& screenObject = context.CreateUI("BigShowStartUI", &canvas.GetTransform());
    UiFactory::Stretch(*screenObject.GetRectTransform());
    BigShowStartUI& screen = screenObject.AddComponent<BigShowStartUI>();
    Transform& s = screenObject.GetTransform();
    TemplateUi::Label(s, "Title", title, TitleFontSize, TemplateUi::Gold, TitlePosition, TitleSize);
    Button& start = TemplateUi::ColouredButton(s, "StartButton", "START THE SHOW", TemplateUi::Pink, StartButtonPosition, StartButtonSize);
    start.GetGameObject().AddComponent<AudioButton>();
    // BigShowStartUI::Start adds its listener through this handle; left empty, a tap would not
    // start the show.
    screen.m_startButton = Handle<Button>(start);
}
