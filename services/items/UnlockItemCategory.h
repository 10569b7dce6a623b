#pragma once
#include "services/config/ConfigEnums.h"
#include <string>

// The display name of an item category, filled in by the popups that name item types.
struct UnlockItemCategory {
    EItemType m_itemType = EItemType::Environment;
    std::string m_itemName;
};
