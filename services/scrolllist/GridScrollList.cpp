/*
 * Lays out equal cells in a grid and keeps row objects only for those that meet the viewport.
 * ResizeContent derives the cell pitch, the counts and the content size; Refresh and ScrollToItem
 * rely on those values, so a resize has to come first. A count of zero marks a grid without cells,
 * which both check before they divide.
 */
#include "services/scrolllist/GridScrollList.h"

#include "services/scrolllist/GridPos.h"
#include "services/scrolllist/ScrollListItem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace UI::LoopScrollList {

// The layout is held by reference, so settings passed in must outlive the list, and changes to
// them count at the next resize or refresh.
GridScrollList::GridScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate,
                               GridLayoutSettings* settings)
    : BaseScrollList(scrollView, std::move(rowTemplate)), layout(settings != nullptr ? *settings : m_ownLayout)
{
}

// The counts start at zero, so each early return leaves a grid without cells.
void GridScrollList::CountCells(int count)
{
    rowCount = 0;
    colCount = 0;
    if (_bigW <= 0.f || _bigH <= 0.f) {
        Log::Warning(Format("GridScrollList->ResizeContent: a cell of {0} x {1} (with its gaps) holds nothing", _bigW, _bigH));
        return;
    }
    if (layout.constraint == EGridConstraint::FLEXIBLE) {
        // The last cell needs no gap after it, so one gap is added to the room. With a viewport of
        // 320, paddings of 10, a gap of 10 and cells 90 wide, 310 / 100 gives 3 columns. The
        // result is written into the layout, shared settings included.
        const float room = viewportSize.x - layout.paddingLeft - layout.paddingRight + layout.gapX;
        layout.constraintCount = static_cast<int>(std::trunc(room / _bigW));
    }
    if (layout.constraintCount < 1) {
        Log::Warning(Format("GridScrollList->ResizeContent: {0} cells across or down holds nothing", layout.constraintCount));
        return;
    }
    if (count < 1) {
        return;
    }
    // A fixed count shrinks to the item count, so 2 items with a constraint of 4 make 2 columns; a
    // flexible grid keeps its full column count.
    const int fixed = layout.constraint == EGridConstraint::FLEXIBLE ? layout.constraintCount
                                                                     : std::min(count, layout.constraintCount);
    // Rounds up: 7 items at 3 per line give 6 / 3 + 1 = 3 lines.
    const int other = (count - 1) / fixed + 1;
    if (layout.constraint == EGridConstraint::FIXED_ROW_COUNT) {
        rowCount = fixed;
        colCount = other;
    } else {
        colCount = fixed;
        rowCount = other;
    }
}

void GridScrollList::ResizeContent(UpdateData& /*updateData*/)
{
    _bigW = itemDefaultfSize.x + layout.gapX;
    _bigH = itemDefaultfSize.y + layout.gapY;
    CountCells(ItemCount());
    // Takes off the gap after the last cell; the floor of 0 covers a grid without cells.
    float innerWidth = std::max(static_cast<float>(colCount) * _bigW - layout.gapX, 0.f);
    const float innerHeight = std::max(static_cast<float>(rowCount) * _bigH - layout.gapY, 0.f);
    if (layout.constraint == EGridConstraint::FLEXIBLE) {
        innerWidth = std::max(viewportSize.x - layout.paddingLeft - layout.paddingRight, 0.f);
    }
    SetContentSize({innerWidth + layout.paddingLeft + layout.paddingRight,
                    innerHeight + layout.paddingTop + layout.paddingBottom});
}

void GridScrollList::Refresh(UpdateData& /*updateData*/, int& startIndex)
{
    // CreateItem can reuse rows from the old set while it fills the emptied showing set.
    ShowingItems old = std::move(_showingItems);
    _showingItems.clear();
    startIndex = 0;
    if (HasCells()) {
        const float offsetX = std::max(-ContentPosition().x, 0.f);
        const float offsetY = std::max(ContentPosition().y, 0.f);
        // Measured from the first cell's corner, so a padding never hides a row that shows.
        const auto cellAt = [](float offset, float padding, float big) {
            return static_cast<int>(std::max(offset - padding, 0.f) / big);
        };
        const GridPos first(cellAt(offsetX, layout.paddingLeft, _bigW), cellAt(offsetY, layout.paddingTop, _bigH), colCount,
                            rowCount, _bigW, _bigH);
        // The last cell is inclusive. With a pitch of 100, a top padding of 20, an offset of 250
        // and a viewport 300 high, rows 2 to 5 are shown.
        const GridPos last(cellAt(offsetX + viewportSize.x, layout.paddingLeft, _bigW),
                           cellAt(offsetY + viewportSize.y, layout.paddingTop, _bigH), colCount, rowCount, _bigW, _bigH);
        const bool byColumn = layout.constraint == EGridConstraint::FIXED_ROW_COUNT;
        // AxisFlip changes its object, so it runs on a copy.
        startIndex = byColumn ? GridPos(first).AxisFlip().Index : first.Index;
        const int count = ItemCount();
        const auto show = [&](int column, int row) {
            const int index = byColumn ? column * rowCount + row : row * colCount + column;
            if (index < 0 || index >= count) {
                return false;
            }
            if (ScrollListItem* item = CreateItem(index, old)) {
                PlaceRow(*item, {static_cast<float>(column) * _bigW + layout.paddingLeft,
                                 -static_cast<float>(row) * _bigH - layout.paddingTop});
            }
            // The engine can be retired during CreateItem; the refresh then stops without touching
            // the rows again.
            return !IsRetired();
        };
        for (int outer = byColumn ? first.X : first.Y; outer <= (byColumn ? last.X : last.Y); ++outer) {
            for (int inner = byColumn ? first.Y : first.X; inner <= (byColumn ? last.Y : last.X); ++inner) {
                if (!(byColumn ? show(outer, inner) : show(inner, outer))) {
                    // Indexes grow along the inner loop, so the first one past the end finishes
                    // this line.
                    break;
                }
            }
            if (IsRetired()) {
                return;
            }
        }
    }
    RecycleUselessItems(old);
}

bool GridScrollList::AdjustmentItemSize(ScrollListItem& item)
{
    if (item.GetWidth() != itemDefaultfSize.x || item.GetHeight() != itemDefaultfSize.y) {
        item.SetWidth(itemDefaultfSize.x);
        item.SetHeight(itemDefaultfSize.y);
    }
    return false;
}

void GridScrollList::ScrollToItem(int index, bool isPlayAni)
{
    // Until the pending resize has run, the counts and pitch may be out of date.
    if (DeferWhileResizing([this, index, isPlayAni] { ScrollToItem(index, isPlayAni); })) {
        return;
    }
    if (!HasCells()) {
        ScrollToPosition(layout.paddingLeft, layout.paddingTop, isPlayAni);
        return;
    }
    int column = 0;
    int row = 0;
    if (layout.constraint == EGridConstraint::FIXED_ROW_COUNT) {
        column = index / rowCount;
        row = index - column * rowCount;
    } else {
        // With 3 columns, index 7 lands in row 2, column 1.
        row = index / colCount;
        column = index % colCount;
    }
    ScrollToPosition(static_cast<float>(column) * _bigW + layout.paddingLeft,
                     static_cast<float>(row) * _bigH + layout.paddingTop, isPlayAni);
}

}  // namespace UI::LoopScrollList
