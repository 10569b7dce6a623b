/*
 * Drives a SceneLoader through loads, unloads and quitting inside a TestWorld that the test steps
 * frame by frame. Two tiny scenes, A and B, each hold one object whose component writes its
 * lifecycle hooks to a shared trace, and some tests add their completion callbacks to the same
 * trace. Comparing that trace with an expected list therefore checks order as well as outcome.
 * Loads and unloads finish over later frames, so a test must step the world before it expects a
 * callback, except where a request is refused or completes at once.
 */
#include "TestWorld.h"
#include "engine/app/Application.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list is a function-local static, so it outlives each test and has to be cleared in SetUp.
// Tests clear it again midway to drop the entries of their own preparation.
std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

// Records its hooks, so a test sees when a level object is disabled and destroyed.
class Probe : public Component {
public:
    void Awake() override { Trace().push_back("awake " + GetGameObject().GetName()); }
    void OnDisable() override { Trace().push_back("disable " + GetGameObject().GetName()); }
    void OnDestroy() override { Trace().push_back("destroy " + GetGameObject().GetName()); }
};

// A plain function of the shape SceneRegistry stores; the builder runs on each load of its scene,
// so every load makes a new object and a new "awake" entry.
void BuildA(BuildContext& ctx) { ctx.Create("A").AddComponent<Probe>(); }
void BuildB(BuildContext& ctx) { ctx.Create("B").AddComponent<Probe>(); }

class SceneLoaderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneRegistry::Register("A", &BuildA);
        SceneRegistry::Register("B", &BuildB);
        Trace().clear();
        // The pointer does not own the loader. The component belongs to its GameObject, and the
        // pointer is dead once that object is destroyed.
        loader = &GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    }

    // Runs frames until `done`, recording the frame it became true; -1 on timeout.
    int FramesUntil(const bool& done, int maxFrames = 30)
    {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done) {
                return frame;
            }
            world.Step();
        }
        return done ? maxFrames : -1;
    }

    // Declared ahead of the loader pointer and built before SetUp runs, so the world exists when
    // the loader's object is created in it.
    TestWorld world;
    SceneLoader* loader = nullptr;
};

}  // namespace

TEST_F(SceneLoaderFixture, LoadCreatesTheSceneAdditivelyAndCompletesAfterTheFrameCountingBusy)
{
    std::vector<int> busy;
    SceneLoader::OnBusy.Set(*loader, [&busy](int count) { busy.push_back(count); });
    bool completed = false;
    bool objectsExistedAtCompletion = false;
    ASSERT_TRUE(loader->LoadScene("A", true, [&] {
        completed = true;
        // The lookup happens inside the callback, since a check made after the frame could not
        // tell whether the object was there at the moment of completion.
        objectsExistedAtCompletion = GameObject::Find("A") != nullptr;
    }));
    EXPECT_TRUE(loader->isSceneLoaded("A"));
    EXPECT_TRUE(loader->isBusy());
    EXPECT_NE(GameObject::Find("A"), nullptr) << "a synchronous load builds at once";
    EXPECT_FALSE(completed) << "then waits a frame";

    EXPECT_EQ(FramesUntil(completed), 1);
    EXPECT_TRUE(objectsExistedAtCompletion);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
    EXPECT_FALSE(loader->isBusy());
    // One load raises the count to 1 and its completion lowers it to 0, with no further
    // notification in between.
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_EQ(loader->GetLoadedScenes(), std::vector<std::string>{"A"});
}

TEST_F(SceneLoaderFixture, LoadsThatCannotHappenAreRefusedOrFailWithoutStayingBusy)
{
    ASSERT_TRUE(loader->LoadScene("A", true, nullptr));
    // Completion takes one frame, so two frames leave A fully loaded and the loader idle before
    // the refusals are tried.
    world.Step(2);

    bool secondCompleted = false;
    EXPECT_FALSE(loader->LoadScene("A", true, [&] { secondCompleted = true; }));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "A scene named: A is already loaded"));
    EXPECT_FALSE(loader->LoadScene("", true, nullptr));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "SceneLoader->LoadScene: a scene without a name"));

    // Both loading modes must report failure before LoadScene returns, as no frame is stepped
    // inside the loop. The call still returns true here: an unknown scene is accepted and then
    // fails, whereas a duplicate or nameless one is refused with false.
    for (const bool async : {false, true}) {
        loader->asyncLoading = async;
        bool completed = false;
        bool failed = false;
        ASSERT_TRUE(loader->LoadScene("Missing", true, [&] { completed = true; }, false, [&] { failed = true; }));
        EXPECT_TRUE(failed) << "the engine refuses an unknown scene at once; async " << async;
        EXPECT_FALSE(completed);
        EXPECT_FALSE(loader->isSceneLoaded("Missing")) << "async " << async;
        EXPECT_FALSE(loader->isBusy()) << "async " << async;
    }
    // Gives a wrongly queued callback of the refused load several frames in which to show itself.
    world.Step(5);
    EXPECT_FALSE(secondCompleted) << "a refused load never completes";
}

