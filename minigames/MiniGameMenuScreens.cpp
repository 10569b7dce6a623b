/*
 * Switches two of the menu's screens on and off, and does nothing when the menu or the screen is
 * missing.
 */
#include "minigames/MiniGameMenuScreens.h"

#include "minigames/DressingRoom.h"

#include "engine/scene/GameObject.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/MainGamingUI.h"

void MiniGameMenuScreens::HideBeginScreenUnlessDressing()
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    // An open dressing room makes this call do nothing, with no later retry, so the caller has to
    // ask again after the room closes.
    if (menu == nullptr || menu->GameBeginUI() == nullptr || IsDressingRoomShowing()) {
        return;
    }
    menu->GameBeginUI()->GetGameObject().SetActive(false);
}

void MiniGameMenuScreens::SetInPlayScreenShown(bool shown)
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (::MainGamingUI* inPlay = menu != nullptr ? menu->MainGamingUI() : nullptr) {
        inPlay->GetGameObject().SetActive(shown);
    }
}
