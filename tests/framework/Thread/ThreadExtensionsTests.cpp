/*
 * Checks the helpers that run an action on a dispatcher's thread, with or without a future to wait
 * on. Called from that thread they run the action at once; from another thread they queue it until
 * the next step. In the asynchronous form the action receives a completion and the future becomes
 * ready when that is called, not when the action returns. Errors travel through the future instead
 * of reaching the caller.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "framework/Thread/MainThreadUpdateDispatcher.h"
#include "framework/Thread/ThreadExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using namespace Nuvo::Core;

namespace {

// A wait of zero seconds only polls, so asking about an unfinished task does not block the test.
bool IsReady(const std::future<void>& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

class ThreadExtensionsTest : public ::testing::Test {
protected:
    TestWorld world;
    MainThreadUpdateDispatcher& dispatcher = GameObject::Create("Dispatcher").AddComponent<MainThreadUpdateDispatcher>();
};

TEST_F(ThreadExtensionsTest, RunOnThreadRunsAtOnceOnItsOwnThreadAndQueuesFromOthers)
{
    int runs = 0;
    ThreadExtensions::RunOnThread(dispatcher, [&runs] { ++runs; });
    EXPECT_EQ(runs, 1) << "ran before returning";
    ThreadExtensions::RunOnThread(dispatcher, nullptr);

    std::thread worker([&] { ThreadExtensions::RunOnThread(dispatcher, [&runs] { ++runs; }); });
    worker.join();
    // The worker has finished but the count is unchanged, so its call only queued the action.
    EXPECT_EQ(runs, 1);
    world.Step();
    EXPECT_EQ(runs, 2);
}

TEST_F(ThreadExtensionsTest, TaskCompletesWhenTheCompletionIsCalled)
{
    ThreadExtensions::Completion complete;
    // The action just stores its completion and returns, which must leave the task open.
    std::future<void> task =
        ThreadExtensions::RunOnThreadAsync(dispatcher, [&complete](ThreadExtensions::Completion done) { complete = std::move(done); });
    ASSERT_TRUE(complete) << "on the dispatcher's thread the action ran at once";
    EXPECT_FALSE(IsReady(task));

    // Completing from another thread is allowed. Setting a std::promise twice throws, and an
    // exception leaving a thread function ends the process, so the second call has to be absorbed.
    std::thread worker([&] {
        complete();
        complete();  // a second call changes nothing
    });
    worker.join();
    ASSERT_TRUE(IsReady(task));
    EXPECT_NO_THROW(task.get());
}

TEST_F(ThreadExtensionsTest, TaskFromAWorkerCompletesAfterTheMainThreadRanIt)
{
    std::future<void> task;
    std::thread::id ranOn;
    std::thread worker([&] {
        task = ThreadExtensions::RunOnThreadAsync(dispatcher, [&ranOn](ThreadExtensions::Completion done) {
            ranOn = std::this_thread::get_id();
            done();
        });
    });
    // The join comes before the future is read, because the worker assigns it.
    worker.join();
    EXPECT_FALSE(IsReady(task));
    world.Step();
    ASSERT_TRUE(IsReady(task));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ThreadExtensionsTest, AnErrorInTheActionIsPlacedOnTheTask)
{
    std::future<void> failed = ThreadExtensions::RunOnThreadAsync(
        dispatcher, [](const ThreadExtensions::Completion&) { throw std::runtime_error("load failed"); });
    // No step is needed: the action ran during the call, and its exception was stored in the
    // future.
    ASSERT_TRUE(IsReady(failed));
    EXPECT_THROW(failed.get(), std::runtime_error);

    // RunOnThread ignores an empty action, but here someone may wait on the result, so it is
    // reported as an invalid argument.
    std::future<void> empty = ThreadExtensions::RunOnThreadAsync(dispatcher, nullptr);
    ASSERT_TRUE(IsReady(empty));
    EXPECT_THROW(empty.get(), std::invalid_argument);
}

}  // namespace
