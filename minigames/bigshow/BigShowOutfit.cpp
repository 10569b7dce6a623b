/*
 * Reads the show outfit's item ids from the preferences, checks them against the item table and
 * dresses a figure in them.
 */
#include "minigames/bigshow/BigShowOutfit.h"

#include "dancer/CharacterSuitFactory.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/items/ItemManager.h"

std::string BigShowOutfit::KeyOf(EItemType type) { return "BigShow_" + ToString(type); }

int BigShowOutfit::StoredId(EItemType type)
{
    const std::string key = KeyOf(type);
    const int id = Prefs::GetInt(key, 0);
    // Nothing stored is a normal case, so it returns before the table lookup and logs no warning.
    if (id == 0) {
        return 0;
    }
    ItemManager* items = ItemManager::Instance();
    if (items == nullptr || items->GetItemDataById(id) == nullptr) {
        Log::Warning("BigShowOutfit->StoredId: " + key + " names item " + std::to_string(id) +
                     ", which the item table does not hold; the stored choice is worn");
        return 0;
    }
    return id;
}

void BigShowOutfit::Dress(GameObject& dancer)
{
    const int cloth = StoredId(EItemType::Cloth);
    const int shoe = StoredId(EItemType::Shoe_Equip);
    const int hair = StoredId(EItemType::Model);
    // Each call also receives the cloth id, so hair and shoes are generated for the cloth worn
    // with them; all three ids are therefore read first.
    CharacterSuitFactory::GenerateItem(dancer, EItemType::Model, hair, cloth);
    CharacterSuitFactory::GenerateItem(dancer, EItemType::Cloth, cloth, cloth);
    CharacterSuitFactory::GenerateItem(dancer, EItemType::Shoe_Equip, shoe, cloth);
}
