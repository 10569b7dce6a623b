/*
 * Passes the poses of a list row to the row's cells, and leaves the cells alone when the data
 * holds no pose row.
 */
#include "minigames/photoshoot/PhotoshootPoseGroup.h"

#include "minigames/photoshoot/MiniGame_Photoshoot.h"

void PhotoshootPoseGroup::Refresh(const UI::LoopScrollList::ScrollData& data)
{
    if (const auto row = data.As<MiniGame_Photoshoot::PhotoshootPoseDataGroup>()) {
        BindCells(row->PoseInfos);
    }
}
