#pragma once
#include "engine/core/Handle.h"
#include "services/scrolllist/LoopScrollListItem.h"

#include <memory>
#include <vector>

class ModelItem;
struct ScrollItemGroup;

// One row of a wardrobe grid: three cells, each bound to its item of the row's data; a cell past
// the end of the list is hidden.
class ScrollItem : public UI::LoopScrollList::LoopScrollListItem {
public:
    static constexpr float Width = 600.f;
    static constexpr float Height = 200.f;

    [[nodiscard]] float GetWidth() const override { return Width; }
    [[nodiscard]] float GetHeight() const override { return Height; }
    void Refresh(const UI::LoopScrollList::ScrollData& data) override;

    [[nodiscard]] const std::vector<Handle<ModelItem>>& Cells() const { return _modelItems; }

    std::vector<Handle<ModelItem>> _modelItems;

private:
    std::shared_ptr<const ScrollItemGroup> m_scrollData;
};
