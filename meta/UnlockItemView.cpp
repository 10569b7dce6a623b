/*
 * Resolves the name and the pictures a popup shows for an item, falling back step by step when the
 * item or the category list has no name to offer.
 */
#include "meta/UnlockItemView.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "services/config/Items.h"

std::string UnlockItemView::GetCategoryName(const std::vector<UnlockItemCategory>& categories, EItemType itemType)
{
    // The first entry of the type wins and later duplicates are ignored. An entry with an empty
    // name is returned as it is, without falling back to the type's own name.
    for (const UnlockItemCategory& category : categories) {
        if (category.m_itemType == itemType) {
            return category.m_itemName;
        }
    }
    return std::string(ToString(itemType));
}

std::string UnlockItemView::GetItemName(const std::vector<UnlockItemCategory>& categories, const Items_Data& item)
{
    return item.item_name.empty() ? GetCategoryName(categories, item.item_type) : item.item_name;
}

std::shared_ptr<Sprite> UnlockItemView::ShowIcon(const Handle<Image>& image, const std::string& path)
{
    auto sprite = path.empty() ? nullptr : Resources::Load<Sprite>(path);
    // Without an image the sprite is still loaded and returned. A null sprite is assigned too, so
    // a picture from an earlier showing does not stay.
    if (image) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    return sprite;
}

std::vector<UnlockItemCategory> UnlockItemView::TemplateCategories()
{
    return {
        {EItemType::Environment, "NEW STAGE"}, {EItemType::Model, "NEW HAIRSTYLE"}, {EItemType::Cloth, "NEW OUTFIT"},
        {EItemType::Shoe, "NEW POINTE SHOES"}, {EItemType::Shoe_Equip, "NEW SHOES"},
    };
}
