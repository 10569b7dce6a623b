/*
 * Redraws one reward cell from a day index, a day counter and a config row. SetRewardData looks up
 * the parts with Init, then runs ShowReward, ShowMarks and ShowItem in that order. The order
 * matters: for a stage, ShowItem reopens the icon panel that ShowReward closed and, on the current
 * day, switches off marks that ShowMarks has just turned on. The stored current-day flag is what
 * OnTap later passes to the handler.
 */
#include "meta/DailyRewardItemUI.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/HandleWidgets.h"
#include "services/config/Items.h"
#include "services/effects/ScaleIdleEffect.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/items/ItemManager.h"

namespace {
// The three reward panels each look for a child of this same name, so the search has to start at
// the panel and not at the cell.
constexpr const char* FxName = "DailyRewardFx";

Handle<GameObject> Part(const GameObject* under, std::string_view name)
{
    return Handle<GameObject>(GameObjectUtility::FindInChildren(under, name));
}

template <class T>
Handle<T> PartWith(const GameObject* under, std::string_view name)
{
    return Handle<T>(GameObjectUtility::FindComponentInChildren<T>(under, name));
}

bool IsBox(EDailyRewaradType type)
{
    return type == EDailyRewaradType::Surprise_Box_Small || type == EDailyRewaradType::Surprise_Box_Big;
}

// The handle is empty when a panel was not found or carries no pulse effect.
void SetAnimating(const Handle<ScaleIdleEffect>& pulse, bool on)
{
    if (pulse) {
        pulse->SetEnabled(on);
    }
}
}  // namespace

// Without a Button on this same object the cell draws normally but does not react to taps.
void DailyRewardItemUI::Awake()
{
    if (Button* button = GetComponent<Button>()) {
        button->OnClick().AddListener(*this, [this] { OnTap(); });
    }
}

// Panels are looked up before the parts inside them, because the later searches start from the
// panel handles. The strings must match the child names in the cell's template; a renamed child is
// no longer found.
void DailyRewardItemUI::Init()
{
    const GameObject* self = &GetGameObject();
    m_dayBg = Part(self, "Image_Text_Bg");
    m_dayCurrentBg = Part(self, "Image_Text_Bg_Current");
    m_dayText = PartWith<Text>(self, "DayText");
    m_bgClaimed = Part(self, "Image_Bg_Claimed");
    m_bgUnClaimed = Part(self, "Image_Bg_UnClaimed");
    m_currencyReward = Part(self, "CurrencyReward");
    m_boxReward = Part(self, "BoxReward");
    m_currentGo = Part(self, "CurrentImage");
    m_claimed = Part(self, "Claimed");
    m_itemReward = Part(self, "ItemReward");
    m_itemRewardIcon = PartWith<Image>(m_itemReward.Get(), "Image_Icon");
    m_Icon_content = Part(self, "Icon_content");
    // The stage picture is an Image on the panel object itself, not on a child as for other items.
    m_itemRewardIcon_envir = Handle<Image>(m_Icon_content ? m_Icon_content->GetComponent<Image>() : nullptr);
    m_Icon_content_white = Part(self, "bg_white");
    m_Icon_content_gray = Part(self, "bg_gray");
    m_Icon_content_ui = Part(self, "Icon_content_ui");
    m_currencyRewardText = PartWith<Text>(self, "CountText");
    m_boxRewardLight = Part(self, "Image_Light");
    m_currencyRewardAnim = Handle<ScaleIdleEffect>(m_currencyReward ? m_currencyReward->GetComponent<ScaleIdleEffect>() : nullptr);
    m_boxRewardAnim = Handle<ScaleIdleEffect>(m_boxReward ? m_boxReward->GetComponent<ScaleIdleEffect>() : nullptr);
    m_itemRewardAnim = Handle<ScaleIdleEffect>(m_itemReward ? m_itemReward->GetComponent<ScaleIdleEffect>() : nullptr);
    m_currencyRewardFx = Part(m_currencyReward.Get(), FxName);
    m_boxRewardFx = Part(m_boxReward.Get(), FxName);
    m_itemRewardFx = Part(m_itemReward.Get(), FxName);
}

bool DailyRewardItemUI::SetRewardData(int index, int currentDay, int rowCount, const DailyRewardData_Data* row,
                                      const RewardPoolData_Data* poolRow)
{
    Init();
    // Days are numbered from 1, so index 0 reads "Day1". Set before the check below, so an empty
    // cell still names its day.
    HandleWidgets::SetText(m_dayText, Format("Day{0}", index + 1));
    // Also keeps a row count of zero away from the modulo below.
    if (row == nullptr || rowCount <= 0) {
        ShowEmpty();
        return false;
    }
    // The counter runs on across weeks. With 7 rows, day 9 gives position 2: cells 0 and 1 are
    // claimed, cell 2 is current and the rest are to come. On day 7 the position is 0 again and no
    // cell counts as claimed.
    const int position = currentDay % rowCount;
    const bool claimed = index < position;
    const bool current = index == position;
    ShowReward(*row, poolRow, claimed);
    // The light needs all three: the current day, a small box and a pool row to pay from.
    ShowMarks(claimed, current, current && row->reward_type == EDailyRewaradType::Surprise_Box_Small && poolRow != nullptr);
    ShowItem(*row, claimed, current);
    if (m_currencyRewardText) {
        m_currencyRewardText->SetColor(claimed ? Color(1.f, 1.f, 1.f, 1.f) : UpcomingCountColor);
    }
    m_isCurrentDay = current;
    return current;
}

