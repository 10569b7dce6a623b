/*
 * Assembles the show's dance screen: a canvas under the dance root, the parts shared with the
 * other dance screen builder, and two buttons for a failed dance. The buttons get no handlers
 * here; BigShowDanceState finds the screen under the root and passes them in through
 * InitFailbutton.
 */
#include "minigames/bigshow/BigShowDanceCanvas.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "minigames/bigshow/BigShowDanceDownButtonEffect.h"
#include "minigames/bigshow/BigShowDanceUI.h"
#include "minigames/dance/DanceScreenBuilder.h"

namespace {
// Under the main menu, as level scenes are.
constexpr int CanvasSortingOrder = -10;
// The fail panel takes the tap area's place below her feet, the offer to dance again on top.
constexpr Vector2 ReJumpPosition{0.f, -420.f};
constexpr Vector2 ReJumpSize{360.f, 110.f};
constexpr Vector2 NoThanksPosition{0.f, -555.f};
constexpr Vector2 NoThanksSize{260.f, 80.f};
}  // namespace

BigShowDanceUI& BuildBigShowDanceCanvas(BuildContext& context, Transform& danceRoot)
{
    Canvas& canvas = context.Ui().Canvas("BigShowDanceCanvas", CanvasSortingOrder, &danceRoot);
    GameObject& root = context.CreateUI("BigShowDanceUI", &canvas.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    BigShowDanceUI& screen = root.AddComponent<BigShowDanceUI>();
    Transform& s = root.GetTransform();
    // The shared builder leaves the choice of tap effect to this callback, which puts the show's
    // logging subclass on the object.
    const DanceScreenParts parts = BuildDanceScreenParts(
        context, screen, s, [](GameObject& effect) -> MiniDanceDownButtonEffect& { return effect.AddComponent<BigShowDanceDownButtonEffect>(); });
    // The parts carry the effect as its base type, so it is cast back; any other type would leave
    // the handle empty.
    screen.m_downButtonEffect = Handle<BigShowDanceDownButtonEffect>(dynamic_cast<BigShowDanceDownButtonEffect*>(parts.effect));

    // Created after the shared parts, the buttons are later siblings and so are drawn over them.
    Button& reJump = TemplateUi::ColouredButton(s, "RvReJump", "RE-JUMP", TemplateUi::Pink, ReJumpPosition, ReJumpSize);
    screen.m_RvReJump = Handle<Button>(reJump);
    Button& noThanks = TemplateUi::ColouredButton(s, "NoThanks", "NO THANKS", TemplateUi::Grey, NoThanksPosition, NoThanksSize);
    screen.m_noThanks = Handle<Button>(noThanks);
    // Both stay hidden until the dance is lost, when BigShowDanceState calls for the fail panel.
    reJump.GetGameObject().SetActive(false);
    noThanks.GetGameObject().SetActive(false);
    return screen;
}
