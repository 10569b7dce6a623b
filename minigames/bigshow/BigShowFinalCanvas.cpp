/*
 * Builds the finale's screen in code: a canvas under the given root, a stretched object carrying
 * the screen component, a skip button and the gift box panel. The helpers create the widgets and
 * store handles to them in the screen and gift box components, which find their parts only through
 * those handles. Nothing here reacts to taps; the finale state wires the skip button and the gift
 * box wires its own two. Skip button, panel and panel buttons all start hidden, and the code that
 * runs the finale shows each when its turn comes.
 */
#include "minigames/bigshow/BigShowFinalCanvas.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "meta/UnlockItemView.h"
#include "minigames/bigshow/BigShowFinalUI.h"
#include "minigames/bigshow/BigShowGiftBoxUI.h"

namespace {
constexpr int CanvasSortingOrder = -10;
// Top left: the coin display takes the top right once the gift box opens.
constexpr Vector2 SkipButtonPosition{-280.f, 580.f};
constexpr Vector2 SkipButtonSize{130.f, 80.f};

// The gift box: the box in the middle, the reward rising above it with its name below, the
// buttons at the bottom of the screen.
constexpr Vector2 BoxPosition{0.f, -120.f};
// Also sets the size of the reward icon, which is 0.7 of it: 360 gives an icon of 252.
constexpr float BoxSize = 360.f;
constexpr Vector2 RaysPosition{0.f, 170.f};
constexpr float RaysSize = 620.f;
constexpr Vector2 IconPosition{0.f, 170.f};
constexpr Vector2 NamePosition{0.f, 390.f};
constexpr Vector2 NameSize{640.f, 90.f};
constexpr int NameFontSize = 52;
// Right and down, since y grows upwards here: the name at (0, 390) gets its shadow at (3, 386).
constexpr Vector2 ShadowOffset{3.f, -4.f};
// The coin and its amount sit 70 units either side of the middle, at the height of the reward
// icon. They can share that place because the reward page is cleared before the coin page fades
// in.
constexpr Vector2 CoinIconPosition{-70.f, 170.f};
constexpr float CoinIconSize = 130.f;
constexpr Vector2 CoinAmountPosition{70.f, 170.f};
constexpr Vector2 CoinAmountSize{200.f, 110.f};
constexpr int CoinFontSize = 80;
// Shared by the open and next buttons. The gift box hides the open button on its tap, before it
// first shows the next button, so the two do not cover each other.
constexpr Vector2 ButtonPosition{0.f, -470.f};
constexpr Vector2 ButtonSize{320.f, 110.f};

// Dark enough that the stage behind does not compete with the reward.
constexpr Color BackdropColor{0.08f, 0.04f, 0.12f, 0.86f};

const char* const BoxSprite = "UI/DailyReward/gift_big";
const char* const RaysSprite = "UI/DailyReward/rays";
const char* const CoinSprite = "UI/DailyReward/coins";
const char* const BoxController = "animators/bigshow/giftbox";

// Makes a square image, the one size serving as both width and height. Raycasts are off so that
// decoration does not take taps meant for the buttons. The reference returned lets the caller tint
// the image or add components to it.
Image& Sprited(BuildContext& context, Transform& parent, std::string name, const char* sprite, Vector2 position, float size)
{
    Image& image = context.Ui().Image(parent, std::move(name), Resources::Load<Sprite>(sprite), Vector2(size));
    image.GetRectTransform()->SetAnchoredPosition(position);
    image.SetRaycastTarget(false);
    return image;
}

// Both labels start empty; the gift box writes the same name into them for each reward. The shadow
// is made before the name so that the name lies over it.
void BuildRewardPage(BuildContext& context, BigShowGiftBoxUI& box, Transform& panel)
{
    GameObject& icon = context.CreateUI("Icon", &panel);
    TemplateUi::Place(icon, Vector2(0.5f), IconPosition, Vector2(BoxSize * 0.7f));
    Image& iconImage = icon.AddComponent<Image>();
    iconImage.SetRaycastTarget(false);
    box.m_icon = Handle<Image>(iconImage);
    box.m_itemNameShadow = Handle<Text>(
        TemplateUi::Label(panel, "ItemNameShadow", "", NameFontSize, TemplateUi::Ink, NamePosition + ShadowOffset, NameSize));
    box.m_itemName = Handle<Text>(TemplateUi::Label(panel, "ItemName", "", NameFontSize, TemplateUi::Gold, NamePosition, NameSize));
    // The gift box passes these categories along whenever it looks up an item's display name.
    box.m_categories = UnlockItemView::TemplateCategories();
}

// The page's widgets sit under one CanvasGroup, so the gift box can hide or fade the coin and the
// amount together through a single alpha.
void BuildCoinPage(BuildContext& context, BigShowGiftBoxUI& box, Transform& panel)
{
    GameObject& page = context.CreateUI("CoinPage", &panel);
    UiFactory::Stretch(*page.GetRectTransform());
    box.m_group = Handle<CanvasGroup>(page.AddComponent<CanvasGroup>());
    Image& coin = Sprited(context, page.GetTransform(), "CurrencyIcon", CoinSprite, CoinIconPosition, CoinIconSize);
    box.m_currencyIcon = Handle<Image>(coin);
    box.m_currency = Handle<Text>(
        TemplateUi::Label(page.GetTransform(), "Currency", "", CoinFontSize, TemplateUi::White, CoinAmountPosition, CoinAmountSize));
}

BigShowGiftBoxUI& BuildGiftBox(BuildContext& context, Transform& root)
{
    Image& backdrop = TemplateUi::Backdrop(root, "GiftBox", BackdropColor);
    GameObject& panel = backdrop.GetGameObject();
    panel.SetActive(false);  // the finale opens it; opening it starts its pages
    // Added while the panel is inactive, so that OnEnable does not start the page routine before
    // the handles below are filled in.
    BigShowGiftBoxUI& box = panel.AddComponent<BigShowGiftBoxUI>();
    Transform& p = panel.GetTransform();
    Sprited(context, p, "Rays", RaysSprite, RaysPosition, RaysSize).SetColor(Color{1.f, 0.9f, 0.6f, 0.5f});
    Image& boxImage = Sprited(context, p, "Box", BoxSprite, BoxPosition, BoxSize);
    Animator& animator = boxImage.GetGameObject().AddComponent<Animator>();
    animator.SetController(Resources::Load<AnimatorController>(BoxController));
    box.m_boxAnimator = Handle<Animator>(animator);
    BuildRewardPage(context, box, p);
    BuildCoinPage(context, box, p);
    box.m_openButton = Handle<Button>(TemplateUi::ColouredButton(p, "OpenButton", "OPEN", TemplateUi::Pink, ButtonPosition, ButtonSize));
    box.m_nextButton = Handle<Button>(TemplateUi::ColouredButton(p, "NextButton", "NEXT", TemplateUi::Purple, ButtonPosition, ButtonSize));
    // Hidden until OpenBox shows them: the open button after its opening wait, the next button
    // once a page is up.
    box.m_openButton->GetGameObject().SetActive(false);
    box.m_nextButton->GetGameObject().SetActive(false);
    return box;
}
}  // namespace

// Everything hangs below finalRoot, because the finale state finds the screen by searching the
// children of the Final root.
BigShowFinalUI& BuildBigShowFinalCanvas(BuildContext& context, Transform& finalRoot)
{
    Canvas& canvas = context.Ui().Canvas("BigShowFinalCanvas", CanvasSortingOrder, &finalRoot);
    GameObject& root = context.CreateUI("BigShowFinalUI", &canvas.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    BigShowFinalUI& screen = root.AddComponent<BigShowFinalUI>();
    Transform& s = root.GetTransform();
    Button& skip = TemplateUi::ColouredButton(s, "SkipButton", "SKIP", TemplateUi::Grey, SkipButtonPosition, SkipButtonSize);
    skip.GetGameObject().SetActive(false);
    screen.m_skipButton = Handle<Button>(skip);
    screen.m_giftBoxUI = Handle<BigShowGiftBoxUI>(BuildGiftBox(context, s));
    return screen;
}
