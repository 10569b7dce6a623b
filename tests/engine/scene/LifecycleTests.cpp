/*
 * Records component hooks as text lines and compares their exact order through creation,
 * activation, updates and destruction. Components append to one static trace, and TakeTrace
 * returns and empties it, so an expectation covers what happened since the previous call. Hooks
 * such as Awake and OnEnable run inside the call that causes them, while Start and the updates
 * need world.Step. The trace, ExecutionOrder and SceneRegistry outlive a TestWorld, so tests clear
 * the parts they depend on.
 */
#include "TestWorld.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A function-local static is built on first use, so it exists before any component writes to it.
std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

// Records every lifecycle hook as "<tag>.<Hook>".
class Recorder : public Component {
public:
    // AddComponent passes its arguments on to this constructor, as in
    // AddComponent<Recorder>("child").
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { Trace().push_back(tag + ".Awake"); }
    void OnEnable() override { Trace().push_back(tag + ".OnEnable"); }
    void Start() override { Trace().push_back(tag + ".Start"); }
    void FixedUpdate() override { Trace().push_back(tag + ".FixedUpdate"); }
    void Update() override { Trace().push_back(tag + ".Update"); }
    void LateUpdate() override { Trace().push_back(tag + ".LateUpdate"); }
    void OnDisable() override { Trace().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Trace().push_back(tag + ".OnDestroy"); }
};

class UpdateOnly : public Component {
public:
    std::string tag;
    void Update() override { Trace().push_back(tag); }
};
// Early and Late inherit everything and differ only in type, which is what ExecutionOrder sets its
// values by.
class Early : public UpdateOnly {};
class Late : public UpdateOnly {};

