#pragma once
#include "services/scrolllist/ScrollListEnums.h"

namespace UI::LoopScrollList {

// Paddings and gaps of the three list layouts, in interface units.
struct VerticalLayoutSettings {
    float paddingTop = 0.f;
    float paddingBottom = 0.f;
    float gap = 0.f;
};

struct HorizontalLayoutSettings {
    float paddingLeft = 0.f;
    float paddingRight = 0.f;
    float gap = 0.f;
};

struct GridLayoutSettings {
    float paddingLeft = 0.f;
    float paddingRight = 0.f;
    float paddingTop = 0.f;
    float paddingBottom = 0.f;
    float gapX = 0.f;
    float gapY = 0.f;
    EGridConstraint constraint = EGridConstraint::FLEXIBLE;
    int constraintCount = 2;  // a flexible grid writes the number of columns that fit here
};

}  // namespace UI::LoopScrollList
