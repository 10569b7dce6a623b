#pragma once
#include "support/TestWorld.h"
#include "support/game/TestMenu.h"

#include <functional>
#include <memory>
#include <string>

class GameUI;
class LevelManager;
class LoseUI;
class PoseLevel;
class ProgressUI;
class StartUI;
class UIManager;

// The pose level's canvas made from its template over an eighteen-row level table
// (tests/fixtures/posescreens: pose rows but for shoe levels 3 and 9, rotate levels 5 and 12, a
// dance level 7 and shows at 4, 6 and 8), beside the menu's parts, with the level manager at a
// level and a pose level whose configuration is titled `Title`; one frame stepped.
class PoseScreensWorld {
public:
    static inline const std::string Title = "Raise your arms";

    // `prepareMenu` runs on the menu's parts before the canvas is made.
    using MenuSetUp = std::function<void(TestMenu&)>;
    explicit PoseScreensWorld(int level = 2, bool rendering = false, const MenuSetUp& prepareMenu = {});
    // The level's table has no rows at all.
    static std::unique_ptr<PoseScreensWorld> WithoutLevelTable(int level);

    TestWorld& World() { return *m_world; }
    TestMenu& Menu() { return m_menu; }
    PoseLevel& Level() { return *m_level; }
    LevelManager& Levels();
    UIManager& Screens() { return *m_screens; }
    GameUI& Hud();
    ProgressUI& Progress();
    StartUI& Start();
    LoseUI& Lose();

    // Shows the heads-up display, as the level does on "StartGame", and steps through the
    // thumbnail's start animation (1.5 s) so that play is on.
    void ShowHud();
    // Steps until the bar has reached `progress` after the match value went there.
    void MoveBarTo(float progress);

private:
    PoseScreensWorld(std::filesystem::path content, int level, bool rendering, const MenuSetUp& prepareMenu);

    std::unique_ptr<TestWorld> m_world;
    TestMenu m_menu;
    PoseLevel* m_level = nullptr;
    UIManager* m_screens = nullptr;
};
