#include "minigames/DressingRoom.h"

#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "meta/DressSceneController.h"

bool IsDressingRoomShowing()
{
    const GameManager* game = GameManager::Instance();
    const DressSceneController* room = game != nullptr ? game->DressSceneController() : nullptr;
    return room != nullptr && room->GetGameObject().IsActiveSelf();
}