TEST_F(SceneLoaderFixture, UnloadStopsTheSceneAtOnceThenDestroysItAndCompletes)
{
    ASSERT_TRUE(loader->LoadScene("A", true, nullptr));
    world.Step(2);
    // Drops "awake A", so the trace from here on holds the unload alone.
    Trace().clear();

    bool unloaded = false;
    ASSERT_TRUE(loader->UnloadScene("A", [&] { unloaded = true; }));
    EXPECT_TRUE(loader->isUnloadingScene()) << "counted before the call returns";
    EXPECT_FALSE(loader->isSceneLoaded("A"));
    EXPECT_EQ(Trace(), std::vector<std::string>{"disable A"}) << "nothing of it runs during the unload";

    // Being above 0 rules out two results at once: 0, a callback that ran inside UnloadScene, and
    // -1, one that never came.
    EXPECT_GT(FramesUntil(unloaded), 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"disable A", "destroy A"}));
    EXPECT_FALSE(loader->isUnloadingScene());
    EXPECT_FALSE(loader->isBusy());
    EXPECT_FALSE(SceneManager::GetSceneByName("A").IsLoaded());

    // The three names cover an empty one, a scene already unloaded, and a scene that is registered
    // but was not loaded in this test. The call returns false for each, yet still runs the
    // callback so that a caller waiting on it can go on.
    for (const std::string name : {"", "A", "B"}) {
        bool done = false;
        EXPECT_FALSE(loader->UnloadScene(name, [&] { done = true; })) << name;
        EXPECT_TRUE(done) << "an unknown name completes at once: " << name;
    }
}

TEST_F(SceneLoaderFixture, FasterLoadingBuildsDuringAnUnloadButCompletesOnlyAfterIt)
{
    // The second round reuses the same loader and scenes, so each round ends by unloading B and
    // stepping until it is gone. Otherwise the next load of B would be refused as a duplicate.
    for (const bool faster : {true, false}) {
        loader->fasterLoading = faster;
        ASSERT_TRUE(loader->LoadScene("A", true, nullptr));
        world.Step(2);
        Trace().clear();

        // The load of B is requested while A is still unloading, with no frame in between. When
        // fasterLoading is true B awakes before A is destroyed; when false it awakes after. The
        // callbacks keep the same order in both rounds: "unloaded A", then "loaded B".
        loader->UnloadScene("A", [] { Trace().push_back("unloaded A"); });
        loader->LoadScene("B", true, [] { Trace().push_back("loaded B"); });
        world.Step(6);
        const std::vector<std::string> expected =
            faster ? std::vector<std::string>{"disable A", "awake B", "destroy A", "unloaded A", "loaded B"}
                   : std::vector<std::string>{"disable A", "destroy A", "awake B", "unloaded A", "loaded B"};
        EXPECT_EQ(Trace(), expected) << "fasterLoading " << faster;
        loader->UnloadScene("B", nullptr);
        world.Step(3);
    }
}

TEST_F(SceneLoaderFixture, BusyCountNeverGoesBelowZero)
{
    // Nothing is busy yet, so -1 would take the count from 0 to -1; it is held at 0 and the
    // mismatch is logged.
    loader->AddBusy(-1);
    EXPECT_EQ(loader->GetBusyCount(), 0);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Programming error, busy count mismatch"));
}

TEST_F(SceneLoaderFixture, WhileQuittingLoadsAreIgnoredAndUnloadsCompleteAtOnce)
{
    loader->verbose = true;
    Application::BeginQuit();
    bool completed = false;
    // True is returned although nothing gets loaded, so during a quit the result does not tell a
    // caller that the scene exists.
    EXPECT_TRUE(loader->LoadScene("A", true, [&] { completed = true; }));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "Quitting app, ignoring scene load: A"));
    EXPECT_FALSE(loader->isSceneLoaded("A"));
    bool unloaded = false;
    EXPECT_TRUE(loader->UnloadScene("A", [&] { unloaded = true; }));
    EXPECT_TRUE(unloaded);
}

TEST_F(SceneLoaderFixture, ASecondLoaderReplacesTheFirstAndSurvivesSceneLoads)
{
    // A handle can be tested after its object is destroyed, unlike the raw loader pointer, which
    // must not be used once the second loader has been added.
    Handle<SceneLoader> first(loader);
    auto& second = GameObject::Create("Other").AddComponent<SceneLoader>();
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Multiple SceneLoaders found"));
    EXPECT_FALSE(first) << "the older one is destroyed at once";
    EXPECT_EQ(SceneLoader::Instance(), &second);
    // Living in the persistent scene is what keeps the loader out of the scenes it unloads.
    EXPECT_EQ(second.GetGameObject().GetScene().Name(), SceneManager::PersistentSceneName);
}
