#pragma once
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "game/PlaceholderLevel.h"

#include <filesystem>
#include <string>
#include <vector>

// The game started from its first scene on a small level table (or another content folder).
inline std::filesystem::path FlowContent(const std::string& variant = "")
{
    auto root = std::filesystem::path(TEST_FIXTURES_DIR) / "flow";
    return (variant.empty() ? root : root / variant) / "content";
}

inline TestWorldOptions StartSceneOptions(std::filesystem::path content = FlowContent(), bool filePrefs = false)
{
    TestWorldOptions options = GameWorldOptions(std::move(content));
    options.firstScene = "Boot";
    options.filePrefs = filePrefs;
    options.placeholderLevels = true;
    return options;
}

inline GameManager& Game() { return *GameManager::Instance(); }
inline LevelManager& Levels() { return *LevelManager::Instance(); }
inline LevelFunnelMgr& Funnel() { return *LevelFunnelMgr::Instance(); }
inline Color OverlayColor() { return Game().m_ui->GetColor(); }

// The placeholder of the level scene now loaded; null while none is.
inline PlaceholderLevel* CurrentPlaceholder()
{
    const Scene scene = SceneManager::GetSceneByName(Levels().LoadedScene());
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (auto* level = root->GetComponent<PlaceholderLevel>()) {
            return level;
        }
    }
    return nullptr;
}

// "load X" / "unload X" entries of the scene trace from `from` on.
inline std::vector<std::string> SceneTraceSince(std::size_t from)
{
    std::vector<std::string> entries;
    const auto& trace = SceneManager::Trace();
    for (std::size_t i = from; i < trace.size(); ++i) {
        entries.push_back(trace[i].action + " " + trace[i].name);
    }
    return entries;
}

inline bool StepUntilLevelLoaded(TestWorld& world, int maxFrames = 300)
{
    return world.StepUntil([] { return !Funnel().IsLevelLoading() && CurrentPlaceholder() != nullptr; }, maxFrames);
}
