/*
 * Builds the reward popup and its icon group, and hands the widgets that RewardUI drives to its
 * handles. The icon group is a template of its own, which BuildRewardUI instantiates by name and
 * then searches for its two images, so the child names in both functions must agree. Siblings
 * created later draw over earlier ones, so the order of the calls decides what covers what.
 */
#include "flow/RewardUITemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/RewardUI.h"
#include "meta/GameRvButton.h"
#include "meta/PopupTemplate.h"
#include "framework/Widget/TemplateUi.h"
#include "meta/UnlockItemView.h"

namespace {
constexpr Vector2 WindowSize{640.f, 820.f};
constexpr Vector2 IconSize{320.f, 320.f};
constexpr Vector2 ButtonSize{320.f, 100.f};
constexpr float IconY = 120.f;
constexpr float WindowTitleGap = 40.f;
constexpr float GlowMargin = 20.f;  // the glow's rim around the icon
constexpr int ProgressFontSize = 44;
// The reward's name under the icon, with its shadow a few pixels down and right.
constexpr Vector2 NamePosition{0.f, -115.f};
constexpr Vector2 NameSize{600.f, 70.f};
constexpr int NameFontSize = 50;
constexpr Vector2 ShadowOffset{3.f, -3.f};
// Use and Get It share the first row; No Thanks is smaller, in the row under it.
constexpr float FirstButtonY = -220.f;
// -220 - 115 gives -335; with heights of 100 and 80 the rows span -270 to -170 and -375 to -295,
// leaving 25 between them.
constexpr float SecondButtonY = FirstButtonY - 115.f;
constexpr Vector2 SmallButtonSize{ButtonSize.x - 40.f, ButtonSize.y - 20.f};
constexpr Color Shadow{0.22f, 0.13f, 0.3f, 0.6f};
constexpr Color GlowColor{1.f, 0.84f, 0.3f, 0.55f};
constexpr Color IconColor{1.f, 0.62f, 0.8f, 1.f};  // seen when the item has no icon of its own
constexpr Color GreyIconColor{0.7f, 0.68f, 0.72f, 1.f};
}  // namespace

GameObject& BuildRewardIconGroup(BuildContext& context)
{
    GameObject& group = context.CreateUI("IconGroup");
    TemplateUi::Place(group, Vector2(0.5f), Vector2(0.f), IconSize);
    // Comes first so that the coloured icon, of the same size and in the same place, covers it.
    TemplateUi::Box(group.GetTransform(), "RewardIconGrey", GreyIconColor, Vector2(0.f), IconSize);
    Image& icon = TemplateUi::Box(group.GetTransform(), "RewardIcon", IconColor, Vector2(0.f), IconSize);
    // A vertical fill lets part of the icon be cut away to show the grey one under it;
    // RewardUI::Refresh sets the fill to 1, the whole icon.
    icon.SetType(EImageType::Filled);
    icon.SetFillMethod(EFillMethod::Vertical);
    return group;
}

GameObject& BuildRewardUI(BuildContext& context)
{
    GameObject& root = PopupTemplate::Root(context, "RewardUI");
    auto& popup = root.AddComponent<RewardUI>();
    popup.m_categories = UnlockItemView::TemplateCategories();
    Transform& w = TemplateUi::PopupWindow(root.GetTransform(), WindowSize, WindowTitleGap, "NEW REWARD");

    // The margin counts on both sides: 320 + 2 * 20 makes a glow of 360 by 360.
    Image& glow = TemplateUi::Box(w, "Light", GlowColor, Vector2(0.f, IconY), IconSize + Vector2(2.f * GlowMargin));
    popup.light = Handle<GameObject>(glow.GetGameObject());
    GameObject* group = context.Instantiate(RewardUI::ICON_GROUP_TEMPLATE, &w);
    // Without the group the icon handles stay empty, which RewardUI checks for before it sets the
    // fill or copies the group.
    if (group != nullptr) {
        group->GetRectTransform()->SetAnchoredPosition(Vector2(0.f, IconY));
        Transform& g = group->GetTransform();
        popup.rewardIcon = Handle<Image>(g.Find("RewardIcon")->GetGameObject().GetComponent<Image>());
        popup.rewardIconGrey = Handle<Image>(g.Find("RewardIconGrey")->GetGameObject().GetComponent<Image>());
    }
    Text& progress = TemplateUi::Label(w, "Progress", "...", ProgressFontSize, TemplateUi::Purple, Vector2(0.f, IconY), IconSize);
    popup.m_progress = Handle<GameObject>(progress.GetGameObject());

    // Created before the name so that it lies behind it, at (3, -118) against the name's (0,
    // -115).
    popup.m_RewardNameShadow = Handle<Text>(
        TemplateUi::Label(w, "RewardNameShadow", "", NameFontSize, Shadow, NamePosition + ShadowOffset, NameSize));
    popup.m_RewardName = Handle<Text>(
        TemplateUi::Label(w, "RewardName", "", NameFontSize, TemplateUi::Ink, NamePosition, NameSize));

    popup.m_useBtn = Handle<Button>(
        TemplateUi::ColouredButton(w, "UseBtn", "USE", TemplateUi::Pink, Vector2(0.f, FirstButtonY), ButtonSize));
    // Takes the same place as the use button, since OpeningSequence shows one or the other, never
    // both.
    popup.m_earnItBtn = Handle<GameRvButton>(
        BuildGameRvButton(context, w, "EarnItBtn", "GET IT", "RewardUI", Vector2(0.f, FirstButtonY), ButtonSize));
    popup.m_noThanksBtn = Handle<Button>(TemplateUi::ColouredButton(w, "NoThanksBtn", "NO THANKS", TemplateUi::Grey,
                                                                    Vector2(0.f, SecondButtonY), SmallButtonSize));
    return root;
}
