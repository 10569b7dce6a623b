/*
 * Prepares a game world at a chosen level. Without replacement tables it reads the shipped content
 * directly; with them it copies the content to a temporary folder and writes the tables there,
 * leaving the source untouched. The level is stored in Prefs before the level manager is placed,
 * because Init reads it.
 */
#include "support/game/LevelWorld.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "flow/LevelManager.h"
#include "support/TempDir.h"

#include <fstream>

namespace {
std::filesystem::path CopyContent(const TempDir& folder, const LevelWorld::Tables& tables)
{
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(GameContent(), content, std::filesystem::copy_options::recursive);
    for (const auto& [name, json] : tables) {
        // Replaces the whole file. The temporary stream closes at the end of the statement, so the
        // text is written before the engine starts.
        std::ofstream(content / "resources/GLD/GoogleConfigs" / (name + ".json")) << json;
    }
    return content;
}

TestWorldOptions Options(std::filesystem::path content, bool filePrefs, bool rendering)
{
    TestWorldOptions options = GameWorldOptions(std::move(content), rendering);
    options.filePrefs = filePrefs;
    return options;
}
}  // namespace

LevelWorld::LevelWorld(int level, const Tables& tables, bool filePrefs, bool rendering)
{
    std::filesystem::path content = GameContent();
    if (!tables.empty()) {
        // Declared before m_world, the folder is destroyed after it and outlasts the engine
        // reading from it.
        m_content = std::make_unique<TempDir>();
        content = CopyContent(*m_content, tables);
    }
    m_world = std::make_unique<TestWorld>(Options(content, filePrefs, rendering));
    Prefs::SetInt("LEVEL", level);
    PlaceLevelManager();
}

// Defined here because TempDir is only forward-declared in the header, and unique_ptr needs the
// full type to delete it.
LevelWorld::~LevelWorld() = default;

LevelManager& LevelWorld::Levels() { return *LevelManager::Instance(); }

void LevelWorld::SetLevel(int level)
{
    Prefs::SetInt("LEVEL", level);
    Levels().Init();
}

void LevelWorld::SetBestStars(int count, int stars)
{
    for (int level = 1; level <= count; ++level) {
        Prefs::SetInt("Pose_Level_" + std::to_string(level), stars);
    }
}

void LevelWorld::Relaunch()
{
    m_world->Relaunch();
    PlaceLevelManager();
}

void LevelWorld::PlaceLevelManager()
{
    GameObject& object = GameObject::Create("LevelManager");
    object.AddComponent<LevelManager>().Init();
}
