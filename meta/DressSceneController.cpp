/*
 * Answers questions about the dressing room's upgrade tracks by matching rows of the config table
 * against the level the player data holds for a track. Row lookup is the base: the next-level
 * query asks it for the stored level plus one, while the maximum check scans the table by itself.
 * Nothing is cached here, so the table is fetched again for each query and may be missing in any
 * of them.
 */
#include "meta/DressSceneController.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "meta/SceneUpgradeItem.h"
#include "services/config/GLDCfgMgr.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>

std::shared_ptr<const DressSceneUpgrade> DressSceneController::Table()
{
    return GLDCfgMgr::Instance().GetConfigData<DressSceneUpgrade>(TABLE_NAME);
}

std::optional<DressSceneUpgrade_Data> DressSceneController::GetDressSceneUpgradeData(EDressSceneUpgradeType type, int level)
{
    const auto table = Table();
    if (!table) {
        return std::nullopt;
    }
    const DressSceneUpgrade_Data* first = nullptr;
    const DressSceneUpgrade_Data* last = nullptr;
    for (const DressSceneUpgrade_Data& row : table->_datas) {
        if (row.scene_upgrade_type != type) {
            continue;
        }
        if (row.level == level) {
            return row;
        }
        // Both follow table order, not level, so last is the top level only if the track's rows
        // are sorted.
        first = first != nullptr ? first : &row;
        last = &row;
    }
    const DressSceneUpgrade_Data* fallback = level <= 0 ? first : last;
    return fallback != nullptr ? std::optional<DressSceneUpgrade_Data>(*fallback) : std::nullopt;
}

std::optional<DressSceneUpgrade_Data> DressSceneController::GetNextLevelUpgradeData(EDressSceneUpgradeType type)
{
    // At the top level this still returns a row: with levels 1 to 3 and 3 stored, the lookup for 4
    // falls back to the last row. IsMaxLevel tells the two cases apart.
    return GetDressSceneUpgradeData(type, PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(type) + 1);
}

bool DressSceneController::IsMaxLevel(EDressSceneUpgradeType type)
{
    const auto table = Table();
    // Stays 0 when the table or the track's rows are missing, so a stored level of 0 then counts
    // as the maximum.
    int highest = 0;
    if (table) {
        for (const DressSceneUpgrade_Data& row : table->_datas) {
            if (row.scene_upgrade_type == type) {
                highest = std::max(highest, row.level);
            }
        }
    }
    return PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(type) >= highest;
}

bool DressSceneController::NeedShowUpgrade()
{
    if (!Table()) {
        return false;  // logged by the table loader
    }
    for (EDressSceneUpgradeType type : {EDressSceneUpgradeType::Floor, EDressSceneUpgradeType::Wall, EDressSceneUpgradeType::Decorations}) {
        if (SceneUpgradeItem::CanUpgradeByType(type)) {
            return true;
        }
    }
    return false;
}

GameObject& BuildDressSceneRoot(BuildContext& context)
{
    GameObject& root = context.Create("DressSceneRoot");
    root.AddComponent<DressSceneController>();
    return root;
}
