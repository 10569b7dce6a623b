/*
 * Checks whether an upgrade track's next step can be bought with coins now, leaving the balance
 * check until last.
 */
#include "meta/SceneUpgradeItem.h"

#include "flow/LevelManager.h"
#include "meta/DressSceneController.h"
#include "services/player/PlayerDataMgr.h"

bool SceneUpgradeItem::CanUpgradeByType(EDressSceneUpgradeType type)
{
    if (DressSceneController::IsMaxLevel(type)) {
        return false;
    }
    const auto next = DressSceneController::GetNextLevelUpgradeData(type);
    LevelManager* levels = LevelManager::Instance();
    // The unlock level is inclusive: a step with unlock_level 5 passes at level 5 but not at 4.
    // Video-only and unpriced steps are refused.
    if (!next || levels == nullptr || levels->CurLevel() < next->unlock_level || next->need_rv || next->currency_val <= 0) {
        return false;
    }
    return PlayerDataMgr::Instance()->HasEnoughMoney(next->currency_val);
}
