#pragma once
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/MathTypes.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/time/Clock.h"
#include "sdk/publisher/PublisherSdkOptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class AudioLog;
class GameObject;
class InputInjector;
class HapticsRecorder;
class PublisherSdk;
class Texture2D;

std::filesystem::path FixtureContent();  // tests/fixtures/content
std::filesystem::path GameContent();     // content/

struct TestWorldOptions {
    std::filesystem::path content = FixtureContent();
    bool registerGame = false;
    std::string firstScene;
    std::uint64_t seed = 1;
    bool filePrefs = false;  // file preferences in the temporary data folder
    int memoryMb = 4096;
    bool rendering = false;
    bool placeholderLevels = false;  // every level scene is its placeholder: tests of the level sequence itself
    PublisherSdkOptions sdk = PublisherSdkOptions::Defaults(true);  // videos granted one frame after the request
};

// The game's scenes and templates registered over the content, drawing when `rendering`.
TestWorldOptions GameWorldOptions(std::filesystem::path content = GameContent(), bool rendering = false);

// A headless engine on a fresh temporary data folder, stepped by the test.
class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);  // false on timeout

    GameObject* Find(std::string_view path);
    InputInjector& Input();
    // Taps the screen centre of an active object (an interface element or, through the main
    // camera, a world object) and steps until the tap is delivered; a missing object fails the test.
    void Tap(std::string_view objectPath);
    // Drags over the screen and steps until the release is delivered.
    void DragScreen(Vector2 from, Vector2 to, int frames);
    LogCapture& Log() { return m_log; }
    MemoryPrefsStore& Prefs();  // the installed store (a file store is a memory store that persists)
    AudioLog& Audio();
    PublisherSdk& Sdk();
    HapticsRecorder& Haptics();
    ManualClock& Clock() { return *m_clock; }
    Engine& GetEngine() { return *m_engine; }
    const std::filesystem::path& DataDir() const { return m_dataDir; }

    // One frame drawn now into the logical screen and read back; needs `rendering` (logged and a
    // 1 x 1 texture otherwise).
    Texture2D RenderScreen();

    void Relaunch();         // a kill, then a new engine on the same data folder
    void QuitAndRelaunch();  // a clean quit, then a new engine

private:
    void Launch();
    static void ResetProcessState();

    TestWorldOptions m_options;
    std::filesystem::path m_dataDir;
    LogCapture m_log;
    ManualClock* m_clock = nullptr;
    std::unique_ptr<Engine> m_engine;
};
