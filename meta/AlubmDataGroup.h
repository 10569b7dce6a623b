#pragma once
#include "meta/AlubmData.h"

#include <functional>
#include <memory>
#include <vector>

// One row of the album grid: exactly three entries, empty past the end of the grid.
struct AlubmDataGroup {
    int ID = 0;
    std::vector<std::shared_ptr<AlubmData>> Alubm;
    std::function<void()> CallBack;
};
