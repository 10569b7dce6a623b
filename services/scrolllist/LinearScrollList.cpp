/*
 * Lays out rows in one line along the axis given at construction and asks for row objects only
 * around the viewport. ResizeContent sums the model lengths into the content size, which Refresh
 * reads to pick the first row and place rows until the viewport is full. AdjustmentItemSize writes
 * a row's real size back into its model for the next measure. ResizeContent, Refresh and
 * ScrollToItem add up the same padding, lengths and gaps, so a change to one sum must be made in
 * the others.
 */
#include "services/scrolllist/LinearScrollList.h"

#include "services/scrolllist/ScrollListItem.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace UI::LoopScrollList {

LinearScrollList::LinearScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate, int axis)
    : BaseScrollList(scrollView, std::move(rowTemplate)), m_axis(axis)
{
}

float LinearScrollList::ModelLength(const ScrollListItemModel& model) const
{
    return m_axis == 0 ? model.width : model.height;
}

void LinearScrollList::SetModelLength(ScrollListItemModel& model, float length) const
{
    (m_axis == 0 ? model.width : model.height) = length;
}

// Down the list the content rises (y grows); across it the content moves left (x falls).
float LinearScrollList::Offset() const { return m_axis == 0 ? -ContentPosition().x : ContentPosition().y; }

void LinearScrollList::SetOffset(float offset)
{
    Vector2 position = ContentPosition();
    // An offset of 120 puts the content at x = -120 across or y = 120 down; the other axis keeps
    // its value.
    position[m_axis] = m_axis == 0 ? -offset : offset;
    SetContentPosition(position);
}

void LinearScrollList::ResizeContent(UpdateData& /*updateData*/)
{
    float length = PaddingStart() + PaddingEnd();
    for (std::size_t i = 0; i < _itemModels.size(); ++i) {
        // Gaps go between rows only: three rows of 50 with a gap of 10 and paddings of 5 give 10 +
        // 150 + 20 = 180.
        length += ModelLength(*_itemModels[i]) + (i > 0 ? Gap() : 0.f);
    }
    Vector2 size = viewportSize;
    size[m_axis] = length;
    SetContentSize(size);
}

void LinearScrollList::Refresh(UpdateData& updateData, int& startIndex)
{
    if (updateData.keepPaddingType == EKeepPaddingType::END) {
        // Rows added or removed before the first shown one must not move what is on screen.
        const float grown = Content().GetRect().Size()[m_axis] - updateData.tempLastContentRect.Size()[m_axis];
        // If the content grew from 1000 to 1100, a start of 200 becomes 300, so 800 still lies
        // between it and the end.
        SetOffset(contentRenderStartPos + grown);
    }
    const float viewLength = viewportSize[m_axis];
    const float hidden = std::max(Content().GetRect().Size()[m_axis] - viewLength, 0.f);
    // The clamp only steers the choice of rows; content pulled past an edge is not moved back
    // here.
    const float offset = std::clamp(Offset(), 0.f, hidden);
    contentRenderStartPos = offset;

    const int count = ItemCount();
    int index = 0;
    float start = PaddingStart();
    // With rows of 50, a gap of 10, no padding and an offset of 115, rows 0 and 1 end at 50 and
    // 110 and are skipped, so row 2 at 120 is the first. A row that ends exactly at the offset is
    // kept.
    while (index < count && start + ModelLength(*_itemModels[static_cast<std::size_t>(index)]) < offset) {
        start += ModelLength(*_itemModels[static_cast<std::size_t>(index)]) + Gap();
        ++index;
    }
    startIndex = index;

    ShowingItems old = std::move(_showingItems);
    _showingItems.clear();
    for (; index < count; ++index) {
        ScrollListItem* item = CreateItem(index, old);
        // Rendering a row can lead a screen to call Init, which retires this engine, so the pass
        // must stop here.
        if (IsRetired()) {
            return;
        }
        if (item != nullptr) {
            PlaceRow(*item, m_axis == 0 ? Vector2(start, 0.f) : Vector2(0.f, -start));
        }
        start += ModelLength(*_itemModels[static_cast<std::size_t>(index)]) + Gap();
        // The start already includes the gap, so the loop ends once the next row would begin at or
        // past the viewport's far edge.
        if (start - offset >= viewLength) {
            break;
        }
    }
    RecycleUselessItems(old);
}

bool LinearScrollList::AdjustmentItemSize(ScrollListItem& item)
{
    if (item.index < 0 || item.index >= ItemCount()) {
        return false;
    }
    ScrollListItemModel& model = *_itemModels[static_cast<std::size_t>(item.index)];
    const float actual = m_axis == 0 ? item.GetWidth() : item.GetHeight();
    // The exact comparison settles: the value stored is the one read, so an unchanged row reports
    // no change next time.
    if (actual == ModelLength(model)) {
        return false;
    }
    SetModelLength(model, actual);
    return true;
}

void LinearScrollList::ScrollToItem(int index, bool isPlayAni)
{
    if (DeferWhileResizing([this, index, isPlayAni] { ScrollToItem(index, isPlayAni); })) {
        return;
    }
    // An index of 9 among 5 rows becomes 4. An empty list gives 0, which keeps the clamp bounds in
    // order and scrolls to the start padding.
    const int target = std::clamp(index, 0, std::max(ItemCount() - 1, 0));
    float start = PaddingStart();
    for (int i = 0; i < target && i < ItemCount(); ++i) {
        start += ModelLength(*_itemModels[static_cast<std::size_t>(i)]) + Gap();
    }
    Vector2 position(0.f);
    position[m_axis] = start;
    ScrollToPosition(position, isPlayAni);
}

}  // namespace UI::LoopScrollList
