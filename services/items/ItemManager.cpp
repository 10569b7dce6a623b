/*
 * Indexes the rows of the "Items" table once, in the constructor, and answers later lookups from
 * those indexes. The maps hold pointers to rows inside the table, so m_itemConfig must stay held
 * and its rows must not move. When the table does not load, the maps stay empty and lookups give
 * null, 0 or an empty list.
 */
#include "services/items/ItemManager.h"
#include "services/config/GLDCfgMgr.h"

namespace {

template<class Key>
std::vector<const Items_Data*> ListOf(const std::map<Key, std::vector<const Items_Data*>>& lists, Key key,
    bool ignoreDefault)
{
    const auto found = lists.find(key);
    if (found == lists.end()) {
        return {};
    }
    if (!ignoreDefault) {
        // Returns a copy of the list, so callers may change it without touching the index; the
        // rows it points to are shared.
        return found->second;
    }
    std::vector<const Items_Data*> items;
    for (const Items_Data* item : found->second) {
        if (!item->is_default) {
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace

ItemManager::ItemManager()
    : m_itemConfig(GLDCfgMgr::Instance().GetConfigData<Items>("Items"))
{
    if (!m_itemConfig) {
        return;
    }
    // Loops by reference, since the address of each row is stored. For a repeated id the later row
    // wins in m_itemIdDataMap, while the type lists keep both.
    for (const Items_Data& item : m_itemConfig->_datas) {
        if (item.is_default) {
            m_defaultItemMap[item.item_type] = &item;
        }
        m_itemDataMap[item.item_type].push_back(&item);
        m_itemIdDataMap[item.id] = &item;
        // A parent id of 0 marks a row without a parent, so GetChildItems(0) finds nothing.
        if (item.parent_item_id != 0) {
            m_itemChildItemsMap[item.parent_item_id].push_back(&item);
        }
    }
}

const Items_Data* ItemManager::GetItemDataById(int id) const
{
    const auto found = m_itemIdDataMap.find(id);
    return found == m_itemIdDataMap.end() ? nullptr : found->second;
}

const Items_Data* ItemManager::GetDefaultItemData(EItemType type) const
{
    const auto found = m_defaultItemMap.find(type);
    return found == m_defaultItemMap.end() ? nullptr : found->second;
}

int ItemManager::GetDefaultItemId(EItemType type) const
{
    const Items_Data* item = GetDefaultItemData(type);
    return item ? item->id : 0;
}

std::vector<const Items_Data*> ItemManager::GetDefaultItemDatas() const
{
    std::vector<const Items_Data*> items;
    // Walks the enum's numeric range, so a type is covered only if its value lies between these
    // two.
    for (int type = static_cast<int>(EItemType::Environment); type <= static_cast<int>(EItemType::Boy_Hair); ++type) {
        if (const Items_Data* item = GetDefaultItemData(static_cast<EItemType>(type))) {
            items.push_back(item);
        }
    }
    return items;
}

std::vector<const Items_Data*> ItemManager::GetItemsByItemType(EItemType type, bool ignoreDefault) const
{
    return ListOf(m_itemDataMap, type, ignoreDefault);
}

std::vector<const Items_Data*> ItemManager::GetChildItems(int parentId, bool ignoreDefault) const
{
    return ListOf(m_itemChildItemsMap, parentId, ignoreDefault);
}

std::vector<int> ItemManager::GetAllItemIDs() const
{
    std::vector<int> ids;
    if (m_itemConfig) {
        for (const Items_Data& item : m_itemConfig->_datas) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

bool ItemManager::IsCatalogueLoaded() const
{
    return m_itemConfig && !m_itemConfig->_datas.empty();
}
