#pragma once
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "services/config/Items.h"
#include <map>
#include <memory>
#include <vector>

// The item catalogue: the rows of table "Items" by id, by type and by parent item, and each type's
// default item. Rows and lists point into the loaded table, which lives as long as the process.
class ItemManager : public Nuvo::Core::Singleton::GeneralDefaultSingleton<ItemManager> {
public:
    ItemManager();

    // None when no row has that id.
    [[nodiscard]] const Items_Data* GetItemDataById(int id) const;
    // The type's default row (the last default row of that type in the table), or none.
    [[nodiscard]] const Items_Data* GetDefaultItemData(EItemType type) const;
    // The default row's id, or 0 when the type has no default.
    [[nodiscard]] int GetDefaultItemId(EItemType type) const;
    // The default rows of Environment to Boy_Hair, in type order; types without a default are skipped.
    [[nodiscard]] std::vector<const Items_Data*> GetDefaultItemDatas() const;
    // The items of a type in table order (empty when the type has none), without defaults on request.
    [[nodiscard]] std::vector<const Items_Data*> GetItemsByItemType(EItemType type, bool ignoreDefault) const;
    // The items whose parent_item_id is `parentId`, in table order (empty when none).
    [[nodiscard]] std::vector<const Items_Data*> GetChildItems(int parentId, bool ignoreDefault) const;
    // Every row's id in table order.
    [[nodiscard]] std::vector<int> GetAllItemIDs() const;

    // False when table "Items" failed to load or holds no rows: nothing can then be told about ids.
    [[nodiscard]] bool IsCatalogueLoaded() const;

private:
    std::shared_ptr<const Items> m_itemConfig;
    std::map<EItemType, const Items_Data*> m_defaultItemMap;
    std::map<EItemType, std::vector<const Items_Data*>> m_itemDataMap;
    std::map<int, const Items_Data*> m_itemIdDataMap;
    std::map<int, std::vector<const Items_Data*>> m_itemChildItemsMap;
};
