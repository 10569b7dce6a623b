/*
 * Registers two small scenes, Menu and Level, and checks when loads and unloads take effect, which
 * objects outlive them and how failures are reported. LoadScene acts before it returns, while the
 * async calls hand back an operation that finishes during a later world.Step. The Loader component
 * awaits such an operation and notes the frame numbers, which are compared with the manager's own
 * trace. The scene registry is shared static state, so the fixture fills it before each test and
 * empties it afterwards.
 */
#include "TestWorld.h"
#include "engine/routine/Routine.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {
class Marker : public Component {};

void BuildMenu(BuildContext& ctx) { ctx.Create("MenuRoot").AddComponent<Marker>(); }
void BuildLevel(BuildContext& ctx) { ctx.Create("LevelRoot", nullptr); }

class SceneFixture : public ::testing::Test {
protected:
    // The world member already exists here, and it is destroyed only after TearDown has cleared
    // the registry.
    void SetUp() override
    {
        SceneRegistry::Register("Menu", &BuildMenu);
        SceneRegistry::Register("Level", &BuildLevel);
    }
    void TearDown() override { SceneRegistry::Clear(); }
    TestWorld world;
};

class Loader : public Component {
public:
    std::vector<std::string> steps;
    // Runs up to co_await inside StartRoutine, so the first entry carries the frame of the
    // request. The second is added once the operation has finished, and would end in " failed" if
    // it had not succeeded.
    Routine LoadLevel()
    {
        AsyncOp op = SceneManager::LoadSceneAsync("Level", ELoadSceneMode::Additive);
        steps.push_back("requested@" + std::to_string(Time::FrameCount()));
        co_await op;
        steps.push_back("loaded@" + std::to_string(Time::FrameCount()) + (op->Failed() ? " failed" : ""));
    }
};
}  // namespace

TEST_F(SceneFixture, AdditiveLoadCompletesOnALaterFrameAndUnloadDestroysItsObjects)
{
    SceneManager::LoadScene("Menu");
    GameObject& loaderObject = GameObject::Create("Loader");
    // Moves the loader out of Menu into the persistent scene, so the routine's owner does not
    // depend on either scene under test.
    Object::KeepAcrossLoads(loaderObject);
    auto& loader = loaderObject.AddComponent<Loader>();
    loader.StartRoutine(loader.LoadLevel());
    EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr) << "the load happens next frame";
    world.Step();
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr) << "additive keeps the menu";
    // One Step separates the two entries: requested in frame 0, then loaded and resumed within
    // frame 1.
    EXPECT_EQ(loader.steps, (std::vector<std::string>{"requested@0", "loaded@1"}));

    // A handle can still be asked about its object after the destruction, when a raw pointer would
    // dangle.
    Handle<GameObject> levelRoot(GameObject::Find("LevelRoot"));
    AsyncOp unload = SceneManager::UnloadSceneAsync("Level");
    // Unloading is deferred like loading: nothing is done until the next Step.
    EXPECT_FALSE(unload->IsDone());
    world.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(levelRoot);
    EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsLoaded());

    const auto& trace = SceneManager::Trace();
    ASSERT_GE(trace.size(), 2u);
    // Read from the end, because the load of Menu may already have put entries in front. The
    // frames are 1 and 2, one Step for each operation.
    const auto& load = trace[trace.size() - 2];
    const auto& unloadEntry = trace.back();
    EXPECT_EQ(load.action + " " + load.name + " @" + std::to_string(load.frame), "load Level @1");
    EXPECT_EQ(unloadEntry.action + " " + unloadEntry.name + " @" + std::to_string(unloadEntry.frame), "unload Level @2");
}

TEST_F(SceneFixture, SingleLoadKeepsOnlyThePersistentScene)
{
    SceneManager::LoadScene("Menu");
    GameObject& kept = GameObject::Create("Kept");
    Object::KeepAcrossLoads(kept);
    Handle<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    // With no mode given the load replaces what is there. Menu's root is gone as soon as the call
    // returns, without a Step.
    SceneManager::LoadScene("Level");
    EXPECT_FALSE(menuRoot);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level");
    // The kept object belongs to the persistent scene even though Level is now the active one.
    EXPECT_EQ(GameObject::Find("Kept")->GetScene().Name(), SceneManager::PersistentSceneName);
}

TEST_F(SceneFixture, FailedLoadsCompleteAtOnceAndSayWhy)
{
    struct Case {
        const char* name;
        ELoadSceneMode mode;
        const char* log;
    };
    SceneManager::LoadScene("Menu");
    // Covers a name that was never registered, an empty name, and a scene that is loaded already.
    for (const Case& c : {Case{"Nowhere", ELoadSceneMode::Additive, "unknown scene Nowhere"},
                          Case{"", ELoadSceneMode::Additive, "unknown scene"},
                          Case{"Menu", ELoadSceneMode::Additive, "scene Menu is already loaded"}}) {
        // No Step follows, so a refused request has to come back finished and failed, and a
        // routine awaiting it would not hang.
        AsyncOp op = SceneManager::LoadSceneAsync(c.name, c.mode);
        EXPECT_TRUE(op->IsDone()) << c.name;
        EXPECT_TRUE(op->Failed()) << c.name;
        EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, c.log)) << c.name;
    }
    // The immediate call has no operation to carry the failure, so it returns an invalid scene
    // instead.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
}

TEST_F(SceneFixture, NewRootsJoinTheActiveSceneAndFollowTheirRoot)
{
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Level", ELoadSceneMode::Additive);
    // Both scenes are loaded now, so the active one decides where a new root goes.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Level"));
    GameObject& made = GameObject::Create("Made");
    EXPECT_EQ(made.GetScene().Name(), "Level");
    // An object's scene is that of its topmost ancestor, so parenting under MenuRoot moves Made
    // from Level to Menu.
    made.GetTransform().SetParent(&GameObject::Find("MenuRoot")->GetTransform());
    EXPECT_EQ(made.GetScene().Name(), "Menu") << "membership follows the root";
}
