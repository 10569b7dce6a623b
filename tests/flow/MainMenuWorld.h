#pragma once
#include "FlowWorld.h"
#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/MainMenuCanvas.h"
#include "meta/AuditionUI.h"
#include "meta/PopupTemplate.h"
#include "meta/StageSelectPopup.h"

#include <filesystem>
#include <memory>
#include <string>

// Stand-ins for popup templates the game does not ship yet: the bare wardrobe popup.
inline GameObject& BuildTestWardrobe(BuildContext& context) { return PopupTemplate::Root(context, "ChangeModelUI"); }

inline void RegisterTestPopups()
{
    PrefabRegistry::Register(GameMainUIManager::CHANGE_MODEL_UI, &BuildTestWardrobe);
}

// The game's menu canvas over a level manager at a level and the level sequence of a small table,
// without the game manager, so no level scene ever loads: the test shows the begin screen again
// as the funnel does before each level load.
class MainMenuWorld {
public:
    explicit MainMenuWorld(int level, std::filesystem::path content = FlowContent(), bool testPopups = true)
    {
        m_world = std::make_unique<TestWorld>(GameWorldOptions(std::move(content)));
        if (testPopups) {
            RegisterTestPopups();
        }
        // The first showing at creation draws nothing while no level sequence exists.
        LevelFunnelMgr::Instance();
        Prefs::SetInt(LevelManager::LEVEL_KEY, level);
        // Not a fresh install: the audition is already done.
        Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
        {
            BuildContext context;
            m_levels = &context.Create("LevelManager").AddComponent<LevelManager>();
            m_menu = &BuildMainMenu(context);
        }
        m_levels->Init();
        ShowBegin();
        m_world->Step();
    }

    TestWorld& World() { return *m_world; }
    GameMainUIManager& Menu() { return *m_menu; }
    GameBeginUI& Begin() { return *m_menu->GameBeginUI(); }
    LevelManager& Levels() { return *m_levels; }

    // What the funnel does before each level load.
    void ShowBegin()
    {
        GameObject& screen = Begin().GetGameObject();
        screen.SetActive(false);
        screen.SetActive(true);
    }
    void SetLevel(int level)
    {
        Prefs::SetInt(LevelManager::LEVEL_KEY, level);
        m_levels->Init();
    }
    // The popup of that template under the popup root, if one is there and not being destroyed.
    GameObject* PopupNamed(const std::string& name)
    {
        Transform* root = m_menu->GetTransform().Find(GameMainUIManager::POPUP_ROOT);
        for (int i = 0; root != nullptr && i < root->GetChildCount(); ++i) {
            GameObject& child = root->GetChild(i)->GetGameObject();
            if (child.GetName() == name + "(Clone)" && !child.IsPendingDestroy()) {
                return &child;
            }
        }
        return nullptr;
    }

private:
    std::unique_ptr<TestWorld> m_world;
    GameMainUIManager* m_menu = nullptr;
    LevelManager* m_levels = nullptr;
};
