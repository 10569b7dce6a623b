/*
 * Runs coroutine routines on a Host component and checks in which frame they resume and what ends
 * them. StartRoutine runs a routine up to its first wait; after that world.Step advances frames
 * and resumes those whose wait is over. Host records its progress in steps, so the tests compare
 * order and frame numbers and need no look inside the scheduler. The last tests cover Invoke and
 * InvokeRepeating, which run on the same game time but follow other rules on deactivation.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Host : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    // kind picks the wait and amount is its length in frames or seconds; kinds 0 and 4 ignore
    // amount. Any kind other than 0 to 3 waits for flag.
    Routine WaitThen(int kind, float amount)
    {
        steps.push_back("start");
        switch (kind) {
        case 0: co_await WaitFrame(); break;
        case 1: co_await WaitFrames(static_cast<int>(amount)); break;
        case 2: co_await WaitSeconds(amount); break;
        case 3: co_await WaitRealSeconds(amount); break;
        default: {
            // A local of a coroutine lives in its frame, so predicate stays valid while the
            // routine is suspended.
            auto predicate = [this] { return flag; };
            co_await WaitUntil(predicate);
        }
        }
        steps.push_back("resumed@" + std::to_string(Time::FrameCount()));
    }

    Routine Child(int frames)
    {
        steps.push_back("child start");
        co_await WaitFrames(frames);
        steps.push_back("child end");
    }

    Routine Parent()
    {
        steps.push_back("parent start");
        co_await Child(2);
        steps.push_back("parent end@" + std::to_string(Time::FrameCount()));
    }

    // co_return makes this a coroutine although it never suspends, so awaiting it finishes at
    // once.
    Routine ImmediateChild() { co_return; }
    Routine ParentOfImmediate()
    {
        co_await ImmediateChild();
        steps.push_back("continued synchronously");
        co_await WaitFrame();
    }

    Routine Forever()
    {
        for (;;) {
            steps.push_back("tick");
            co_await WaitFrame();
        }
    }

    Routine Thrower()
    {
        // The wait moves the throw out of StartRoutine and into a later step, where the scheduler
        // has to deal with it.
        co_await WaitFrame();
        throw std::runtime_error("routine failed");
    }

    Routine StopsItself()
    {
        steps.push_back("before");
        // The routine stops itself while it is running. Its body goes on to the next co_await and
        // is not resumed from there, so "never" is not recorded.
        StopAllRoutines();
        co_await WaitFrame();
        steps.push_back("never");
    }
};

}  // namespace

TEST(Routine, StartRunsSynchronouslyToTheFirstWait)
{
    TestWorld world;
    auto& host = GameObject::Create("H").AddComponent<Host>();
    host.StartRoutine(host.WaitThen(0, 0));
    // No Step has run, so "start" can only come from StartRoutine itself.
    EXPECT_EQ(host.steps, (std::vector<std::string>{"start"}));
}

TEST(Routine, WaitsResumeOnTheDocumentedFrame)
{
    struct Case {
        const char* name;
        int kind;
        float amount;
        float timeScale;
        int expectedFrame;  // frame in which the routine resumes; started in frame 0
    };
    // Frames advance 1/60 s; a wait made in frame N is first checked in frame N + 1.
    const std::vector<Case> cases{
        {"one frame", 0, 0.f, 1.f, 1},
        {"three frames", 1, 3.f, 1.f, 3},
        {"zero seconds costs one frame", 2, 0.f, 1.f, 1},
        {"half a second of game time", 2, 0.5f, 1.f, 30},
        {"game time at half speed", 2, 0.5f, 0.5f, 60},
        {"real seconds ignore time scale 0", 3, 0.5f, 0.f, 30},
    };
    // Half a second is 30 frames of 1/60 s. At time scale 0.5 each frame adds 1/120 s of game
    // time, so it takes 60; real seconds ignore the scale and stay at 30 even at scale 0.
    for (const Case& c : cases) {
        TestWorld world;
        Time::SetTimeScale(c.timeScale);
        auto& host = GameObject::Create("H").AddComponent<Host>();
        host.StartRoutine(host.WaitThen(c.kind, c.amount));
        // Far more than the longest wait of 60 frames, so a missing second entry means the routine
        // never resumed.
        world.Step(200);
        ASSERT_EQ(host.steps.size(), 2u) << c.name;
        EXPECT_EQ(host.steps[1], "resumed@" + std::to_string(c.expectedFrame)) << c.name;
    }
}

TEST(Routine, GameSecondsNeverElapseAtTimeScaleZero)
{
    TestWorld world;
    Time::SetTimeScale(0.f);
    auto& host = GameObject::Create("H").AddComponent<Host>();
    host.StartRoutine(host.WaitThen(2, 0.1f));
    // 0.1 s would take 6 frames at normal speed; 120 frames at scale 0 add no game time.
    world.Step(120);
    EXPECT_EQ(host.steps.size(), 1u);
}

TEST(Routine, PredicateWaitIsCheckedFromTheNextFrame)
{
    TestWorld world;
    auto& host = GameObject::Create("H").AddComponent<Host>();
    // The condition holds before the start, yet the routine must still suspend and wait for frame
    // 1.
    host.flag = true;
    host.StartRoutine(host.WaitThen(4, 0));
    EXPECT_EQ(host.steps.size(), 1u);
    world.Step();
    EXPECT_EQ(host.steps.back(), "resumed@1");
}

TEST(Routine, NestedRoutineResumesItsParentInTheSameStep)
{
    TestWorld world;
    auto& host = GameObject::Create("H").AddComponent<Host>();
    host.StartRoutine(host.Parent());
    world.Step(5);
    // The child waits two frames and ends in frame 2; the parent carries on in that same frame, so
    // nesting costs no extra one.
    EXPECT_EQ(host.steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end@2"}));

    host.steps.clear();
    host.StartRoutine(host.ParentOfImmediate());
    // The child never suspended, so the parent got past it inside StartRoutine, without a Step.
    EXPECT_EQ(host.steps, (std::vector<std::string>{"continued synchronously"}));
}

TEST(Routine, DeactivationAndDestructionStopRoutinesButDisablingDoesNot)
{
    TestWorld world;
    GameObject& object = GameObject::Create("H");
    auto& host = object.AddComponent<Host>();
    host.StartRoutine(host.Forever());
    world.Step(2);
    // One tick from StartRoutine and one for each of the two steps.
    EXPECT_EQ(host.steps.size(), 3u);

    host.SetEnabled(false);
    world.Step();
    EXPECT_EQ(host.steps.size(), 4u) << "disabling the component alone keeps its routines";

    // Enabled again so that the next check sees the effect of deactivating the object and nothing
    // else.
    host.SetEnabled(true);
    object.SetActive(false);
    world.Step(3);
    EXPECT_EQ(host.steps.size(), 4u) << "deactivation stops them";
    object.SetActive(true);
    world.Step(3);
    EXPECT_EQ(host.steps.size(), 4u) << "reactivation does not restart them";

    auto routine = host.StartRoutine(host.Forever());
    EXPECT_TRUE(routine.IsRunning());
    Object::Destroy(object);
    world.Step(2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, StartOnAnInactiveObjectIsRefused)
{
    TestWorld world;
    GameObject& object = GameObject::Create("H");
    auto& host = object.AddComponent<Host>();
    object.SetActive(false);
    const RoutineHandle handle = host.StartRoutine(host.Forever());
    EXPECT_FALSE(handle.IsRunning());
    // The body did not run even as far as its first wait.
    EXPECT_TRUE(host.steps.empty());
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Component->StartRoutine: Host on inactive object H"));
}

TEST(Routine, OwnedRoutineDiesWithItsOwner)
{
    TestWorld world;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    GameObject& owner = GameObject::Create("Owner");
    // The second argument ties the routine to another object; it ends with owner although its host
    // lives on.
    host.StartRoutine(host.Forever(), owner);
    world.Step();
    Object::Destroy(owner);
    world.Step(3);
    // One tick at the start, one in the first step and one in the step after Destroy, since
    // destruction waits for the end of that frame.
    EXPECT_EQ(host.steps.size(), 3u) << "one more tick in the frame the owner was marked, then none";
}

TEST(Routine, StopFromInsideTakesEffectAtTheNextSuspension)
{
    TestWorld world;
    auto& host = GameObject::Create("H").AddComponent<Host>();
    host.StartRoutine(host.StopsItself());
    world.Step(3);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"before"}));
}

TEST(Routine, AnExceptionEndsTheRoutineWithOneErrorLine)
{
    TestWorld world;
    auto& host = GameObject::Create("Obj").AddComponent<Host>();
    const auto handle = host.StartRoutine(host.Thrower());
    world.Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.Log().CountContaining("Routine->Resume: Host on Obj: routine failed"), 1);
}

TEST(Routine, InvokesRunOnGameTimeAndDieWithTheirHost)
{
    class Invoker : public Component {
    public:
        int calls = 0;
        void Count() { ++calls; }
    };
    TestWorld world;
    GameObject& object = GameObject::Create("I");
    auto& invoker = object.AddComponent<Invoker>();
    // The string is just a label for IsInvoking; the method is passed separately, which is why
    // "Repeat" below can also call Count.
    invoker.Invoke("Count", 0.5f, &Invoker::Count);
    invoker.InvokeRepeating("Repeat", 0.f, 1.f, &Invoker::Count);
    EXPECT_TRUE(invoker.IsInvoking("Count"));
    world.Step(29);
    // After 29 frames 29/60 s has passed, about 0.483 s, just short of the 0.5 s delay.
    EXPECT_EQ(invoker.calls, 1) << "the repeating call fired at once; the delayed one not yet";
    world.Step(1);
    EXPECT_EQ(invoker.calls, 2);
    EXPECT_FALSE(invoker.IsInvoking("Count"));
    object.SetActive(false);
    world.Step(31);
    // Frame 61 is past the one second interval, so the repeating call has fired a second time
    // while the object was inactive.
    EXPECT_EQ(invoker.calls, 3) << "deactivation does not cancel invokes";
    Handle<Invoker> handle(invoker);
    Object::Destroy(object);
    world.Step(120);
    EXPECT_FALSE(handle);
}

namespace {
// Kept outside the component so that it can still be read after the component is destroyed.
int g_delayedCalls = 0;
class DelayedInvoker : public Component {
public:
    void Count() { ++g_delayedCalls; }
};
}  // namespace

TEST(Routine, DestructionCancelsDelayedCalls)
{
    TestWorld world;
    GameObject& object = GameObject::Create("I");
    object.AddComponent<DelayedInvoker>().Invoke("Count", 0.2f, &DelayedInvoker::Count);
    Object::Destroy(object);
    // The call was due after 0.2 s, or 12 frames; 60 frames leave ample time for it to fire if it
    // had survived.
    world.Step(60);
    EXPECT_EQ(g_delayedCalls, 0);
}
