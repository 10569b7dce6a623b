#pragma once
#include "engine/core/Handle.h"
#include "services/config/ConfigEnums.h"
#include "services/items/UnlockItemCategory.h"

#include <memory>
#include <string>
#include <vector>

class Image;
class Sprite;
struct Items_Data;

// How the unlock and reward popups show an item: its own name, else the display name of its
// category, else the category's member name ("Shoe_Equip"); and its icons at their own size.
class UnlockItemView {
public:
    [[nodiscard]] static std::string GetCategoryName(const std::vector<UnlockItemCategory>& categories, EItemType itemType);
    [[nodiscard]] static std::string GetItemName(const std::vector<UnlockItemCategory>& categories, const Items_Data& item);
    // The sprite at `path` (none for an empty path, none and logged when missing) on the image,
    // which takes its size.
    static std::shared_ptr<Sprite> ShowIcon(const Handle<Image>& image, const std::string& path);
    // The category names the popup templates carry.
    [[nodiscard]] static std::vector<UnlockItemCategory> TemplateCategories();
};
