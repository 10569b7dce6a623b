#pragma once
#include "engine/core/Handle.h"
#include "services/config/ConfigEnums.h"

#include <string>

class Transform;

// One wardrobe tab, filled in by the wardrobe's template: its item type, the content that holds its
// rows, its title and the position of its page among the wardrobe's pages.
struct UnlockItemUIData {
    EItemType m_itemType = EItemType::Environment;
    Handle<Transform> m_content;
    std::string m_text;
    int m_index = 0;
};
