/*
 * Builds the object tree of the daily-reward popup in code: the window, seven day cells, the claim
 * buttons and the countdown. BuildDailyRewardUI makes the root with its DailyRewardUI component,
 * fills the window and hands the popup back inactive. The object names are a contract, since
 * DailyRewardUI::Init finds its buttons, time text and countdown by them. Parts that exclude each
 * other share one place in a cell or in the window, so what is visible depends on which of them
 * are switched on. Positions are offsets from the parent's middle, with y growing upwards.
 */
#include "meta/DailyRewardUITemplate.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/DailyRewardItemUI.h"
#include "meta/DailyRewardUI.h"
#include "meta/GameRvButton.h"
#include "framework/Widget/TemplateUi.h"
#include "services/effects/ScaleIdleEffect.h"

#include <string>

namespace {
constexpr Vector2 WindowSize{680.f, 1080.f};
constexpr float WindowY = -30.f;  // low enough that the coin display above stays in view
constexpr Vector2 CloseSize{64.f, 64.f};
// Works out to (290, 490), 50 in from the right and top edges; half the button is 32, so 18 stay
// free on each of those sides.
constexpr Vector2 ClosePosition{WindowSize.x * 0.5f - 50.f, WindowSize.y * 0.5f - 50.f};

constexpr int CellsPerRow = 3;
constexpr Vector2 DayCellSize{190.f, 230.f};
constexpr float CellGap = 15.f;
constexpr float FirstRowY = 320.f;
// As wide as a full row: 190 * 3 + 15 * 2 = 600, which leaves 40 on each side of the window.
constexpr Vector2 WeekEndCellSize{DayCellSize.x * CellsPerRow + CellGap * (CellsPerRow - 1), 190.f};
// A third row of day cells would sit at 320 - 2 * 245 = -170. This cell is 40 shorter, so its
// middle moves up 20 to -150, which keeps its top edge at -55, one gap below the second row's
// bottom at -40.
constexpr float WeekEndCellY = FirstRowY - 2.f * (DayCellSize.y + CellGap) - (WeekEndCellSize.y - DayCellSize.y) * 0.5f;

constexpr Vector2 ButtonSize{320.f, 100.f};
// Overlaps the countdown's place, which works because the free claim is offered when no countdown
// runs.
constexpr float ClaimY = -330.f;
// Lower than the free claim because the countdown is visible with it: that ends at -360 and this
// button's top edge is at -365.
constexpr float VideoY = -415.f;
constexpr Vector2 NoNeedSize{240.f, 56.f};
// The small button's top edge is at -62, 12 below the big one's bottom at -50. Under the video
// button it reaches down to -533, just inside the window's lower edge at -540.
constexpr float NoNeedBelow = -90.f;  // from the middle of the button it belongs to
constexpr int NoThanksFontSize = 28;
// The countdown to the next free reward: a label over the time, both a little wider than a button.
constexpr float CountdownY = -320.f;
constexpr float CountdownWidth = ButtonSize.x + 120.f;
constexpr Vector2 CountdownSize{CountdownWidth, 80.f};
// The label covers 2 to 38 and the time below it -42 to 2, so the two meet without overlapping.
constexpr Vector2 CountdownLabelPosition{0.f, 20.f};
constexpr Vector2 CountdownLabelSize{CountdownWidth, 36.f};
constexpr int CountdownLabelFontSize = 26;
constexpr Vector2 CountdownTimePosition{0.f, -20.f};
constexpr Vector2 CountdownTimeSize{ButtonSize.x, 44.f};
constexpr int CountdownTimeFontSize = 36;

constexpr Color Frame{1.f, 0.8f, 0.2f, 1.f};
constexpr Color Unclaimed{1.f, 0.97f, 0.99f, 1.f};
constexpr Color ClaimedBg{0.55f, 0.48f, 0.62f, 1.f};
constexpr Color Ribbon{0.62f, 0.42f, 0.86f, 1.f};
constexpr Color CurrentRibbon{1.f, 0.45f, 0.7f, 1.f};
// Mostly transparent, so a claimed reward can still be made out beneath it.
constexpr Color ClaimedCover{0.22f, 0.13f, 0.3f, 0.35f};
constexpr Color GreyCover{0.5f, 0.5f, 0.55f, 0.45f};
constexpr Color WhiteSheen{1.f, 1.f, 1.f, 0.12f};
constexpr Color Clear{1.f, 1.f, 1.f, 0.f};

// Where the parts of a cell sit, from its middle.
struct CellLayout {
    Vector2 size;
    float iconSide;
    Vector2 iconPosition;
    Vector2 countPosition;
    int countFontSize;
};
// From top to bottom in a day cell: ribbon 69 to 109, icon -50 to 60, count -107 to -57. Changing
// one size means checking the others.
constexpr CellLayout DayCell{DayCellSize, 110.f, Vector2(0.f, 5.f), Vector2(0.f, -82.f), 34};
// The wide cell is lower, so the count is centred to the right of the icon at the same height
// instead of under it.
constexpr CellLayout WeekEndCell{WeekEndCellSize, 130.f, Vector2(-60.f, -12.f), Vector2(120.f, -12.f), 44};
constexpr Vector2 RibbonSize{170.f, 40.f};
constexpr float RibbonInset = 6.f;  // from the top of the cell
constexpr int DayFontSize = 28;
constexpr int StageLabelFontSize = 22;
constexpr float StageLabelLift = 12.f;  // above the bottom of the stage picture
constexpr float CountInset = 10.f;     // each side of the count
constexpr float CountHeight = 50.f;
// Both backdrops extend past the picture: for an icon of 110 the glow is 176 across and the rays
// are 198.
constexpr float GlowScale = 1.6f;  // of the icon
constexpr float RaysScale = 1.8f;
constexpr float FrameMargin = 8.f;
constexpr Vector2 CheckSize{72.f, 72.f};

const std::string ArtFolder = "UI/DailyReward/";

Image& Picture(Transform& parent, const std::string& name, const std::string& art, Vector2 position, float side)
{
    Image& image = UiFactory().Image(parent, name, Resources::Load<Sprite>(ArtFolder + art), Vector2(side));
    image.GetRectTransform()->SetAnchoredPosition(position);
    image.SetPreserveAspect(true);
    // Pictures let taps through, so they reach the cell's own image and button.
    image.SetRaycastTarget(false);
    return image;
}

// A reward group: its glow, what it shows, and its pulse while the cell is current.
GameObject& RewardGroup(Transform& cell, const std::string& name, const CellLayout& layout)
{
    GameObject& group = GameObject::CreateUI(name, &cell);
    TemplateUi::Place(group, Vector2(0.5f), layout.iconPosition, Vector2(layout.iconSide));
    // Made before the caller adds its own pictures, so the glow lies behind them.
    Picture(group.GetTransform(), "DailyRewardFx", "glow", Vector2(0.f), layout.iconSide * GlowScale);
    auto& pulse = group.AddComponent<ScaleIdleEffect>();
    pulse.loop = true;
    pulse.turnTime = 0.6f;
    pulse.MaxscaleRate = 1.08f;
    // Added switched off, so a newly built cell stands still.
    pulse.SetEnabled(false);
    return group;
}

// The index counts from 0 while the object name and the day text count from 1.
void BuildCell(Transform& window, int index, Vector2 position, const CellLayout& layout)
{
    GameObject& cell = GameObject::CreateUI("Day" + std::to_string(index + 1), &window);
    TemplateUi::Place(cell, Vector2(0.5f), position, layout.size);
    cell.AddComponent<Image>().SetColor(Clear);  // the cell takes the taps; its parts draw
    cell.AddComponent<Button>();
    Transform& c = cell.GetTransform();

    // Made first and 8 larger on each side, so just a border shows around the backgrounds laid
    // over it; 8 fits in the gap of 15 to the next cell.
    TemplateUi::Box(c, "CurrentImage", Frame, Vector2(0.f), layout.size + Vector2(2.f * FrameMargin));
    TemplateUi::Box(c, "Image_Bg_UnClaimed", Unclaimed, Vector2(0.f), layout.size);
    TemplateUi::Box(c, "Image_Bg_Claimed", ClaimedBg, Vector2(0.f), layout.size);
    // Gives y = 115 - 20 - 6 = 89 in a day cell and 95 - 20 - 6 = 69 in the week's last one.
    const Vector2 ribbonAt(0.f, layout.size.y * 0.5f - RibbonSize.y * 0.5f - RibbonInset);
    TemplateUi::Box(c, "Image_Text_Bg", Ribbon, ribbonAt, RibbonSize);
    TemplateUi::Box(c, "Image_Text_Bg_Current", CurrentRibbon, ribbonAt, RibbonSize);
    TemplateUi::Label(c, "DayText", "Day" + std::to_string(index + 1), DayFontSize, TemplateUi::White, ribbonAt, RibbonSize);

    GameObject& coins = RewardGroup(c, "CurrencyReward", layout);
    Picture(coins.GetTransform(), "Image_Coins", "coins", Vector2(0.f), layout.iconSide);
    GameObject& box = RewardGroup(c, "BoxReward", layout);
    Picture(box.GetTransform(), "Image_Light", "rays", Vector2(0.f), layout.iconSide * RaysScale);
    // Index 6, the seventh day, gets the big gift picture whatever kind of box the row names.
    Picture(box.GetTransform(), "Image_Box", index + 1 == DailyRewardUI::DaysPerWeek ? "gift_big" : "gift", Vector2(0.f),
            layout.iconSide);
    GameObject& item = RewardGroup(c, "ItemReward", layout);
    // Has no sprite at build time, because which item the cell offers depends on the row.
    Image& icon = UiFactory().Image(item.GetTransform(), "Image_Icon", nullptr, Vector2(layout.iconSide));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // The refresh shows the group the row pays with.
    for (GameObject* group : {&coins, &box, &item}) {
        // The three groups lie on the same spot, so leaving them on would draw them over each
        // other.
        group->SetActive(false);
    }

    // A stage's own picture panel, dimmed once claimed.
    Image& stage = TemplateUi::Box(c, "Icon_content", TemplateUi::White, layout.iconPosition, Vector2(layout.iconSide));
    stage.SetPreserveAspect(true);
    TemplateUi::Box(stage.GetTransform(), "bg_white", WhiteSheen, Vector2(0.f), Vector2(layout.iconSide));
    TemplateUi::Box(stage.GetTransform(), "bg_gray", GreyCover, Vector2(0.f), Vector2(layout.iconSide));
    // Placed 12 above the picture's lower edge: in a day cell 5 - (55 - 12) = -38.
    Text& stageLabel = TemplateUi::Label(c, "Icon_content_ui", "NEW STAGE", StageLabelFontSize, TemplateUi::Purple,
                                         layout.iconPosition - Vector2(0.f, layout.iconSide * 0.5f - StageLabelLift), RibbonSize);
    stage.GetGameObject().SetActive(false);
    // The label is a sibling of the stage picture, not its child, so hiding the picture does not
    // hide it and each is switched by itself.
    stageLabel.GetGameObject().SetActive(false);

    GameObject& claimed = GameObject::CreateUI("Claimed", &c);
    UiFactory::Stretch(*claimed.GetRectTransform());
    TemplateUi::Box(claimed.GetTransform(), "Cover", ClaimedCover, Vector2(0.f), layout.size);
    Picture(claimed.GetTransform(), "Check", "claimed", layout.iconPosition, CheckSize.x);
    // Made after the claimed cover, so the count is drawn over it and keeps its full colour.
    TemplateUi::Label(c, "CountText", "", layout.countFontSize, DailyRewardItemUI::UpcomingCountColor, layout.countPosition,
                      Vector2(layout.size.x - 2.f * CountInset, CountHeight));
    // Added once the cell's parts all exist.
    cell.AddComponent<DailyRewardItemUI>();
}

void BuildCells(Transform& window)
{
    const float step = DayCellSize.x + CellGap;
    // Runs over indexes 0 to 5; the seventh cell has its own layout and follows the loop.
    for (int i = 0; i + 1 < DailyRewardUI::DaysPerWeek; ++i) {
        const int column = i % CellsPerRow;
        const int row = i / CellsPerRow;
        // Columns 0, 1 and 2 become x = -205, 0 and 205. Index 4 is column 1 of row 1, which gives
        // (0, 75).
        const Vector2 at(step * static_cast<float>(column - 1), FirstRowY - static_cast<float>(row) * (DayCellSize.y + CellGap));
        BuildCell(window, i, at, DayCell);
    }
    // Built last, so the cells stand in the window in day order, the order in which rows are
    // matched to them.
    BuildCell(window, DailyRewardUI::DaysPerWeek - 1, Vector2(0.f, WeekEndCellY), WeekEndCell);
}

void BuildButtons(BuildContext& context, Transform& window)
{
    Button& claim = TemplateUi::ColouredButton(window, "ClaimButton", "CLAIM", TemplateUi::Pink, Vector2(0.f, ClaimY), ButtonSize);
    // A child of the claim button, so it is hidden together with it and its position counts from
    // that button's middle.
    TemplateUi::ColouredButton(claim.GetTransform(), "NoNeedButton", "CLOSE", TemplateUi::Grey, Vector2(0.f, NoNeedBelow), NoNeedSize);
    GameRvButton& video = BuildGameRvButton(context, window, "ClaimRVButton_DONTAPPLY", "CLAIM NOW", DailyRewardUI::RV_PLACEMENT,
                                            Vector2(0.f, VideoY), ButtonSize);
    // Bears the same name as the free claim's small button; the parent is what tells them apart in
    // a search.
    Button& noThanks = TemplateUi::ColouredButton(video.GetTransform(), "NoNeedButton", "NO THANKS", TemplateUi::Grey,
                                                  Vector2(0.f, NoNeedBelow), NoNeedSize);
    noThanks.GetGameObject().GetComponentInChildren<Text>(true)->SetFontSize(NoThanksFontSize);
    TemplateUi::ColouredButton(window, "BackButton", "\u2715", TemplateUi::Grey, ClosePosition, CloseSize);

    // Init looks for this object as Discount, and TickTime shows it just while the player has to
    // wait.
    GameObject& countdown = GameObject::CreateUI("Discount", &window);
    TemplateUi::Place(countdown, Vector2(0.5f), Vector2(0.f, CountdownY), CountdownSize);
    TemplateUi::Label(countdown.GetTransform(), "Label", "NEXT FREE REWARD IN", CountdownLabelFontSize, TemplateUi::Ink,
                      CountdownLabelPosition, CountdownLabelSize);
    // Empty until TickTime writes the remaining time.
    TemplateUi::Label(countdown.GetTransform(), "Text_Time", "", CountdownTimeFontSize, TemplateUi::Purple, CountdownTimePosition,
                      CountdownTimeSize);
}
}  // namespace

DailyRewardUI& BuildDailyRewardUI(BuildContext& context, Transform& parent)
{
    GameObject& root = context.CreateUI("DailyRewardUI", &parent);
    UiFactory::Stretch(*root.GetRectTransform());
    auto& popup = root.AddComponent<DailyRewardUI>();
    Transform& window = TemplateUi::PopupWindow(root.GetTransform(), WindowSize, WindowY, "DAILY REWARD");
    BuildCells(window);
    BuildButtons(context, window);
    // Left inactive, so the popup stays closed until CheckShowDailyRewardPop activates it, and
    // that activation is what runs OnEnable.
    root.SetActive(false);
    return popup;
}