// Past the end of a short week: the day and nothing to claim.
void DailyRewardItemUI::ShowEmpty()
{
    m_isCurrentDay = false;
    for (const Handle<GameObject>& part : {m_currencyReward, m_boxReward, m_itemReward, m_Icon_content, m_Icon_content_ui}) {
        HandleWidgets::SetShown(part, false);
    }
    // Leaves the unclaimed background and the plain day label, with no light, pulse or effect.
    ShowMarks(false, false, false);
}

void DailyRewardItemUI::ShowReward(const DailyRewardData_Data& row, const RewardPoolData_Data* poolRow, bool claimed)
{
    // A box without a pool row pays coins instead, so it shows the replacement count: with count 1
    // and replacement 200 the text is "x200", with a pool row "x1".
    HandleWidgets::SetText(m_currencyRewardText, Format("x{0}", IsBox(row.reward_type) && poolRow == nullptr ? row.replace_reward_count : row.count));
    if (row.reward_type == EDailyRewaradType::Coin_Reward) {
        HandleWidgets::SetShown(m_boxReward, false);
        HandleWidgets::SetShown(m_currencyReward, true);
        HandleWidgets::SetShown(m_itemReward, false);
    } else if (IsBox(row.reward_type)) {
        // A claimed box shows what it paid; one still to come shows what it would pay now.
        const int type = static_cast<int>(row.reward_type);
        // For a claimed box the record is stored under the type's name, and 0 means it paid coins.
        // With no record the default is the type's own number, so any type not numbered 0 counts
        // as having paid an item.
        const bool paysItem = claimed ? Prefs::GetInt(ToString(row.reward_type), type) != 0 : poolRow != nullptr;
        HandleWidgets::SetShown(m_boxReward, paysItem);
        HandleWidgets::SetShown(m_currencyReward, !paysItem);
    } else {
        HandleWidgets::SetShown(m_boxReward, false);
        HandleWidgets::SetShown(m_currencyReward, false);
        HandleWidgets::SetShown(m_itemReward, true);
    }
    // Hidden first, so a cell whose week changed never keeps the icon panel of the row before.
    HandleWidgets::SetShown(m_Icon_content, false);
    HandleWidgets::SetShown(m_Icon_content_ui, false);
}

// The item's icon, and for a stage its own panel, drawn over the state marks.
void DailyRewardItemUI::ShowItem(const DailyRewardData_Data& row, bool claimed, bool current)
{
    // A row whose reward_item matches no item ends here, so the icon and its backgrounds stay as
    // they were.
    const Items_Data* item = ItemManager::Instance()->GetItemDataById(row.reward_item);
    if (item == nullptr) {
        return;
    }
    const bool environment = item->item_type == EItemType::Environment;
    // The path last loaded is remembered, so refreshing the cell with the same item does not load
    // the picture again.
    if (row.reward_type == EDailyRewaradType::Item && item->ui_path != m_spriteName) {
        m_spriteName = item->ui_path;
        // The cell shares ownership of the sprite, which stays alive at least until another one
        // replaces it.
        m_sprite = item->ui_path.empty() ? nullptr : Resources::Load<Sprite>(item->ui_path);
        const Handle<Image>& icon = environment ? m_itemRewardIcon_envir : m_itemRewardIcon;
        if (icon) {
            icon->SetSprite(m_sprite);
            icon->SetEnabled(m_sprite != nullptr);  // a missing picture draws nothing, not a blank square
        }
    }
    if (environment) {
        HandleWidgets::SetShown(m_Icon_content, true);
        // On the current day a stage swaps the normal background and current mark for its own
        // panel, undoing what ShowMarks has set.
        if (current) {
            HandleWidgets::SetShown(m_bgUnClaimed, false);
            HandleWidgets::SetShown(m_currentGo, false);
            HandleWidgets::SetShown(m_Icon_content_ui, true);
        }
    }
    HandleWidgets::SetShown(m_Icon_content_gray, claimed);
    HandleWidgets::SetShown(m_Icon_content_white, !claimed);
}

// The claimed and unclaimed backgrounds are opposites, and so are the two day labels, so exactly
// one of each pair is asked for.
void DailyRewardItemUI::ShowMarks(bool claimed, bool current, bool smallBoxLight)
{
    HandleWidgets::SetShown(m_claimed, claimed);
    HandleWidgets::SetShown(m_bgClaimed, claimed);
    HandleWidgets::SetShown(m_bgUnClaimed, !claimed);
    HandleWidgets::SetShown(m_currentGo, current);
    HandleWidgets::SetShown(m_dayCurrentBg, current);
    HandleWidgets::SetShown(m_dayBg, !current);
    HandleWidgets::SetShown(m_boxRewardLight, smallBoxLight);
    // Set on all three panels, whichever is visible, so this method need not know the reward type
    // and no pulse is left over from an earlier row.
    for (const Handle<ScaleIdleEffect>& pulse : {m_currencyRewardAnim, m_boxRewardAnim, m_itemRewardAnim}) {
        SetAnimating(pulse, current);
    }
    for (const Handle<GameObject>& fx : {m_currencyRewardFx, m_boxRewardFx, m_itemRewardFx}) {
        HandleWidgets::SetShown(fx, current);
    }
}

// Leaves the pulses and the current-day flag alone; the next SetRewardData turns the effects on
// again for the current cell.
void DailyRewardItemUI::HideAllFx()
{
    for (const Handle<GameObject>& fx : {m_currencyRewardFx, m_boxRewardFx, m_itemRewardFx}) {
        HandleWidgets::SetShown(fx, false);
    }
}

void DailyRewardItemUI::OnTap()
{
    // Runs a copy, so the handler may replace or clear the member while it runs. Taps on other
    // days are passed on too, with false, and the handler has to tell them apart.
    if (auto handle = HandleClaimDailyReward) {
        handle(m_isCurrentDay);
    }
}
