/*
 * Checks the three dispatchers that carry work from any thread to the main thread, each draining
 * its queue at a different point of the frame. Three of the tests run once for every kind through
 * a common base reference, because the queue rules are the same: arrival order, one drain per
 * step, and no loss of later actions after an error. Worker threads are joined before results are
 * read, and a world step then triggers the drain. The last test covers the enabled switch of the
 * end-of-frame kind.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "framework/Thread/MainThreadEndOfFrameDispatcher.h"
#include "framework/Thread/MainThreadLateUpdateDispatcher.h"
#include "framework/Thread/MainThreadUpdateDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Nuvo::Core;

namespace {

struct Kind {
    const char* name;
    // Returns the base type, so one test body can serve all kinds.
    std::function<MainThreadDispatcher&(GameObject&)> add;
    // The first two kinds let the exception reach the component's update call, which logs it
    // there; the end-of-frame kind logs it from its own Execute. Hence the different wording.
    const char* errorLine;  // how the failing action shows in the log
};

// The lambdas spell out their return type because plain deduction would drop the reference and try
// to return the component by value.
std::vector<Kind> Kinds()
{
    return {
        {"update", [](GameObject& o) -> MainThreadDispatcher& { return o.AddComponent<MainThreadUpdateDispatcher>(); },
         "Component->Update: MainThreadUpdateDispatcher on Dispatcher: boom"},
        {"late update",
         [](GameObject& o) -> MainThreadDispatcher& { return o.AddComponent<MainThreadLateUpdateDispatcher>(); },
         "Component->LateUpdate: MainThreadLateUpdateDispatcher on Dispatcher: boom"},
        {"end of frame",
         [](GameObject& o) -> MainThreadDispatcher& { return o.AddComponent<MainThreadEndOfFrameDispatcher>(); },
         "MainThreadEndOfFrameDispatcher->Execute: boom"},
    };
}

TEST(MainThreadDispatcher, WorkerActionsRunOnTheMainThreadInArrivalOrder)
{
    for (const Kind& kind : Kinds()) {
        TestWorld world;
        MainThreadDispatcher& dispatcher = kind.add(GameObject::Create("Dispatcher"));
        std::vector<std::string> ran;
        std::vector<std::thread::id> threads;
        // Starts as true, so the false checked below can only have come from the worker.
        bool workerIsOnThread = true;

        std::thread worker([&] {
            workerIsOnThread = dispatcher.IsOnThread();
            for (const char* name : {"a", "b", "c"}) {
                // The name is captured by value: the loop variable is gone by the time the action
                // runs. The other captures refer to locals that outlive the step.
                dispatcher.Enqueue([&, name] {
                    ran.emplace_back(name);
                    threads.push_back(std::this_thread::get_id());
                });
            }
        });
        // Joining first makes the worker's writes visible here and guarantees that all three
        // actions are queued before the step.
        worker.join();
        EXPECT_FALSE(workerIsOnThread) << kind.name;
        EXPECT_TRUE(dispatcher.IsOnThread()) << kind.name;
        EXPECT_TRUE(ran.empty()) << kind.name << ": nothing runs before the drain";

        world.Step();
        EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"})) << kind.name;
        EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id())) << kind.name;
    }
}

TEST(MainThreadDispatcher, AnActionQueuedDuringADrainWaitsForTheNextOne)
{
    for (const Kind& kind : Kinds()) {
        TestWorld world;
        MainThreadDispatcher& dispatcher = kind.add(GameObject::Create("Dispatcher"));
        std::vector<std::string> ran;
        // If a drain also took what was added while it ran, an action that queues itself again
        // would keep the frame from ending. The inner action therefore belongs to the next step.
        dispatcher.Enqueue([&] {
            ran.emplace_back("first");
            dispatcher.Enqueue([&] { ran.emplace_back("queued by first"); });
        });
        world.Step();
        EXPECT_EQ(ran, (std::vector<std::string>{"first"})) << kind.name;
        world.Step();
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "queued by first"})) << kind.name;
    }
}

TEST(MainThreadDispatcher, ActionsAfterAThrowingOneRunFirstInTheNextDrain)
{
    for (const Kind& kind : Kinds()) {
        TestWorld world;
        MainThreadDispatcher& dispatcher = kind.add(GameObject::Create("Dispatcher"));
        std::vector<std::string> ran;
        // Builds an action that notes its name when run; the name is copied into it, so the
        // argument need not live on.
        auto record = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
        dispatcher.Enqueue(record("a"));
        dispatcher.Enqueue([] { throw std::runtime_error("boom"); });
        dispatcher.Enqueue(record("c"));
        // An empty action leaves no trace: no error and no gap between c and d.
        dispatcher.Enqueue(nullptr);
        dispatcher.Enqueue(record("d"));

        world.Step();
        EXPECT_EQ(ran, (std::vector<std::string>{"a"})) << kind.name << ": the drain stops at the error";
        EXPECT_EQ(world.Log().CountContaining(kind.errorLine), 1) << kind.name << "\n" << world.Log().Dump();

        // The first drain ran a and dropped the throwing action, leaving c and d. They go ahead of
        // the newcomer, so the second drain gives c, d, newer.
        dispatcher.Enqueue(record("newer"));
        world.Step();
        EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "d", "newer"})) << kind.name;
        world.Step();
        EXPECT_EQ(ran.size(), 4u) << kind.name << ": each action runs once";
    }
}

TEST(MainThreadEndOfFrameDispatcher, DrainsOnlyWhileEnabled)
{
    TestWorld world;
    auto& dispatcher = GameObject::Create("Dispatcher").AddComponent<MainThreadEndOfFrameDispatcher>();
    int runs = 0;
    dispatcher.SetEnabled(false);
    // Being disabled stops the drain, not the queue: the action is accepted, survives two steps
    // and runs once the dispatcher is enabled.
    dispatcher.Enqueue([&runs] { ++runs; });
    world.Step(2);
    EXPECT_EQ(runs, 0);

    dispatcher.SetEnabled(true);
    world.Step();
    EXPECT_EQ(runs, 1);
}

}  // namespace
