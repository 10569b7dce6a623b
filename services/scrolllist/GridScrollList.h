#pragma once
#include "services/scrolllist/BaseScrollList.h"
#include "services/scrolllist/LayoutSettings.h"

namespace UI::LoopScrollList {

// Rows in cells of the template's size, row by row, or column by column with a fixed row count.
// A grid that cannot have a cell (a count of 0, a flexible grid narrower than one cell, a cell of
// size 0) logs why and shows nothing.
class GridScrollList final : public BaseScrollList {
public:
    // Without settings the list keeps default ones of its own.
    GridScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate,
                   GridLayoutSettings* settings = nullptr);

    void ScrollToItem(int index, bool isPlayAni) override;
    void ScrollToPosition(float x, float y, bool isPlayAni)
    {
        BaseScrollList::ScrollToPosition(Vector2(x, y), isPlayAni);
    }
    using BaseScrollList::ScrollToPosition;

    [[nodiscard]] int RowCount() const { return rowCount; }
    [[nodiscard]] int ColumnCount() const { return colCount; }

    GridLayoutSettings& layout;

protected:
    void ResizeContent(UpdateData& updateData) override;
    void Refresh(UpdateData& updateData, int& startIndex) override;
    bool AdjustmentItemSize(ScrollListItem& item) override;

private:
    [[nodiscard]] bool HasCells() const { return rowCount >= 1 && colCount >= 1 && _bigW > 0.f && _bigH > 0.f; }
    // Rows and columns for the constraint; both 0 (logged) when the grid can have no cell.
    void CountCells(int count);

    GridLayoutSettings m_ownLayout;
    int rowCount = 0;
    int colCount = 0;
    float _bigW = 0.f;
    float _bigH = 0.f;
};

}  // namespace UI::LoopScrollList
