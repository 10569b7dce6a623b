/*
 * Declares the static entry points for loading, unloading and finding scenes by name, the registry
 * of functions that build them, and a trace of recent loads and unloads.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BuildContext;
using SceneBuilder = void (*)(BuildContext&);

// Single first unloads the scenes already there, except the persistent one; Additive keeps them
// and refuses a name that is already loaded.
enum class ELoadSceneMode { Single, Additive };

class SceneRegistry {
public:
    static void Register(std::string name, SceneBuilder builder);
    [[nodiscard]] static bool Has(std::string_view name);
    static void Clear();
};

struct SceneTraceEntry {
    std::int64_t frame = 0;
    std::string action;  // "load" or "unload"
    std::string name;
};

class SceneManager {
public:
    // The scene of this name is created on first need and survives Single loads.
    static constexpr const char* PersistentSceneName = "KeepAcrossLoads";

    static Scene LoadScene(std::string_view name, ELoadSceneMode mode = ELoadSceneMode::Single);
    static AsyncOp LoadSceneAsync(std::string_view name, ELoadSceneMode mode = ELoadSceneMode::Single);
    static AsyncOp UnloadSceneAsync(std::string_view name);
    static bool SetActiveScene(Scene scene);
    static Scene GetActiveScene();
    static Scene GetSceneByName(std::string_view name);
    static int SceneCount();
    static Event<Scene>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    static const std::vector<SceneTraceEntry>& Trace();  // the newest loads and unloads, at least 1000
};
