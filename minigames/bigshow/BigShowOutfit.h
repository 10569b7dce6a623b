#pragma once
#include "services/config/ConfigEnums.h"

#include <string>

class GameObject;

// The outfit the photoshoot chose for the shows, stored under "BigShow_<item type>".
class BigShowOutfit {
public:
    // "BigShow_Model", "BigShow_Cloth", "BigShow_Shoe_Equip".
    [[nodiscard]] static std::string KeyOf(EItemType type);
    // The stored id of the type; 0 (the player's own choice of the type) when nothing is stored or
    // the id names no item any more, as after an update that removed it.
    [[nodiscard]] static int StoredId(EItemType type);
    // Puts on the hair, the cloth and the shoes of the show outfit, in that order.
    static void Dress(GameObject& dancer);
};
