/*
 * Dresses the dancer in the player's outfit first and applies the level's first unlock item after
 * it. Without a funnel row, an item id or item data she keeps just the outfit.
 */
#include "minigames/MiniGameDresser.h"

#include "dancer/CharacterSuitFactory.h"
#include "flow/LevelFunnelMgr.h"
#include "services/items/ItemManager.h"

void MiniGameDresser::DressForLevel(GameObject& dancer)
{
    CharacterSuitFactory::GenerateCharacter(dancer);
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    if (!row || row->unlockItemsId.empty()) {
        return;
    }
    if (const Items_Data* item = ItemManager::Instance()->GetItemDataById(row->unlockItemsId.front())) {
        CharacterSuitFactory::GenerateByItemType(dancer, item->item_type, item->id);
    }
}
