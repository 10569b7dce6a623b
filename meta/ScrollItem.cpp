/*
 * Keeps a shared hold on the row's data, then shows cell i with item i and hides it where the slot
 * is null or lies past the array; when As yields nothing, the cells stay as they were.
 */
#include "meta/ScrollItem.h"

#include "engine/scene/GameObject.h"
#include "meta/ModelItem.h"
#include "meta/ScrollItemGroup.h"
#include "services/config/Items.h"

void ScrollItem::Refresh(const UI::LoopScrollList::ScrollData& data)
{
    m_scrollData = data.As<ScrollItemGroup>();
    if (!m_scrollData) {
        return;
    }
    for (std::size_t i = 0; i < _modelItems.size(); ++i) {
        ModelItem* cell = _modelItems[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const Items_Data* item = i < m_scrollData->m_ItemDatas.size() ? m_scrollData->m_ItemDatas[i] : nullptr;
        cell->GetGameObject().SetActive(item != nullptr);
        if (item != nullptr) {
            cell->Init(item->id, m_scrollData->callback);
        }
    }
}
