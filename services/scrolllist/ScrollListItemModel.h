#pragma once
#include "services/scrolllist/ScrollData.h"

namespace UI::LoopScrollList {

// One row of the list: its data and its current size.
struct ScrollListItemModel {
    ScrollData data;
    float width = 0.f;
    float height = 0.f;
};

}  // namespace UI::LoopScrollList
