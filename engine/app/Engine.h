#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/time/Clock.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {
class World;
class RoutineScheduler;
}  // namespace engine::detail

struct EngineConfig {
    bool headless = true;
    bool rendering = true;
    glm::ivec2 screen{720, 1280};
    glm::ivec2 windowSize{405, 720};  // window client size; the screen is scaled into it, letter-boxed
    std::optional<Rect> safeArea;     // none: the whole screen
    float fixedStep = 1.f / 60.f;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;     // empty: no files (tests with memory preferences)
    std::filesystem::path contentDir;  // empty: the source tree's content/
    int memoryMb = 4096;
    std::string language;
    bool offline = false;
    std::unique_ptr<IClock> clock;  // default: ManualClock headless, SystemClock in a window
    bool memoryPrefs = false;       // preferences in memory only, even with a data folder (tests)
    std::unique_ptr<IAudioBackend> audio;  // default: silent headless, SDL_mixer in a window
    bool decodeAudio = true;                // false: compressed clip lengths from <clip>.meta.json or 1 s
};

// One running game: the object store, the routine scheduler, the modules' systems and the frame
// loop. Exactly one exists at a time.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    void Step();                   // one frame
    int Run(int maxFrames = -1);   // until quit or maxFrames; returns the number of frames run
    [[nodiscard]] bool HasQuit() const { return m_quitDone; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const
    {
        for (const auto& s : m_systems) {
            if (auto* typed = dynamic_cast<T*>(s.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // Post-animation hooks live as long as their owner.
    void AddPostAnimationHook(const Object& owner, PostAnimationHook& hook);
    void RemovePostAnimationHook(const PostAnimationHook& hook);

    // Window focus and minimise; delivered to components in the input phase and flushing files.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);

    void SimulateKill();  // tests: drop everything, no quit sequence, no flush

    [[nodiscard]] const EngineConfig& Config() const { return m_config; }
    [[nodiscard]] IClock& Clock() const { return *m_config.clock; }

private:
    void InstallPreferences();
    void RunQuitSequence();
    void RunPostAnimation();
    void Persist();

    EngineConfig m_config;
    std::unique_ptr<engine::detail::World> m_world;
    std::unique_ptr<engine::detail::RoutineScheduler> m_scheduler;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    struct HookEntry {
        Handle<Object> owner;
        PostAnimationHook* hook;
    };
    std::vector<HookEntry> m_postAnimationHooks;
    double m_fixedAccumulator = 0.0;
    double m_lastRealSeconds = -1.0;
    bool m_quitDone = false;
    bool m_killed = false;
};
