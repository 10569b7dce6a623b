/*
 * Draws the item for one upgrade type and runs the upgrade when its coin or video button reports
 * success. FreshUI chooses what to show from the row in m_upgradeData, the current game level, the
 * player's money and whether the type is at its maximum. Currency events, heard only between
 * OnEnable and OnDisable, refresh the tip alone; the choice of button changes when FreshUI runs.
 */
#include "meta/SceneUpgradeItem.h"

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/DressSceneController.h"
#include "meta/GameCurrencyButton.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "services/player/PlayerDataMgr.h"

namespace {
int CurrentGameLevel()
{
    LevelManager* levels = LevelManager::Instance();
    // With no LevelManager the level counts as 0, so a row with an unlock level above 0 reads as
    // locked.
    return levels != nullptr ? levels->CurLevel() : 0;
}
}  // namespace

// True only when the next level can be bought with coins right now. A row that needs a video, or
// has no positive price, gives false even if its unlock level is reached.
bool SceneUpgradeItem::CanUpgradeByType(EDressSceneUpgradeType type)
{
    if (DressSceneController::IsMaxLevel(type)) {
        return false;
    }
    const auto next = DressSceneController::GetNextLevelUpgradeData(type);
    // The empty test must stay first, as the others read the row. The unlock level itself is
    // enough: for a row that unlocks at 5, level 4 fails and level 5 passes.
    if (!next || CurrentGameLevel() < next->unlock_level || next->need_rv || next->currency_val <= 0) {
        return false;
    }
    return PlayerDataMgr::Instance()->HasEnoughMoney(next->currency_val);
}

void SceneUpgradeItem::Awake()
{
    // Made once and kept, so that OnDisable removes the same handle OnEnable added.
    m_onCurrencyChange = EventHandle(*this, &SceneUpgradeItem::HandleCurrencyChange, "HandleCurrencyChange");
}

void SceneUpgradeItem::Start()
{
    if (m_rvButton) {
        m_rvButton->OnRewardAdsSuccess = [this] { OnUpgrade(); };
    }
    if (m_currencyButton) {
        m_currencyButton->OnRewardSuccess = [this] { OnUpgrade(); };
    }
}

void SceneUpgradeItem::OnEnable() { GlobalEvent::AddEvent("GameCurrencyChange", m_onCurrencyChange, false); }

void SceneUpgradeItem::OnDisable() { GlobalEvent::RemoveEvent("GameCurrencyChange", m_onCurrencyChange); }

// Checks no price and takes no coins itself, so it belongs behind the success callbacks of the two
// buttons.
void SceneUpgradeItem::OnUpgrade()
{
    GameManager* game = GameManager::Instance();
    if (DressSceneController* room = game != nullptr ? game->DressSceneController() : nullptr) {
        room->HandleSceneUpgrade(m_upgradeType);
    }
    if (auto clicked = HandleButtonClick) {
        clicked();
    }
}

void SceneUpgradeItem::HandleCurrencyChange(const EventArgs& /*args*/) { FreshTip(); }

void SceneUpgradeItem::FreshTip()
{
    // The row may be absent, so it is tested before its price is read; a price of 0 never shows
    // the tip.
    const bool affordable = m_upgradeData && !DressSceneController::IsMaxLevel(m_upgradeType) && m_upgradeData->currency_val > 0 &&
                            PlayerDataMgr::Instance()->HasEnoughMoney(m_upgradeData->currency_val);
    HandleWidgets::SetShown(m_upgradeTip, affordable);
}

void SceneUpgradeItem::ShowCoinButton(bool shown)
{
    if (m_currencyButton) {
        m_currencyButton->SetActive(shown);
    }
}

void SceneUpgradeItem::ShowVideoButton(bool shown)
{
    if (m_rvButton) {
        m_rvButton->SetActive(shown);
    }
}

// Off then on: the video button takes a tap again.
void SceneUpgradeItem::ReArmVideoButton()
{
    ShowVideoButton(false);
    ShowVideoButton(true);
}

void SceneUpgradeItem::FreshUI()
{
    const int level = PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(m_upgradeType);
    if (m_title) {
        m_title->SetText(ToString(m_upgradeType));
    }
    if (m_level) {
        m_level->SetText(Format("Level {0}", level));
    }
    if (m_upgradeData) {
        const DressSceneUpgrade_Data& row = *m_upgradeData;
        const bool tooLow = CurrentGameLevel() < row.unlock_level;
        HandleWidgets::SetShown(m_mask, tooLow);
        HandleWidgets::SetShown(m_unlockObj, tooLow);
        if (!tooLow && row.need_rv) {
            if (m_currencyButton) {
                // The price is kept up to date on the coin button even though a video-only row
                // hides it.
                m_currencyButton->SetRequireCurrencyValue(row.currency_val);
            }
            ShowCoinButton(false);
            ReArmVideoButton();
        } else if (!tooLow && row.currency_val > 0) {
            // The coin button shows and takes this row's price.
            if (m_currencyButton) {
                m_currencyButton->SetRequireCurrencyValue(row.currency_val);
            }
            // Hidden first, so an affordable price turns the button off and on again. When the
            // coins fall short, the video is offered instead: at a price of 500, a player with 480
            // gets the video button.
            ShowCoinButton(false);
            if (PlayerDataMgr::Instance()->HasEnoughMoney(row.currency_val)) {
                ShowCoinButton(true);
                ShowVideoButton(false);
            } else {
                ReArmVideoButton();
            }
        }
        // Neither branch above ran for a level that is too low, so the buttons still stand as the
        // previous refresh left them and are hidden here.
        if (tooLow) {
            ShowCoinButton(false);
            ShowVideoButton(false);
        }
        if (m_unlockLevel) {
            m_unlockLevel->SetText(Format("Level {0}", row.unlock_level));
        }
    } else {
        // With no row, everything an earlier row may have set is cleared, down to the price and
        // the unlock text.
        HandleWidgets::SetShown(m_mask, false);
        if (m_currencyButton) {
            m_currencyButton->SetRequireCurrencyValue(0);
        }
        ShowCoinButton(false);
        ShowVideoButton(false);
        HandleWidgets::SetShown(m_unlockObj, false);
        if (m_unlockLevel) {
            m_unlockLevel->SetText("");
        }
    }
    FreshTip();
    HandleWidgets::SetShown(m_max, false);
    // Must come after the row has been drawn, because the maximum level overrides the buttons and
    // the unlock label set above.
    if (DressSceneController::IsMaxLevel(m_upgradeType)) {
        ShowCoinButton(false);
        ShowVideoButton(false);
        HandleWidgets::SetShown(m_unlockObj, false);
        HandleWidgets::SetShown(m_max, true);
    }
    // Level 0 shows neither icon, level 1 the first, and level 2 and up the second.
    HandleWidgets::SetShown(m_icon1, level == 1);
    HandleWidgets::SetShown(m_icon2, level >= 2);
}
