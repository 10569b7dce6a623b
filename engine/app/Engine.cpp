/*
 * Builds the one running game and drives its frames. The constructor fills the process-wide
 * services from the configuration, then creates the world, the scheduler and the systems. Step
 * leads them through one frame, phase by phase. A request to quit is looked at only at the end of
 * Step, where the quit sequence saves, destroys the world and sets the flag that turns later steps
 * into no-ops. Persist is the common save path of the frame end, the quit sequence, lost focus and
 * pause.
 */
#include "engine/app/Engine.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Directory.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/EffectsSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/DateTicks.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace {
// Set before the services are built and cleared last in the destructor, so code called during
// either can still reach Engine::Current().
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig config) : m_config(std::move(config))
{
    assert(g_engine == nullptr && "one engine at a time");
    g_engine = this;
    // The clock must exist before InstallPreferences, which hands a raw pointer to it on to the
    // file store.
    if (!m_config.clock) {
        m_config.clock = m_config.headless ? std::unique_ptr<IClock>(std::make_unique<ManualClock>())
                                           : std::unique_ptr<IClock>(std::make_unique<SystemClock>());
    }
    Time::Reset(m_config.fixedStep);
    Log::SetFrame(0);
    Random::InitState(m_config.seed);
    Resources::Reset();
    Paths::Configure(m_config.dataDir.empty() ? Paths::DefaultPersistentData() : m_config.dataDir,
                     m_config.contentDir.empty() ? std::filesystem::path(CONTENT_SOURCE_DIR) : m_config.contentDir);
    InstallPreferences();
    Application::ResetQuit();
    Application::Configure({m_config.headless, m_config.memoryMb, m_config.language, m_config.offline});
    m_world = std::make_unique<engine::detail::World>();
    m_scheduler = std::make_unique<engine::detail::RoutineScheduler>();
    Screen::Configure(m_config.screen, m_config.safeArea, !m_config.headless);
    AddSystem(std::make_unique<engine::detail::InputSystem>(!m_config.headless));
    // The backend is moved out of the configuration, so Config().audio is null from here on.
    auto audio = m_config.audio ? std::move(m_config.audio) : AudioSystem::CreateDefaultBackend(m_config.headless);
    AddSystem(std::make_unique<AudioSystem>(std::move(audio), m_config.decodeAudio));
    if (m_config.rendering) {
        // Without a renderer the run goes on, just with no render system added.
        if (auto render = RenderSystem::Create(m_config)) {
            AddSystem(std::move(render));
        }
    }
    AddSystem(std::make_unique<PhysicsSystem>());
    AddSystem(std::make_unique<engine::detail::TweenSystem>());
    AddSystem(std::make_unique<engine::detail::UiSystem>());
    AddSystem(std::make_unique<engine::detail::AnimationSystem>());
    AddSystem(std::make_unique<engine::detail::EffectsSystem>());
}

Engine::~Engine()
{
    // After a quit the objects are already destroyed, and after SimulateKill they must go without
    // the normal teardown.
    if (!m_killed && !m_quitDone) {
        m_world->DestroyAll();
    }
    m_scheduler->StopAll();
    // Systems go while the world and the scheduler still exist, so their destructors find both.
    m_systems.clear();
    m_world.reset();
    m_scheduler.reset();
    // A killed engine must not write: the next store loads what the last flush left.
    Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
    Log::CloseFile();
    g_engine = nullptr;
}

Engine& Engine::Current()
{
    assert(g_engine != nullptr && "no engine is running");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) { m_systems.push_back(std::move(system)); }

void Engine::AddPostAnimationHook(const Object& owner, PostAnimationHook& hook)
{
    // Keeps one entry a hook: adding it again replaces the owner and moves it to the end.
    RemovePostAnimationHook(hook);
    m_postAnimationHooks.push_back({Handle<Object>(const_cast<Object*>(&owner)), &hook});
}

void Engine::RemovePostAnimationHook(const PostAnimationHook& hook)
{
    auto& hooks = m_postAnimationHooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](const HookEntry& e) { return e.hook == &hook; }),
                hooks.end());
}

void Engine::RunPostAnimation()
{
    auto& hooks = m_postAnimationHooks;
    // Entries of dead owners must go before the sort, which calls the hook through its raw
    // pointer.
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const HookEntry& e) { return !e.owner; }), hooks.end());
    // The loop runs over a copy, so a hook may add or remove hooks meanwhile; one added now first
    // runs next frame.
    auto snapshot = hooks;
    // Stable, so hooks of equal order run in the order they were added.
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const HookEntry& a, const HookEntry& b) {
        return a.hook->PostAnimationOrder() < b.hook->PostAnimationOrder();
    });
    for (const HookEntry& entry : snapshot) {
        // An earlier hook in this loop may have destroyed this owner.
        if (!entry.owner) {
            continue;
        }
        try {
            entry.hook->OnPostAnimation();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Engine->PostAnimation: ") + ex.what());
        }
    }
}