std::vector<std::string> TakeTrace()
{
    // Copies before clearing, since Trace returns a reference to the shared vector.
    auto out = Trace();
    Trace().clear();
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, HooksRunInTheDocumentedOrder)
{
    TestWorld world;
    // Throws away lines left behind by an earlier test.
    TakeTrace();
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>();
    EXPECT_EQ(TakeTrace(), (Lines{"r.Awake", "r.OnEnable"})) << "Awake and OnEnable run inside AddComponent";

    world.Step();
    EXPECT_EQ(TakeTrace(), (Lines{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    Handle<GameObject> handle(object);
    Object::Destroy(object);
    EXPECT_TRUE(handle) << "destruction is deferred to the end of the frame";
    EXPECT_TRUE(object.IsPendingDestroy());
    world.Step();
    // Neither update hook appears for this frame: a marked object is skipped and then taken down
    // at its end.
    EXPECT_EQ(TakeTrace(), (Lines{"r.OnDisable", "r.OnDestroy"})) << "a pending object gets no more updates";
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstActivated)
{
    TestWorld world;
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    // Added below an inactive parent, so Awake is put off until the hierarchy first becomes
    // active.
    child.AddComponent<Recorder>("c");
    TakeTrace();
    world.Step();
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_FALSE(child.IsActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(TakeTrace(), (Lines{"c.Awake", "c.OnEnable"})) << "SetActive enables synchronously";
    parent.SetActive(true);
    EXPECT_TRUE(TakeTrace().empty()) << "only a real change runs hooks";
    // Deactivated before any step has run, so Awake is done but Start is still owed.
    parent.SetActive(false);
    EXPECT_EQ(TakeTrace(), (Lines{"c.OnDisable"}));
    world.Step();
    EXPECT_TRUE(TakeTrace().empty()) << "no Start while inactive";
    parent.SetActive(true);
    world.Step();
    // Awake runs once in a component's life and is not repeated; OnEnable comes again, and the
    // owed Start follows in the next frame.
    EXPECT_EQ(TakeTrace(), (Lines{"c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, DisablingAComponentSkipsItsUpdatesAndCallsOnDisable)
{
    TestWorld world;
    auto& recorder = GameObject::Create("A").AddComponent<Recorder>();
    world.Step();
    TakeTrace();
    recorder.SetEnabled(false);
    world.Step();
    // The step adds nothing, so the one line comes from SetEnabled itself.
    EXPECT_EQ(TakeTrace(), (Lines{"r.OnDisable"}));
    recorder.SetEnabled(true);
    EXPECT_EQ(TakeTrace(), (Lines{"r.OnEnable"}));
}

TEST(Lifecycle, ExecutionOrderPerTypeDecidesUpdateOrder)
{
    TestWorld world;
    ExecutionOrder::Set<Early>(-100);
    ExecutionOrder::Set<Late>(50);
    // Created in the reverse of the expected order, so plain creation order could not pass the
    // test.
    GameObject::Create("L").AddComponent<Late>().tag = "late";
    GameObject::Create("D").AddComponent<UpdateOnly>().tag = "default";
    GameObject::Create("E").AddComponent<Early>().tag = "early";
    TakeTrace();
    world.Step();
    // Lower values run first: -100, then the type with no value set, then 50.
    EXPECT_EQ(TakeTrace(), (Lines{"early", "default", "late"}));
    // The order is static and would otherwise carry over into later tests.
    ExecutionOrder::Clear();
}

TEST(Lifecycle, ComponentsMadeDuringAFrameStartOnTheNextOne)
{
    class Spawner : public Component {
    public:
        void Update() override
        {
            // Spawns once; without the guard the second step would make another Recorder and add
            // its Awake and OnEnable to the trace.
            if (!m_spawned) {
                m_spawned = true;
                GameObject::Create("Spawned").AddComponent<Recorder>("s");
            }
        }
        bool m_spawned = false;
    };
    TestWorld world;
    GameObject::Create("Spawner").AddComponent<Spawner>();
    TakeTrace();
    world.Step();
    EXPECT_EQ(TakeTrace(), (Lines{"s.Awake", "s.OnEnable"})) << "no LateUpdate before Start";
    world.Step();
    EXPECT_EQ(TakeTrace(), (Lines{"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

TEST(Lifecycle, HandleNeverResolvesAfterDestroyImmediate)
{
    TestWorld world;
    GameObject& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>();
    Handle<Recorder> handle(recorder);
    Handle<GameObject> objectHandle(object);
    TakeTrace();
    Object::DestroyImmediate(object);
    // The hooks ran inside DestroyImmediate, with no Step in between.
    EXPECT_EQ(TakeTrace(), (Lines{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST(Lifecycle, DestroyingAParentDestroysChildrenInPreOrder)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Recorder>("root");
    GameObject& child = GameObject::Create("Child", &root.GetTransform());
    child.AddComponent<Recorder>("child");
    Handle<GameObject> childHandle(child);
    TakeTrace();
    Object::Destroy(root);
    world.Step();
    const Lines trace = TakeTrace();
    const Lines expectedTail{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"};
    // Keeps trace.end() - 4 below within the vector.
    ASSERT_GE(trace.size(), expectedTail.size());
    // All OnDisable calls come before the first OnDestroy, and within each group the parent comes
    // before its child.
    EXPECT_EQ(Lines(trace.end() - 4, trace.end()), expectedTail);
    EXPECT_FALSE(childHandle);
}

TEST(Lifecycle, SceneBuildWakesComponentsAfterTheHierarchyExists)
{
    class Reader : public Component {
    public:
        void Awake() override { Trace().push_back(GetTransform().GetChildCount() == 1 ? "child present" : "no child"); }
    };
    SceneRegistry::Register("Built", [](BuildContext& ctx) {
        GameObject& root = ctx.Create("Root");
        // The child is created after this line, so an Awake run inside AddComponent would report
        // "no child". A scene build has to hold it back until the builder has returned.
        root.AddComponent<Reader>();
        ctx.Create("Child", &root.GetTransform());
    });
    TestWorld world;
    TakeTrace();
    SceneManager::LoadScene("Built");
    EXPECT_EQ(TakeTrace(), (Lines{"child present"}));
    SceneRegistry::Clear();
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn)
{
    class Thrower : public Component {
    public:
        void Update() override { throw std::runtime_error("boom"); }
    };
    TestWorld world;
    GameObject::Create("T").AddComponent<Thrower>();
    GameObject::Create("U").AddComponent<UpdateOnly>().tag = "after";
    TakeTrace();
    world.Step();
    // The exception ends the thrower's Update but not the frame: the other object is still
    // updated.
    EXPECT_EQ(TakeTrace(), (Lines{"after"}));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "boom"));
}
