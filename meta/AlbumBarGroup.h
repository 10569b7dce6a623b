#pragma once
#include "engine/core/Handle.h"
#include "services/scrolllist/LoopScrollListItem.h"

#include <vector>

class AlbumBarItem;
class RectTransform;

// One row of the album grid: three slots, each showing its entry of the row; a slot past the end
// of the grid is hidden.
class AlbumBarGroup : public UI::LoopScrollList::LoopScrollListItem {
public:
    [[nodiscard]] float GetWidth() const override;
    [[nodiscard]] float GetHeight() const override;
    void Refresh(const UI::LoopScrollList::ScrollData& data) override;

    Handle<RectTransform> m_rect;
    std::vector<Handle<AlbumBarItem>> m_images;
};
