/*
 * Builds the unlock popup's window and hands its widgets to the UnlockUI component as handles.
 * BuildUnlockUI adds the component first, because the helpers for icon, progress and buttons write
 * their handles into it. Item name, percentage and pictures stay empty here; UnlockUI fills them
 * when it is shown. Within the window, creation order decides what lies on top, so the order of
 * calls in the helpers matters.
 */
#include "meta/UnlockUITemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/GameRvButton.h"
#include "meta/PopupTemplate.h"
#include "framework/Widget/TemplateUi.h"
#include "meta/UnlockItemView.h"
#include "meta/UnlockUI.h"

namespace {
constexpr Vector2 WindowSize{640.f, 860.f};
constexpr Vector2 IconSize{300.f, 300.f};
constexpr float GlowMargin = 20.f;  // the glow's rim around the icon
constexpr float IconY = 115.f;
// The item's name sits just above the glow, clear of the icon's frame.
constexpr float ItemNameY = IconY + IconSize.y * 0.5f + GlowMargin + 40.f;
constexpr Vector2 BarSize{520.f, 56.f};
constexpr Vector2 ButtonSize{300.f, 100.f};
constexpr float FirstButtonY = -250.f;
// -250 - 115 = -365. The upper button ends at -300 and the 80-high lower one begins at -325, which
// leaves 25 between them.
constexpr float SecondButtonY = FirstButtonY - 115.f;
constexpr Vector2 SmallButtonSize{ButtonSize.x - 40.f, ButtonSize.y - 20.f};
constexpr float WindowTitleGap = 40.f;
constexpr Vector2 ItemNameSize{600.f, 70.f};
constexpr int ItemNameFontSize = 50;
constexpr Vector2 ShadowOffset{3.f, -3.f};
// The bar under the icon, with room above and below it for its count.
constexpr Vector2 ProgressPosition{0.f, -110.f};
// 56 + 60 = 116 high. Centred at -110 the group spans -52 to -168, above the first button's top
// edge at -200.
constexpr Vector2 ProgressSize{BarSize.x, BarSize.y + 60.f};
constexpr int ProgressFontSize = 40;
constexpr Color Shadow{0.22f, 0.13f, 0.3f, 0.6f};
// The icons show in their own colours: the cover is the item's silhouette, the icon the item.
constexpr Color Cover{1.f, 1.f, 1.f, 0.95f};
constexpr Color GlowColor{1.f, 0.84f, 0.3f, 0.55f};
constexpr Color IconColor{1.f, 1.f, 1.f, 1.f};

Text& ShadowedLabel(Transform& parent, const std::string& name, int fontSize, const Color& color, Vector2 position,
                    Vector2 size, Handle<Text>& shadow)
{
    // The shadow is created first so that it lies behind the text, 3 to the right and 3 down. It
    // is a separate label, so whoever changes the text must set both; its handle goes out through
    // the last parameter.
    shadow = Handle<Text>(TemplateUi::Label(parent, name + "_shadow", "", fontSize, Shadow, position + ShadowOffset, size));
    return TemplateUi::Label(parent, name, "", fontSize, color, position, size);
}

void BuildIcon(UnlockUI& popup, Transform& window)
{
    // Glow, icon and cover share one centre and are stacked in this order. The glow is 300 + 2 *
    // 20 = 340 wide, so a rim of 20 shows around the icon.
    Image& glow = TemplateUi::Box(window, "Light", GlowColor, Vector2(0.f, IconY), IconSize + Vector2(2.f * GlowMargin));
    popup.light = Handle<GameObject>(glow.GetGameObject());
    popup.rewardIconGrey = Handle<Image>(TemplateUi::Box(window, "RewardIconGrey", IconColor, Vector2(0.f, IconY), IconSize));
    Image& cover = TemplateUi::Box(window, "RewardIcon", Cover, Vector2(0.f, IconY), IconSize);
    // The Filled type is what lets the fill amount set by UnlockUI::ShowProgress cut the picture;
    // the bar below needs it for the same reason.
    cover.SetType(EImageType::Filled);
    cover.SetFillMethod(EFillMethod::Vertical);
    cover.SetFillOrigin(1);  // the cover lifts from the bottom as the bar fills
    popup.rewardIcon = Handle<Image>(cover);
}

void BuildProgress(UnlockUI& popup, Transform& window)
{
    // The bar and its texts share this parent, so showing or hiding m_progress covers them all.
    GameObject& group = GameObject::CreateUI("Progress", &window);
    TemplateUi::Place(group, Vector2(0.5f), ProgressPosition, ProgressSize);
    popup.m_progress = Handle<GameObject>(group);
    Transform& g = group.GetTransform();
    TemplateUi::Box(g, "BarBg", TemplateUi::Grey, Vector2(0.f), BarSize);
    // Has the same size and place as the gray bar made before it, so the unfilled part shows gray.
    Image& bar = TemplateUi::Box(g, "Prog", TemplateUi::Pink, Vector2(0.f), BarSize);
    bar.SetType(EImageType::Filled);
    bar.SetFillMethod(EFillMethod::Horizontal);
    popup.prog = Handle<Image>(bar);
    popup.progText = Handle<Text>(ShadowedLabel(g, "ProgText", ProgressFontSize, TemplateUi::White, Vector2(0.f), BarSize, popup.progText_shadow));
}

void BuildButtons(BuildContext& context, UnlockUI& popup, Transform& window)
{
    // Four buttons share two places: CLAIM and PUT ON the upper, NO THANKS and LATER the lower.
    // They overlap until UnlockUI::Init hides them all, after which ShowAnim reveals one pair.
    // Their handlers are connected in Init too, not here.
    popup.m_earnButton = Handle<GameRvButton>(BuildGameRvButton(context, window, "EarnButton", "CLAIM", "UnlockUI",
                                                                Vector2(0.f, FirstButtonY), ButtonSize));
    popup.m_noThanksButton = Handle<Button>(TemplateUi::ColouredButton(window, "NoThanksButton", "NO THANKS", TemplateUi::Grey,
                                                                       Vector2(0.f, SecondButtonY), SmallButtonSize));
    popup.m_putOnButton = Handle<Button>(TemplateUi::ColouredButton(window, "PutOnButton", "PUT ON", TemplateUi::Pink,
                                                                    Vector2(0.f, FirstButtonY), ButtonSize));
    popup.m_laterButton = Handle<Button>(TemplateUi::ColouredButton(window, "LaterButton", "LATER", TemplateUi::Purple,
                                                                    Vector2(0.f, SecondButtonY), SmallButtonSize));
}
}  // namespace

GameObject& BuildUnlockUI(BuildContext& context)
{
    GameObject& root = PopupTemplate::Root(context, "UnlockUI");
    auto& popup = root.AddComponent<UnlockUI>();
    // The category names travel with the popup, and Refresh passes them on when it looks up the
    // item's name.
    popup.m_categories = UnlockItemView::TemplateCategories();
    Transform& w = TemplateUi::PopupWindow(root.GetTransform(), WindowSize, WindowTitleGap, "NEW ITEM");
    popup.m_textItem = Handle<Text>(ShadowedLabel(w, "TextItem", ItemNameFontSize, TemplateUi::Ink, Vector2(0.f, ItemNameY),
                                                  ItemNameSize, popup.m_textItemShadow));
    BuildIcon(popup, w);
    BuildProgress(popup, w);
    BuildButtons(context, popup, w);
    return root;
}
