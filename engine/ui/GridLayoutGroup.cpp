/*
 * Lays children out in a grid of equal cells and reports the size such a grid needs. CellCounts
 * turns the constraint and the rectangle into columns and rows; SetLayout uses them to place each
 * child by its index, while GetPreferredSize measures the cells the children occupy. Both read the
 * child list afresh and keep no result between calls, so a changed setting takes effect when they
 * next run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void GridLayoutGroup::SetConstraint(EConstraint constraint, int count)
{
    m_constraint = constraint;
    // At least one, since the count is used as a divisor.
    m_constraintCount = std::max(count, 1);
}

Vector2Int GridLayoutGroup::CellCounts(Vector2 size, int children) const
{
    const auto fitting = [this, size](int axis) {
        // A line of n cells has n - 1 gaps, so one spacing is added before dividing: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The extra 0.001 keeps a rounding error
        // from dropping a cell that fits exactly.
        const float room = size[axis] - PaddingTotal(axis) + m_spacing[axis] + 0.001f;
        return std::max(1, static_cast<int>(std::floor(room / (m_cellSize[axis] + m_spacing[axis]))));
    };
    const auto divideUp = [](int total, int by) { return std::max(1, (total + by - 1) / by); };
    switch (m_constraint) {
    case EConstraint::FixedColumnCount:
        return {m_constraintCount, divideUp(children, m_constraintCount)};
    case EConstraint::FixedRowCount:
        return {divideUp(children, m_constraintCount), m_constraintCount};
    case EConstraint::Flexible:
        break;
    }
    return {fitting(0), fitting(1)};
}

void GridLayoutGroup::SetLayout()
{
    const RectTransform* own = OwnRect();
    if (own == nullptr) {
        return;
    }
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const Vector2 size = own->GetRect().Size();
    const Vector2Int cells = CellCounts(size, count);
    const bool rowsFirst = m_startAxis == EStartAxis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? cells.x : cells.y);
    const int lines = (count + perLine - 1) / perLine;
    // Unused cells are left out of the block that gets aligned: 2 children with room for 5 per row
    // give 2 columns, so the pair is aligned rather than a row of five.
    const int columns = rowsFirst ? std::min(perLine, count) : std::min(cells.x, lines);
    const int rows = rowsFirst ? std::min(cells.y, lines) : std::min(perLine, count);
    const Vector2 required(static_cast<float>(columns) * m_cellSize.x + static_cast<float>(columns - 1) * m_spacing.x,
                           static_cast<float>(rows) * m_cellSize.y + static_cast<float>(rows - 1) * m_spacing.y);
    const Vector2 start(PaddingStart(0) + (size.x - PaddingTotal(0) - required.x) * Alignment(0),
                        PaddingStart(1) + (size.y - PaddingTotal(1) - required.y) * Alignment(1));
    const bool fromRight = m_startCorner == ECorner::UpperRight || m_startCorner == ECorner::LowerRight;
    const bool fromBottom = m_startCorner == ECorner::LowerLeft || m_startCorner == ECorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirroring swaps indices within the block: of 3 columns, column 0 becomes 2, so a short
        // last row gathers at the right.
        if (fromRight) {
            column = columns - 1 - column;
        }
        if (fromBottom) {
            row = rows - 1 - row;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(column), m_cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(row), m_cellSize.y);
    }
}

float GridLayoutGroup::GetPreferredSize(int axis) const
{
    const int count = static_cast<int>(LayoutChildren().size());
    if (count == 0) {
        return PaddingTotal(axis);
    }
    const auto divideUp = [](int total, int by) { return (total + by - 1) / by; };
    Vector2Int cells{count, 1};
    if (m_constraint == EConstraint::FixedColumnCount) {
        cells = {std::min(count, m_constraintCount), divideUp(count, m_constraintCount)};
    } else if (m_constraint == EConstraint::FixedRowCount) {
        cells = {divideUp(count, m_constraintCount), std::min(count, m_constraintCount)};
    } else if (const RectTransform* own = OwnRect(); own != nullptr && axis == 1) {
        // The height depends on the rectangle's present width, so the width has to be settled
        // before this is asked. Seven children with room for 3 across need 3 rows.
        cells.x = std::min(count, CellCounts(own->GetRect().Size(), count).x);
        cells.y = divideUp(count, cells.x);
    }
    const auto n = static_cast<float>(cells[axis]);
    return n * m_cellSize[axis] + (n - 1.f) * m_spacing[axis] + PaddingTotal(axis);
}
