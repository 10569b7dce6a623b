#pragma once
#include "support/TestWorld.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class LevelManager;
class TempDir;

// The shipped game content, or a copy with some tables replaced, in a world with the game's templates
// registered, the level manager placed and the player at a level.
class LevelWorld {
public:
    // Tables by name ("RankingConfig") as JSON text, replacing the shipped ones.
    using Tables = std::map<std::string, std::string>;

    explicit LevelWorld(int level = 1, const Tables& tables = {}, bool filePrefs = false, bool rendering = false);
    ~LevelWorld();
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    TestWorld& World() { return *m_world; }
    LevelManager& Levels();
    // Stores the level, as the level manager reads it at start-up, and reads it again.
    void SetLevel(int level);
    // Stores the best stars of each of the levels from 1 to `count`.
    static void SetBestStars(int count, int stars);
    // A relaunch on the same data: the level manager is placed again.
    void Relaunch();

private:
    void PlaceLevelManager();

    std::unique_ptr<TempDir> m_content;
    std::unique_ptr<TestWorld> m_world;
};
