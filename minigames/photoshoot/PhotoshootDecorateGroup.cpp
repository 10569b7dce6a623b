/*
 * Hands a scroll row's dress entries to its cells; data of another type leaves the cells as they
 * were.
 */
#include "minigames/photoshoot/PhotoshootDecorateGroup.h"

#include "minigames/photoshoot/MiniGame_Photoshoot.h"

void PhotoshootDecorateGroup::Refresh(const UI::LoopScrollList::ScrollData& data)
{
    if (const auto row = data.As<MiniGame_Photoshoot::PhotoshootDecorateDataGroup>()) {
        BindCells(row->DressInfos);
    }
}
