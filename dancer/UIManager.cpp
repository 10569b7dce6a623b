/*
 * Waking publishes this object as the shared instance and sets which screens are visible at first.
 * Popups are then created on demand under a child canvas that is looked up by name and remembered.
 * Each failure on that path logs an error and returns null.
 */
#include "dancer/UIManager.h"

#include "dancer/GameUI.h"
#include "dancer/LoseUI.h"
#include "dancer/StartUI.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/LevelManager.h"
#include "services/helpers/LoadTool.h"
#include "engine/ui/HandleWidgets.h"

int UIManager::CurrentLevel()
{
    return LevelManager::CurLevelOr(1);
}

void UIManager::Awake()
{
    // The last manager to wake becomes the one Instance returns.
    m_instance = Handle<UIManager>(this);
    SetSplashActive(false);
    HandleWidgets::SetShown(m_gameUI, false);
    HandleWidgets::SetShown(m_loseUI, false);
    HandleWidgets::SetShown(m_startUI, true);
}

void UIManager::SetSplashActive(bool active) { HandleWidgets::SetShown(m_splash, active); }

Transform* UIManager::UIRoot()
{
    // Looked up on first use, and again whenever the handle is empty, so a failed search is
    // retried on the next call.
    if (!uiRoot) {
        uiRoot = Handle<Transform>(GetTransform().Find(POPUP_ROOT));
    }
    return uiRoot.Get();
}

Transform* UIManager::ShowUI(const std::string& path)
{
    if (!PrefabRegistry::Has(path)) {
        Log::Error(MISSING_TEMPLATE + path);
        return nullptr;
    }
    Transform* root = UIRoot();
    if (root == nullptr) {
        Log::Error("UIManager->ShowUI: there is no child \"" + POPUP_ROOT + "\" to hold " + path);
        return nullptr;
    }
    GameObject* shown = LoadTool::Instantiate(path, root, LoadTool::TransStayOption::Non);
    if (shown == nullptr) {
        Log::Error(MISSING_TEMPLATE + path);
        return nullptr;
    }
    // A popup whose root has no RectTransform keeps its own size and place.
    if (RectTransform* rect = shown->GetRectTransform()) {
        UiFactory::Stretch(*rect);
    }
    return &shown->GetTransform();
}