void Engine::Step()
{
    if (m_quitDone) {
        return;
    }
    // 1. Begin.
    float dt = m_config.fixedStep;
    if (!m_config.headless) {
        const double now = m_config.clock->RealSeconds();
        // The first windowed frame has no earlier time to measure from and counts as one fixed
        // step.
        dt = m_lastRealSeconds < 0.0 ? m_config.fixedStep : static_cast<float>(now - m_lastRealSeconds);
        dt = std::clamp(dt, 0.f, Time::MaximumDeltaTime());
        m_lastRealSeconds = now;
    } else {
        // A headless frame lasts exactly one fixed step, however long it really takes.
        m_config.clock->AdvanceFrame(dt);
    }
    Time::BeginFrame(dt, m_config.clock->RealSeconds());
    Log::SetFrame(Time::FrameCount());

    // 2. Input.
    for (const auto& s : m_systems) {
        s->OnInput();
    }
    for (const auto& s : m_systems) {
        s->OnAfterInput();
    }
    // 3. Scene operations.
    m_world->RunSceneOps();
    // 4. Start.
    m_world->RunStart();
    // 5. Fixed steps.
    m_fixedAccumulator += Time::DeltaTime();
    // At most three steps a frame, so a slow frame cannot pile up ever more work. The small margin
    // lets a sum that rounding left just short of a step still count.
    for (int i = 0; i < 3 && m_fixedAccumulator >= m_config.fixedStep - 1e-6; ++i) {
        m_fixedAccumulator -= m_config.fixedStep;
        Time::SetInFixedStep(true);
        m_world->RunUpdate(&Component::FixedUpdate, "FixedUpdate");
        for (const auto& s : m_systems) {
            s->OnFixedStep(m_config.fixedStep);
        }
        Time::SetInFixedStep(false);
    }
    // Drops time that could not be caught up. With steps of 1/60 s and a delta of 0.1 s, three
    // steps use 0.05, and the 0.05 left is cut to 0.0167.
    m_fixedAccumulator = std::min(m_fixedAccumulator, static_cast<double>(m_config.fixedStep));
    // 6. Update.
    m_world->RunUpdate(&Component::Update, "Update");
    // 7. Timers and routines.
    m_world->RunTimers(Time::GetTime());
    m_scheduler->RunWaits();
    // 8-10. Tweens, animation, post-animation.
    for (const auto& s : m_systems) {
        s->OnTweens();
    }
    for (const auto& s : m_systems) {
        s->OnAnimation();
    }
    RunPostAnimation();
    // 11. LateUpdate.
    m_world->RunUpdate(&Component::LateUpdate, "LateUpdate");
    // 12-13. Effects and layout, render.
    for (const auto& s : m_systems) {
        s->OnEffects();
    }
    for (const auto& s : m_systems) {
        s->OnRender();
    }
    // 14. End of frame.
    m_scheduler->RunEndOfFrame();
    for (const auto& s : m_systems) {
        s->OnEndOfFrame();
    }
    // 15. Destroy.
    m_world->RunDestroyStep();
    // 16. Persistence and quit.
    Persist();
    if (Application::QuitRequested()) {
        RunQuitSequence();
    }
}

void Engine::InstallPreferences()
{
    // Returns before the log file is opened, so these runs write none.
    if (m_config.dataDir.empty() || m_config.memoryPrefs) {
        Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
        return;
    }
    Directory::Create(m_config.dataDir);
    Directory::Create(m_config.dataDir / "logs");
    Log::OpenFile(m_config.dataDir / "logs" / "last.log");
    // The store keeps this pointer; the destructor replaces the store while m_config, and with it
    // the clock, is still alive.
    const IClock* clock = m_config.clock.get();
    auto utcNow = [clock] {
        using namespace std::chrono;
        // Ten ticks make a microsecond: 25,000,000 ticks after the epoch are 2,500,000
        // microseconds, or 2.5 s.
        return system_clock::time_point(microseconds((clock->UtcNowTicks() - DateTicks::UnixEpochTicks) / 10));
    };
    Prefs::SetStore(std::make_unique<FilePrefsStore>(m_config.dataDir, utcNow));
}

void Engine::Persist()
{
    // Systems go first, so preferences they set here are in the flush below.
    for (const auto& s : m_systems) {
        s->OnPersist();
    }
    Prefs::FlushIfDirty();
    Log::Flush();
}

void Engine::RunQuitSequence()
{
    Application::BeginQuit();
    m_world->Broadcast([](Component& c) { c.OnApplicationQuit(); });
    for (const auto& s : m_systems) {
        s->OnQuit();
    }
    // Saves what the quit callbacks changed before teardown starts; the second call saves what
    // teardown itself changed.
    Persist();
    m_world->DestroyAll();
    Persist();
    m_quitDone = true;
    Log::Info("Engine->Quit: quit after frame " + std::to_string(Time::FrameCount()));
}

int Engine::Run(int maxFrames)
{
    int frames = 0;
    // A negative maxFrames means no limit, and 0 runs nothing. The frame that quits is counted
    // too.
    while (!m_quitDone && (maxFrames < 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    return frames;
}

void Engine::NotifyFocus(bool hasFocus)
{
    m_world->Broadcast([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
    // Saves after the broadcast, so changes components make on losing focus are included.
    if (!hasFocus) {
        Persist();
    }
}

void Engine::NotifyPause(bool paused)
{
    m_world->Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
    if (paused) {
        Persist();
    }
}

// Setting m_quitDone without the quit sequence stops Step, while m_killed keeps the destructor
// from destroying objects the normal way.
void Engine::SimulateKill()
{
    m_killed = true;
    m_scheduler->StopAll();
    m_world->DropAll();
    m_quitDone = true;
}
