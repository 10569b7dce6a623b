/*
 * Runs the wardrobe screen from opening to close. Each tab remembers a selected item id, and the
 * buttons, the cell marks and the claim all read the one of the current tab through ModelId. A tap
 * records the id, then plays a video, buys the item or puts it on, depending on the item's state.
 * Buying and a watched video both unlock first and then go through OnClaim, which notes whether
 * the choice changed. OnClose raises the event for a changed choice, while OnEnable and OnDisable
 * borrow and give back the quality level, the back action and the coin display.
 */
#include "meta/ChangeModelUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/TabUI.h"
#include "flow/TextTip.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/CurrencyUI.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/ModelItem.h"
#include "meta/ScrollItemGroup.h"
#include "meta/WardrobeGridOrder.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"
#include "services/scrolllist/LoopScrollView.h"

namespace {
constexpr float HiddenButtonScale = 0.01f;


// The page of a tab's content: the scroll view two levels above it.
Transform* PageOf(const Transform& content)
{
    Transform* viewport = content.GetParent();
    return viewport != nullptr ? viewport->GetParent() : nullptr;
}

// A button that is not set is skipped, so the screen also works without it.
void Bind(const Handle<Button>& button, const Object& owner, std::function<void()> action)
{
    if (button) {
        button->OnClick().AddListener(owner, std::move(action));
    }
}
}  // namespace

void ChangeModelUI::OnEnable()
{
    if (GameManager* game = GameManager::Instance()) {
        game->SetQuality(GameManager::LowQualityLevel);
        game->EnQueueBackAction(*this, [this] { OnClose(); });
    }
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        // The display's state is recorded before it is locked and shown, so OnDisable can bring
        // back what was there before.
        coins->RecorderShowState();
        coins->SetLockState(true);
        coins->Show();
    }
    // Forgets selections from an earlier opening; OnRefresh then takes each tab's worn item from
    // the player data again.
    m_selectItemIDMap.clear();
    if (m_unlockButton && m_unlockButton->GetGameObject().IsActiveSelf()) {
        m_unlockButton->GetGameObject().SetActive(false);
        m_unlockButton->GetGameObject().SetActive(true);
    }
    OnRefresh(m_currentItemType);
}

void ChangeModelUI::Start()
{
    if (tab) {
        // Set before the tap on the next line, so that the tap already finds the callback.
        tab->callback = [this](EItemType type) { OnRefresh(type); };
        tab->OnTap(EItemType::Cloth);
    }
    if (m_unlockButton) {
        m_unlockButton->OnRewardAdsSuccess = [this] { OnRewardAdsSuccess(); };
        m_unlockButton->OnRewardAdsFailed = [this] { OnRewardAdsFailed(); };
        m_unlockButton->OnRvStateChangeAction = [this](bool ready) { OnRvStateChangeAction(ready); };
        HandleWidgets::SetShown(m_unlockButton, false);
    }
    // All three only close: an owned item was already put on when it was tapped, so there is
    // nothing left to confirm.
    Bind(btn_exit, *this, [this] { OnClose(); });
    Bind(btn_bg, *this, [this] { OnClose(); });
    Bind(btn_claim, *this, [this] { OnClose(); });
    Bind(btn_buy, *this, [this] { OnBuy(); });
    HandleWidgets::SetShown(btn_exit, true);
    HandleWidgets::SetShown(btn_bg, true);
    HandleWidgets::SetShown(btn_claim, false);
    HandleWidgets::SetShown(btn_buy, false);
    m_dirty = false;
}

void ChangeModelUI::OnDisable()
{
    // Undoes OnEnable. The back action is removed by the same owner it was queued with, and the
    // coin display is unlocked before its recorded state returns.
    if (GameManager* game = GameManager::Instance()) {
        game->ReturnToOriginQuality();
        game->DequeueBackAction(*this);
    }
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->SetLockState(false);
        coins->BackToOriginShowState();
    }
}

const UnlockItemUIData* ChangeModelUI::TabData(EItemType type) const
{
    for (const UnlockItemUIData& data : m_unlockItemDatas) {
        if (data.m_itemType == type) {
            return &data;
        }
    }
    return nullptr;
}

int ChangeModelUI::ModelId() const
{
    const auto found = m_selectItemIDMap.find(m_currentItemType);
    return found != m_selectItemIDMap.end() ? found->second : 0;
}

const Items_Data* ChangeModelUI::SelectedRow() const { return ItemManager::Instance()->GetItemDataById(ModelId()); }

std::vector<ModelItem*> ChangeModelUI::Cells() const
{
    if (!currentContent) {
        return {};
    }
    return currentContent->GetGameObject().GetComponentsInChildren<ModelItem>(false);
}

