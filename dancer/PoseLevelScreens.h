#pragma once
#include "dancer/GameUI.h"
#include "dancer/LoseUI.h"
#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "dancer/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The pose level's reach into its scene's screens, each none when the scene has no such screen.
namespace PoseLevelScreens {

[[nodiscard]] inline GameUI* Hud()
{
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->GameUI() : nullptr;
}

[[nodiscard]] inline ProgressUI* Progress()
{
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->ProgressUI() : nullptr;
}

[[nodiscard]] inline LoseUI* Lose()
{
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->LoseUI() : nullptr;
}

inline void SetStartScreenActive(bool active)
{
    UIManager* ui = UIManager::Instance();
    if (::StartUI* start = ui != nullptr ? ui->StartUI() : nullptr) {
        start->GetGameObject().SetActive(active);
    }
}

inline void SetProgressActive(bool active)
{
    if (ProgressUI* progress = Progress()) {
        progress->GetGameObject().SetActive(active);
    }
}

// Where the level's popups go: the screens' canvas.
[[nodiscard]] inline Transform* PopupRoot()
{
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        return nullptr;
    }
    Transform* canvas = ui->GetTransform().Find(UIManager::POPUP_ROOT);
    return canvas != nullptr ? canvas : &ui->GetTransform();
}

}  // namespace PoseLevelScreens
