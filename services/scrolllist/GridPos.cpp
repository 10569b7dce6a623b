/*
 * Turns a column and row into a grid cell; AxisFlip then swaps its index to column-by-column
 * order.
 */
#include "services/scrolllist/GridPos.h"

#include <algorithm>

namespace UI::LoopScrollList {

GridPos::GridPos(int x, int y, int columns, int rows, float width, float height)
{
    if (columns == 0 || rows == 0) {
        return;
    }
    rowCount = rows;
    columnCount = columns;
    cellWidth = width;
    cellHeight = height;
    X = std::min(x, columns - 1);
    Y = std::min(y, rows - 1);
    PixelX = static_cast<float>(x) * width;
    PixelY = static_cast<float>(y) * height;
    // Index uses the unclamped x and y, whereas AxisFlip works from the clamped X and Y.
    Index = columns * y + x;
}

GridPos& GridPos::AxisFlip()
{
    Index = rowCount * X + Y;
    return *this;
}

}  // namespace UI::LoopScrollList
