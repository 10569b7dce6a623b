/*
 * Draws one wardrobe cell from its item row and the player's state, and keeps it current through
 * taps, ad readiness and equip events. Init binds the item id and the tap callback, then Refresh
 * redraws the marks; the narrower Fresh methods redraw only what an event touches. The row is
 * looked up again by id whenever it is needed, so no pointer to it is kept. WardrobeGridOrder
 * decides lock, price and video from the row and a player state taken at the moment of drawing.
 */
#include "meta/ModelItem.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Event/GlobalEvent.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/WardrobeGridOrder.h"
#include "services/ads/AdsHelper.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

void ModelItem::OnDestroy()
{
    // m_equipListener holds a registered id only while this flag is set; a cell destroyed before
    // its first Init has nothing to remove.
    if (m_listening) {
        EventManager::changeModelEvent().RemoveListener(m_equipListener);
        m_listening = false;
    }
}

void ModelItem::Init(int id, std::function<void(int id)> tap)
{
    m_id = id;
    callback = std::move(tap);
    // Must come before Refresh, which ends up in FreshRvState and reads this flag for the grey
    // video mark. Later changes arrive through OnRvStateChange.
    m_rvReady = AdsHelper::IsRewardAdReady();
    Refresh();
    if (icon) {
        if (Button* button = icon->GetGameObject().GetComponent<Button>()) {
            // Drops the listener of an earlier Init, or one tap on a recycled cell would be
            // reported twice.
            button->OnClick().RemoveListeners(*this);
            button->OnClick().AddListener(*this, [this] { OnSelectIcon(); });
        }
    }
    // A recycled cell is bound again: one equip listener per cell.
    if (!m_listening) {
        // The event's argument is ignored: FreshEquipFlag reads m_id when it runs, so the same
        // listener stays right after the cell is bound to another item.
        m_equipListener = EventManager::changeModelEvent().AddListener(*this, [this](int) { FreshEquipFlag(); });
        m_listening = true;
    }
}

void ModelItem::Refresh()
{
    FreshRedPoint();
    if (const Items_Data* row = ItemManager::Instance()->GetItemDataById(m_id)) {
        RefreshIcon(*row);
    }
}

bool ModelItem::IsEquipped() const { return PlayerDataMgr::Instance()->GetSelectedItemId(m_itemType) == m_id; }

void ModelItem::RefreshIcon(const Items_Data& row)
{
    const WardrobeGridOrder::ItemState state = WardrobeGridOrder::PlayerState();
    // Must be set before IsEquipped, which asks for the selected item of this type. A recycled
    // cell would otherwise compare its new id with the selection of its previous item's type.
    m_itemType = row.item_type;
    const bool locked = WardrobeGridOrder::IsLocked(row, state);
    HandleWidgets::SetShown(lockFlag, locked);
    const bool equipped = IsEquipped();
    HandleWidgets::SetShown(selectedFlag, equipped);
    HandleWidgets::SetShown(equipedFlag, equipped);
    HandleWidgets::SetShown(m_selectBg, equipped);
    const bool priced = WardrobeGridOrder::IsForCoins(row, state);
    HandleWidgets::SetShown(m_currencyRoot, priced);
    if (priced && m_currencyText) {
        m_currencyText->SetText(FormatNumberN0(row.currency_value));
    }
    FreshRvState();
    if (!locked) {
        ShowPicture(row);
    }
}

// The item's picture when it has one; else its name, so a cell never shows an empty square.
void ModelItem::ShowPicture(const Items_Data& row)
{
    const auto sprite = !row.ui_path.empty() && Resources::Exists<Sprite>(row.ui_path) ? Resources::Load<Sprite>(row.ui_path) : nullptr;
    if (icon && sprite) {
        icon->SetSprite(sprite);
        icon->SetColor(Color{1.f, 1.f, 1.f, 1.f});
    }
    if (m_name) {
        m_name->SetText(row.item_name);
        m_name->GetGameObject().SetActive(sprite == nullptr);
    }
}

void ModelItem::OnSelect(int id)
{
    HandleWidgets::SetShown(selectedFlag, id == m_id);
    if (id == m_id) {
        FreshRedPoint();
    }
}

void ModelItem::OnSelectIcon()
{
    HandleWidgets::SetShown(selectedFlag, true);
    // Calls a copy, so a tap handler that binds this cell again, and so replaces callback, does
    // not destroy the function that is still running.
    if (auto tap = callback) {
        tap(m_id);
    }
}

void ModelItem::OnRvStateChange(bool ready)
{
    m_rvReady = ready;
    // Without a visible video mark the new readiness is only stored, and the next FreshRvState
    // uses it.
    if (m_rvUnlock && m_rvUnlock->IsActiveSelf()) {
        HandleWidgets::SetShown(m_rvUnlockGray, !ready);
    }
}

void ModelItem::FreshRvState()
{
    const Items_Data* row = ItemManager::Instance()->GetItemDataById(m_id);
    const bool video = row != nullptr && WardrobeGridOrder::NeedsVideo(*row, WardrobeGridOrder::PlayerState());
    HandleWidgets::SetShown(m_rvUnlock, video);
    HandleWidgets::SetShown(m_rvUnlockGray, video && !m_rvReady);
}

// Leaves selectedFlag alone, so a cell the player has tapped but not put on keeps its selected
// mark.
void ModelItem::FreshEquipFlag()
{
    const bool equipped = IsEquipped();
    HandleWidgets::SetShown(equipedFlag, equipped);
    HandleWidgets::SetShown(m_selectBg, equipped);
    const Items_Data* row = ItemManager::Instance()->GetItemDataById(m_id);
    HandleWidgets::SetShown(m_currencyRoot, row != nullptr && WardrobeGridOrder::IsForCoins(*row, WardrobeGridOrder::PlayerState()));
}

void ModelItem::FreshRedPoint() { HandleWidgets::SetShown(m_redPoint, PlayerDataMgr::Instance()->GetRedPointActive(m_id)); }
