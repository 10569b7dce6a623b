/*
 * Fills freshly shown rows through their own row component.
 */
#include "services/scrolllist/LoopScrollView.h"

#include "services/scrolllist/LoopScrollListItem.h"
#include "services/scrolllist/ScrollListItem.h"

#include "engine/scene/GameObject.h"

namespace UI::LoopScrollList {

void LoopScrollView::OnItemRender(ScrollListItem& item, const ScrollData& data, bool isFresh)
{
    if (!isFresh) {
        return;
    }
    if (auto* row = item.GetGameObject().GetComponent<LoopScrollListItem>()) {
        // The data goes in first because the size a row asks for may depend on it.
        row->Refresh(data);
        row->ReSetSize();
    }
}

}  // namespace UI::LoopScrollList
