/*
 * Names the list layouts and the ways a grid is constrained.
 */
#pragma once

namespace UI::LoopScrollList {

enum class EScrollListType { Horizontal = 0, Vertical = 1, Grid = 2 };

enum class EGridConstraint { FLEXIBLE = 0, FIXED_COLUMN_COUNT = 1, FIXED_ROW_COUNT = 2 };

}  // namespace UI::LoopScrollList
