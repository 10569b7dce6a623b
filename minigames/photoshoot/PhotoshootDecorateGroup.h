#pragma once
#include "minigames/photoshoot/PhotoshootDecorateItem.h"
#include "minigames/photoshoot/PhotoshootListRow.h"

// A row of a dress list: one cell per item of the row.
class PhotoshootDecorateGroup : public PhotoshootListRow<PhotoshootDecorateItem> {
public:
    void Refresh(const UI::LoopScrollList::ScrollData& data) override;
};
