#pragma once
#include "minigames/photoshoot/PhotoshootListRow.h"
#include "minigames/photoshoot/PhotoshootPoseItem.h"

// A row of the pose list: one cell per pose of the row.
class PhotoshootPoseGroup : public PhotoshootListRow<PhotoshootPoseItem> {
public:
    void Refresh(const UI::LoopScrollList::ScrollData& data) override;
};
