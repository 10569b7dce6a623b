#pragma once
#include <array>
#include <functional>

struct Items_Data;

// One row of a wardrobe grid: its number from 0, one item per cell (none past the end of the
// list) and what a tap on a cell calls with the cell's item id.
struct ScrollItemGroup {
    static constexpr int CellCount = 3;

    int Group_ID = 0;
    std::array<const Items_Data*, CellCount> m_ItemDatas{};
    std::function<void(int id)> callback;
};
