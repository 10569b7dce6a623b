/*
 * Answers from the managers as they are at each call; a missing manager or room counts as closed,
 * so callers need no null checks of their own.
 */
#include "minigames/DressingRoom.h"

#include "engine/scene/GameObject.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "meta/DressSceneController.h"

bool IsDressingRoomShowing()
{
    const GameManager* game = GameManager::Instance();
    const DressSceneController* room = game != nullptr ? game->DressSceneController() : nullptr;
    return room != nullptr && room->GetGameObject().IsActiveSelf();
}

bool IsDressingRoomOpenOrOpening()
{
    const GameMainUIManager* menu = GameMainUIManager::Instance();
    // The guide counts while the room's object is still inactive.
    return IsDressingRoomShowing() || (menu != nullptr && menu->IsDressUpgradeGuidePlaying());
}
