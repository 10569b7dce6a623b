#pragma once
#include "services/scrolllist/LoopScrollListControl.h"

namespace UI::LoopScrollList {

// The list control the screens use: a freshly shown row is filled with its data by its own
// LoopScrollListItem and takes the size that row asks for; a row shown again as it was is left be.
class LoopScrollView final : public LoopScrollListControl {
public:
    void OnListRefresh() override {}
    void OnRebuildContent() override {}
    void OnItemRender(ScrollListItem& item, const ScrollData& data, bool isFresh) override;
};

}  // namespace UI::LoopScrollList
