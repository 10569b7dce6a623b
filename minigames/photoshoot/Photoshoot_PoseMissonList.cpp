/*
 * Loads the pose missions from their fixed asset path through the shared loader.
 */
#include "minigames/photoshoot/Photoshoot_PoseMissonList.h"

std::optional<Photoshoot_PoseMissonList> Photoshoot_PoseMissonList::Load()
{
    return LoadAsset<Photoshoot_PoseMissonList>(AssetPath, "Photoshoot_PoseMissonList->Load");
}
