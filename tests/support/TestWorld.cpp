/*
 * Runs a headless engine inside the test process, on a data folder of its own. Launch builds the
 * engine from the stored options, and the constructor and both kinds of relaunch go through it.
 * The data folder belongs to the world and not to the engine, so files written there are still
 * present for the next engine. Whenever an engine is destroyed, ResetProcessState follows, so the
 * next one doesn't inherit singletons or event handlers.
 */
#include "TestWorld.h"

#include "app/RegisterGame.h"
#include "game/PlaceholderLevel.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "framework/Core/Singleton/SingletonUtil.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/debugpanel/DebugPanel.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/publisher/PublisherSdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <unistd.h>

namespace {
// The process id keeps parallel test processes apart and the counter keeps worlds within one
// process apart: process 4242 gets ballet-test-4242-0, then ballet-test-4242-1. Ids are reused by
// the system, so a leftover folder of that name is removed first.
std::filesystem::path MakeTempDataDir()
{
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path() /
                      ("ballet-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}
}  // namespace

std::filesystem::path FixtureContent() { return std::filesystem::path(TEST_FIXTURES_DIR) / "content"; }
std::filesystem::path GameContent() { return std::filesystem::path(CONTENT_SOURCE_DIR); }

TestWorldOptions GameWorldOptions(std::filesystem::path content, bool rendering)
{
    TestWorldOptions options;
    options.content = std::move(content);
    options.registerGame = true;
    options.rendering = rendering;
    return options;
}

TestWorld::TestWorld(TestWorldOptions options) : m_options(std::move(options)), m_dataDir(MakeTempDataDir())
{
    Launch();
}

TestWorld::~TestWorld()
{
    // The engine goes first, while the singletons and handlers it may still use exist.
    m_engine.reset();
    ResetProcessState();
    // The next test is another build: no scene or template that this one registered stays.
    SceneRegistry::Clear();
    PrefabRegistry::Clear();
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

void TestWorld::Launch()
{
    EngineConfig config;
    config.headless = true;
    config.rendering = m_options.rendering;
    config.seed = m_options.seed;
    config.dataDir = m_dataDir;
    config.contentDir = m_options.content;
    config.memoryMb = m_options.memoryMb;
    config.memoryPrefs = !m_options.filePrefs;
    auto clock = std::make_unique<ManualClock>();
    // Taken before the unique_ptr is moved away. Each launch makes a new clock, so call Clock()
    // again after a relaunch instead of keeping the old reference.
    m_clock = clock.get();
    config.clock = std::move(clock);
    m_engine = std::make_unique<Engine>(std::move(config));
    PublisherSdk::Install(*m_engine, m_options.sdk);
    if (m_options.registerGame) {
        RegisterGame();
    }
    if (m_options.placeholderLevels) {
        RegisterPlaceholdersForEveryLevel();
    }
    // Comes last, once the SDK is installed and the scenes are registered; an empty name requests
    // no scene.
    if (!m_options.firstScene.empty()) {
        SceneManager::LoadScene(m_options.firstScene);
    }
}

void TestWorld::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        m_engine->Step();
    }
}

void TestWorld::StepSeconds(float seconds)
{
    // Adding 0.5 before the cut rounds to the nearest frame: with a fixed step of 0.125, 0.7
    // seconds is 5.6 steps, and 6.1 is cut to 6 frames.
    const int frames = static_cast<int>(seconds / m_engine->Config().fixedStep + 0.5f);
    Step(frames);
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame, and one met by the final frame still counts.
bool TestWorld::StepUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        m_engine->Step();
    }
    return done();
}

AudioLog& TestWorld::Audio() { return AudioSystem::Current()->GetAudioLog(); }

PublisherSdk& TestWorld::Sdk() { return PublisherSdk::Instance(); }

HapticsRecorder& TestWorld::Haptics() { return ::Haptics::Recorder(); }

GameObject* TestWorld::Find(std::string_view path) { return GameObject::Find(path); }

InputInjector& TestWorld::Input() { return InputInjector::Current(); }

void TestWorld::Tap(std::string_view objectPath)
{
    GameObject* object = Find(objectPath);
    // A missing object and one without a screen point both end as nullopt, and so share one
    // failure message.
    const auto point = object != nullptr ? ScreenPointOf(*object) : std::nullopt;
    if (!point) {
        ADD_FAILURE() << "TestWorld->Tap: no active object on the screen at \"" << objectPath << "\"";
        return;
    }
    Input().Tap(*point);
    StepUntil([this] { return Input().IsIdle(); }, 10);
}

void TestWorld::DragScreen(Vector2 from, Vector2 to, int frames)
{
    Input().Drag(from, to, frames);
    // The 10 frames beyond the drag's own leave room for the release to be delivered.
    StepUntil([this] { return Input().IsIdle(); }, frames + 10);
}

// The cast is to a reference, so a store of another type throws std::bad_cast.
MemoryPrefsStore& TestWorld::Prefs() { return dynamic_cast<MemoryPrefsStore&>(*::Prefs::GetStore()); }

// A new process starts with no singletons and no event handlers.
void TestWorld::ResetProcessState()
{
    Nuvo::Core::Singleton::SingletonUtil::ResetAll();
    GlobalEvent::Reset();
    ::Haptics::Reset();
#ifdef GAME_DEBUG_TOOLS
    DebugPanel::Reset();
#endif
}

Texture2D TestWorld::RenderScreen()
{
    RenderSystem* render = m_engine->GetSystem<RenderSystem>();
    if (render == nullptr) {
        ::Log::Error("TestWorld->RenderScreen: the world was made without rendering");
        return Texture2D(1, 1);
    }
    return render->RenderScreen();
}

// Scene and prefab registrations are kept here, unlike in the destructor, so those a test added
// itself carry over to the new engine.
void TestWorld::Relaunch()
{
    m_engine->SimulateKill();
    m_engine.reset();
    ResetProcessState();
    Launch();
}

void TestWorld::QuitAndRelaunch()
{
    Application::Quit();
    // Gives the engine one frame to act on the quit before it is destroyed.
    m_engine->Step();
    m_engine.reset();
    ResetProcessState();
    Launch();
}