void ChangeModelUI::OnRefresh(EItemType type)
{
    // Only the first visit to a tab reads the worn item. After that the tapped one is kept, even
    // if it is still locked, so switching tabs and back does not lose the selection.
    if (!m_selectItemIDMap.contains(type)) {
        m_selectItemIDMap[type] = PlayerDataMgr::Instance()->GetSelectedItemId(type);
    }
    m_currentItemType = type;
    const UnlockItemUIData* data = TabData(type);
    if (data == nullptr || !data->m_content) {
        Log::Error("ChangeModelUI->OnRefresh: the wardrobe has no tab for " + ToString(type));
        return;
    }
    if (contentTitle) {
        contentTitle->SetText(data->m_text);
    }
    // Has to be set before Cells is used below, which searches under this content.
    currentContent = data->m_content;
    ShowPage(data->m_index);
    FreshButtonDisplay();
    // A built grid keeps its rows and their order, so an item unlocked since then is redrawn where
    // it stands.
    if (m_builtTabs.contains(type)) {
        for (ModelItem* cell : Cells()) {
            cell->Refresh();
            cell->OnSelect(ModelId());
        }
        return;
    }
    BuildGrid(*data, type);
}

// The index counts positions in contents, and unset entries still take one up: with three entries
// and index 1, the pages of 0 and 2 are hidden.
void ChangeModelUI::ShowPage(int index)
{
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (!contents[i]) {
            continue;
        }
        if (Transform* page = PageOf(*contents[i])) {
            page->GetGameObject().SetActive(static_cast<int>(i) == index);
        }
    }
}

// Cuts the ordered items into rows of three. Seven items give rows 0, 1 and 2 with three, three
// and one item; the last two places of row 2 are never assigned. The row list is shared by all
// tabs and holds the rows of the tab built last.
void ChangeModelUI::BuildGrid(const UnlockItemUIData& data, EItemType type)
{
    const std::vector<const Items_Data*> items = ItemManager::Instance()->GetItemsByItemType(type, false);
    // Returns without marking the tab as built, so a later visit looks for items again.
    if (items.empty()) {
        return;
    }
    const std::vector<const Items_Data*> order = WardrobeGridOrder::Order(items, WardrobeGridOrder::PlayerState());
    scrollItemGroups.clear();
    for (std::size_t first = 0; first < order.size(); first += GroupItemMaxNum) {
        auto row = std::make_shared<ScrollItemGroup>();
        row->Group_ID = static_cast<int>(scrollItemGroups.size());
        for (std::size_t i = 0; i < static_cast<std::size_t>(GroupItemMaxNum) && first + i < order.size(); ++i) {
            row->m_ItemDatas[i] = order[first + i];
        }
        row->callback = [this](int id) { OnTapItem(id); };
        scrollItemGroups.push_back(std::move(row));
    }
    Transform* page = PageOf(*data.m_content);
    auto* list = page != nullptr ? page->GetGameObject().GetComponent<UI::LoopScrollList::LoopScrollView>() : nullptr;
    if (list == nullptr) {
        Log::Error("ChangeModelUI->BuildGrid: the page of " + ToString(type) + " has no scroll list");
        return;
    }
    list->Clear();
    list->Init();
    list->InitItems(scrollItemGroups);
    // Marked only once the list has its rows; after a failure above, the next refresh tries to
    // build again.
    m_builtTabs.insert(type);
}

// Derives the buttons from the selected item and the player's state. The video and buy buttons are
// decided separately, so an item that can be had both ways shows both. The price and its grey or
// normal background follow from the same row.
void ChangeModelUI::FreshButtonDisplay()
{
    HandleWidgets::SetShown(btn_claim, false);
    const Items_Data* row = SelectedRow();
    if (row == nullptr) {
        HandleWidgets::SetShown(m_unlockButton, false);
        HandleWidgets::SetShown(btn_buy, false);
        return;
    }
    const WardrobeGridOrder::ItemState state = WardrobeGridOrder::PlayerState();
    HandleWidgets::SetShown(m_unlockButton, WardrobeGridOrder::NeedsVideo(*row, state));
    HandleWidgets::SetShown(btn_buy, WardrobeGridOrder::IsForCoins(*row, state));
    if (m_buyCurrencyValue) {
        m_buyCurrencyValue->SetText(FormatNumberN0(row->currency_value));
    }
    const bool affordable = PlayerDataMgr::Instance()->HasEnoughMoney(row->currency_value);
    HandleWidgets::SetShown(m_buyBtnGrayBg, !affordable);
    HandleWidgets::SetShown(m_buyBtnNormalBg, affordable);
}

void ChangeModelUI::OnTapItem(int id)
{
    // Recorded first, because MarkCells, the button logic and OnClaim all get the id from here
    // through ModelId.
    m_selectItemIDMap[m_currentItemType] = id;
    PlayerDataMgr::Instance()->SetRedPointFalse(id);
    MarkCells();
    const Items_Data* row = ItemManager::Instance()->GetItemDataById(id);
    HandleButtonLogic(row);
    // Checked after the button logic, so it also sees an unlock made there. An item that is still
    // locked stays selected but is not put on.
    if (PlayerDataMgr::Instance()->IsUnlocked(id)) {
        OnClaim();
    }
    FreshRedPoints();
}

