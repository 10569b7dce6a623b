/*
 * Sets up the pose level's screens without the level itself running: a stored level number, the
 * level manager, the menu's parts, a disabled pose level and then the canvas. The constructor ends
 * with one stepped frame, so a test starts on screens that have already had their first frame.
 * ShowHud and MoveBarTo step the same world until the screens have caught up.
 */
#include "PoseScreensWorld.h"

#include "dancer/GameUI.h"
#include "dancer/PoseLevel.h"
#include "dancer/ProgressUI.h"
#include "dancer/UIManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "flow/LevelManager.h"

#include <gtest/gtest.h>

namespace {
std::filesystem::path ScreensContent() { return std::filesystem::path(TEST_FIXTURES_DIR) / "posescreens" / "content"; }
}  // namespace

PoseScreensWorld::PoseScreensWorld(int level, bool rendering, const MenuSetUp& prepareMenu)
    : PoseScreensWorld(ScreensContent(), level, rendering, prepareMenu)
{
}

std::unique_ptr<PoseScreensWorld> PoseScreensWorld::WithoutLevelTable(int level)
{
    // The constructor taking a content folder is private, so std::make_unique could not call it.
    return std::unique_ptr<PoseScreensWorld>(new PoseScreensWorld(FixtureContent(), level, false, {}));
}

PoseScreensWorld::PoseScreensWorld(std::filesystem::path content, int level, bool rendering,
                                   const MenuSetUp& prepareMenu)
    : m_world(std::make_unique<TestWorld>(GameWorldOptions(std::move(content), rendering)))
{
    // Stored before Init, so that the manager comes up at this level.
    Prefs::SetInt(LevelManager::LEVEL_KEY, level);
    GameObject::Create("LevelManager").AddComponent<LevelManager>().Init();
    m_menu = TestMenu::Build();
    if (prepareMenu) {
        prepareMenu(m_menu);
    }
    m_level = &GameObject::Create("PoseLevel").AddComponent<PoseLevel>();
    m_level->SetEnabled(false);  // the screens alone: the level does not set itself up
    m_level->m_levelConfig.m_levelTitle = Title;
    GameObject* canvas = Object::Instantiate(*PrefabRegistry::Find(UIManager::TEMPLATE_PATH));
    m_screens = canvas->GetComponent<UIManager>();
    m_world->Step();
}

LevelManager& PoseScreensWorld::Levels() { return *LevelManager::Instance(); }
GameUI& PoseScreensWorld::Hud() { return *m_screens->GameUI(); }
ProgressUI& PoseScreensWorld::Progress() { return *m_screens->ProgressUI(); }
StartUI& PoseScreensWorld::Start() { return *m_screens->StartUI(); }
LoseUI& PoseScreensWorld::Lose() { return *m_screens->LoseUI(); }

void PoseScreensWorld::ShowHud()
{
    Hud().Show();
    m_world->StepSeconds(1.6f);
}

void PoseScreensWorld::MoveBarTo(float progress)
{
    if (Level().OnProgressUpdate) {
        Level().OnProgressUpdate(progress);
    } else {
        Progress().SetProgress(progress);
    }
    // Exact equality can hold because the bar stops on its target instead of passing it. A whole
    // bar takes 30 frames at two per second, so 120 leave ample room. A failure here returns from
    // this helper only; the calling test runs on.
    ASSERT_TRUE(m_world->StepUntil([this, progress] { return Progress().CurrentProgress() == progress; }, 120));
}
