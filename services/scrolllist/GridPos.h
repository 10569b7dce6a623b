#pragma once

namespace UI::LoopScrollList {

// A cell of a grid list: its column and row (clamped to the grid), its unclamped pixel offset and
// the index of the list row it shows (-1 for a grid without cells).
struct GridPos {
    GridPos() = default;
    GridPos(int x, int y, int columnCount, int rowCount, float cellWidth, float cellHeight);

    // The index of a grid filled column by column.
    GridPos& AxisFlip();

    int X = 0;
    int Y = 0;
    float PixelX = 0.f;
    float PixelY = 0.f;
    int Index = -1;
    int rowCount = 0;
    int columnCount = 0;
    float cellWidth = 0.f;
    float cellHeight = 0.f;
};

}  // namespace UI::LoopScrollList