// One tap, one action: a video item plays its video (its price, if any, stays on the buy button);
// an item sold only for coins is bought.
void ChangeModelUI::HandleButtonLogic(const Items_Data* row)
{
    HandleWidgets::SetShown(btn_claim, false);
    if (row == nullptr) {
        HandleWidgets::SetShown(m_unlockButton, false);
        HandleWidgets::SetShown(btn_buy, false);
        return;
    }
    const WardrobeGridOrder::ItemState state = WardrobeGridOrder::PlayerState();
    // Tested before the coin case, so an item with both a video and a price never spends coins on
    // a mere tap.
    if (WardrobeGridOrder::NeedsVideo(*row, state)) {
        FreshButtonDisplay();
        if (m_unlockButton) {
            // Shrunk to a hundredth instead of being switched off, since PlayVideo presses this
            // same button next.
            m_unlockButton->GetTransform().SetLocalScale(Vector3(HiddenButtonScale));
        }
        PlayVideo();
        return;
    }
    HandleWidgets::SetShown(m_unlockButton, false);
    FreshButtonDisplay();
    if (WardrobeGridOrder::IsForCoins(*row, state)) {
        HandleWidgets::SetShown(btn_buy, false);
        OnBuy();
    }
}

void ChangeModelUI::PlayVideo()
{
    if (!m_unlockButton) {
        return;
    }
    // Kept apart from the selection, which another tap may change before the video's result
    // arrives.
    m_videoItemId = ModelId();
    if (Button* press = m_unlockButton->GetGameObject().GetComponent<Button>()) {
        // Presses the video button in code, so a tap on a cell takes the same path as a tap on the
        // button, and the result comes back through the callbacks set in Start.
        press->OnClick().Invoke();
    }
}

// Only an owned item is put on: a locked cell never dresses the dancer in what she does not have.
void ChangeModelUI::OnClaim()
{
    const int id = ModelId();
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    if (!player.IsUnlocked(id)) {
        return;
    }
    const bool changed = player.SetSelectedItem(id);
    EventManager::changeModelEvent().Invoke(id);
    // Only ever adds to the flag: putting on the same item again changes nothing and must not wipe
    // out an earlier change.
    m_dirty = m_dirty || changed;
}

void ChangeModelUI::OnBuy()
{
    const Items_Data* row = SelectedRow();
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    // Stops before any coins are taken: no selection, an item already owned, or one without a
    // positive price.
    if (row == nullptr || player.IsUnlocked(row->id) || row->currency_value <= 0) {
        return;
    }
    // Payment comes before the unlock, so a refused payment leaves the item locked and shows the
    // tip.
    if (!player.ReduceCurrency(row->currency_value)) {
        TextTip::ShowCoinNotEnough();
        return;
    }
    player.UnlockItem(row->id, true);
    // Must follow the unlock, because OnClaim turns away a locked item.
    OnClaim();
    HandleWidgets::SetShown(btn_buy, false);
    MarkCells();
    FreshButtonDisplay();
}

void ChangeModelUI::OnRewardAdsSuccess()
{
    // The id is 0 until PlayVideo has run for the first time; in that case the current selection
    // is unlocked.
    const int id = m_videoItemId != 0 ? m_videoItemId : ModelId();
    PlayerDataMgr::Instance()->UnlockItem(id, true);
    // Moves the selection back to the rewarded item, since OnClaim puts on whatever ModelId
    // returns.
    m_selectItemIDMap[m_currentItemType] = id;
    OnClaim();
    HandleWidgets::SetShown(m_unlockButton, false);
    MarkCells();
    FreshButtonDisplay();
}

// Nothing is unlocked or put on; the cells and buttons are drawn again from the unchanged state,
// which offers the video again if the item still needs one.
void ChangeModelUI::OnRewardAdsFailed()
{
    HandleWidgets::SetShown(m_unlockButton, false);
    MarkCells();
    FreshButtonDisplay();
}

void ChangeModelUI::OnRvStateChangeAction(bool ready)
{
    for (ModelItem* cell : Cells()) {
        cell->OnRvStateChange(ready);
    }
}

// Passes the selected id to every cell, so the previously selected one can drop its mark, and
// refreshes their video state.
void ChangeModelUI::MarkCells()
{
    const int id = ModelId();
    for (ModelItem* cell : Cells()) {
        cell->OnSelect(id);
        cell->FreshRvState();
    }
}

void ChangeModelUI::FreshRedPoints()
{
    if (tab) {
        tab->FreshTabBtn();
    }
    GlobalEvent::DispatchEvent("FreshRedPoint");
}

void ChangeModelUI::OnClose()
{
    GetGameObject().SetActive(false);
    GlobalEvent::DispatchEvent("FreshRedPoint");
    if (m_dirty) {
        // Cleared before the event goes out, so another close during its handling does not raise
        // it twice.
        m_dirty = false;
        GlobalEvent::DispatchEvent("RetryFunnel");
    }
    // Comes last, so no member of this screen is touched after the menu has been told to dispose
    // of it.
    if (GameMainUIManager* menu = GameMainUIManager::Instance()) {
        menu->DisposeChangeModelUI();
    }
}

