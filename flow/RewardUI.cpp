/*
 * Offers one item and reports the player's answer through a callback. Each Init records where the
 * item comes from and goes through Open, which rearms the popup and lets Refresh fill in the icon
 * and the name; a routine then reveals the buttons after a delay. The three button handlers take
 * the same click flag, pass the item to PlayerDataMgr in their own way, and end in Finish. ItemID
 * is worked out anew on each call, so the source fields must stay unchanged until the choice is
 * made.
 */
#include "flow/RewardUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/UnlockItemView.h"
#include "services/ads/AdsHelper.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

void RewardUI::Init(const LevelFunnels_Data& data, std::function<void()> onChosen, const std::vector<std::string>& args)
{
    m_unlockData = data;
    m_rewardPoolData.reset();
    if (m_earnItBtn) {
        if (args.empty()) {
            Log::Warning("RewardUI->Init: no placement given for level " + std::to_string(data.level));
        } else {
            m_earnItBtn->InitRvEvent(args.front());
        }
    }
    Open(std::move(onChosen));
}

void RewardUI::Init(const RewardPoolData_Data& data, std::function<void()> onChosen)
{
    // Each Init sets or clears both optionals, because ItemID and OpeningSequence judge the source
    // by which one holds a value; a leftover level row would win over the pool entry.
    m_unlockData.reset();
    m_rewardPoolData = data;
    Open(std::move(onChosen));
}

void RewardUI::Init(int itemID, std::function<void()> onChosen)
{
    m_unlockData.reset();
    m_rewardPoolData.reset();
    m_itemId = itemID;
    Open(std::move(onChosen));
}

void RewardUI::Open(std::function<void()> onChosen)
{
    callback = std::move(onChosen);
    m_clicked.Reset();
    m_MarkSelect = false;
    WireButton(m_useBtn, *this, &RewardUI::OnClickNextBtn);
    WireButton(m_noThanksBtn, *this, &RewardUI::OnNoThanksButton);
    if (m_earnItBtn) {
        m_earnItBtn->OnRewardAdsSuccess = [this] { OnEarnButtonSuccess(); };
    }
    // All three choices start hidden, and OpeningSequence shows two of them after ButtonsDelay.
    HandleWidgets::SetShown(m_useBtn, false);
    HandleWidgets::SetShown(m_earnItBtn, false);
    HandleWidgets::SetShown(m_noThanksBtn, false);
    HandleWidgets::SetShown(m_progress, true);
    Refresh();
}

int RewardUI::ItemID() const
{
    if (m_unlockData) {
        // A level row that unlocks nothing gives 0, and of several ids only the first is offered:
        // {7, 9} gives 7.
        return m_unlockData->unlockItemsId.empty() ? 0 : m_unlockData->unlockItemsId.front();
    }
    if (m_rewardPoolData) {
        return m_rewardPoolData->item_id;
    }
    return m_itemId;
}

std::string RewardUI::GetCategoryName(EItemType itemType) const
{
    return UnlockItemView::GetCategoryName(m_categories, itemType);
}

void RewardUI::Refresh()
{
    HandleWidgets::SetShown(light, false);
    const Items_Data* item = ItemManager::Instance()->GetItemDataById(ItemID());
    if (item == nullptr) {
        Log::Error(Format("RewardUI->Refresh: no item {0} in \"Items\"; the popup closes", ItemID()));
        (void)m_clicked.Take();  // nothing to choose
        // The callback runs here before Init returns, as Open calls Refresh directly.
        Finish();
        return;
    }
    m_sprite = UnlockItemView::ShowIcon(rewardIcon, item->unlock_icon_path);
    UnlockItemView::ShowIcon(rewardIconGrey, item->unlock_icon_path);
    if (rewardIcon) {
        rewardIcon->SetFillAmount(1.f);
    }
    const std::string name = UnlockItemView::GetItemName(m_categories, *item);
    HandleWidgets::SetText(m_RewardName, name);
    HandleWidgets::SetText(m_RewardNameShadow, name);
    StartRoutine(OpeningSequence());
}

Routine RewardUI::OpeningSequence()
{
    HandleWidgets::SetShown(m_progress, false);
    HandleWidgets::SetShown(light, true);
    CopyIconGroup();
    co_await WaitSeconds(ButtonsDelay);
    HandleWidgets::SetShown(m_noThanksBtn, true);
    const bool forLevel = m_unlockData.has_value();
    HandleWidgets::SetShown(m_useBtn, !forLevel);
    HandleWidgets::SetShown(m_earnItBtn, forLevel);
}

// The copy lies on the original, under the same parent, and shows the same icon.
void RewardUI::CopyIconGroup()
{
    Transform* group = rewardIcon ? rewardIcon->GetTransform().GetParent() : nullptr;
    GameObject* copy = group != nullptr ? Object::Instantiate(group->GetGameObject(), group->GetParent()) : nullptr;
    if (copy == nullptr) {
        return;
    }
    copy->GetTransform().SetLocalPosition(group->GetLocalPosition());
    copy->GetTransform().SetLocalScale(group->GetLocalScale());
    // Each image in the copy gets m_sprite, so Refresh must have stored it before the routine
    // starts.
    for (Image* image : copy->GetComponentsInChildren<Image>(true)) {
        image->SetSprite(m_sprite);
        image->SetNativeSize();
    }
}

void RewardUI::OnClickNextBtn()
{
    if (!m_clicked.Take()) {
        return;
    }
    PlayerDataMgr::Instance()->SetSelectedItem(ItemID());
    Finish();
    m_MarkSelect = true;
}

void RewardUI::OnEarnButtonSuccess()
{
    if (!m_clicked.Take()) {
        return;
    }
    PlayerDataMgr::Instance()->UnlockItem(ItemID(), false);
    // Set before Finish, so the flag is already up when the callback runs.
    AdsHelper::m_ignoreInterstitial = true;
    Finish();
}

void RewardUI::OnNoThanksButton()
{
    if (!m_clicked.Take()) {
        return;
    }
    PlayerDataMgr::Instance()->CacheUnlockItem(ItemID());
    Finish();
}

void RewardUI::Finish()
{
    // Runs a copy, since the callback may open this popup again: Init would then replace the
    // member while the function it held was still running.
    if (auto done = callback) {
        done();
    }
}
