/*
 * Runs an action at once or queues it, depending on the calling thread, and builds the awaitable
 * variant on top of that by wrapping the action with a shared promise. The completion or a thrown
 * exception settles the promise, whichever comes first.
 */
#include "framework/Thread/ThreadExtensions.h"

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Nuvo::Core {

namespace {
// The completion may be called from any thread, more than once: only the first settles the task.
struct TaskSource {
    std::promise<void> promise;
    std::atomic<bool> settled{false};

    void Complete()
    {
        // exchange returns the old value, so just one caller sees false; setting a promise a
        // second time would throw.
        if (!settled.exchange(true)) {
            promise.set_value();
        }
    }
    void Fail(std::exception_ptr error)
    {
        if (!settled.exchange(true)) {
            promise.set_exception(std::move(error));
        }
    }
};
}  // namespace

void ThreadExtensions::RunOnThread(IThreadDispatcher& threadDispatcher, IThreadDispatcher::Action action)
{
    if (!threadDispatcher.IsOnThread()) {
        threadDispatcher.Enqueue(std::move(action));
        return;
    }
    if (action) {
        action();
    }
}

std::future<void> ThreadExtensions::RunOnThreadAsync(IThreadDispatcher& threadDispatcher, AsyncAction actionFunc)
{
    // Shared because std::function needs a copyable callable and a promise cannot be copied. If
    // all holders let go without settling it, the waiter gets a broken promise error.
    auto source = std::make_shared<TaskSource>();
    std::future<void> task = source->promise.get_future();
    RunOnThread(threadDispatcher, [source, actionFunc = std::move(actionFunc)] {
        try {
            if (!actionFunc) {
                throw std::invalid_argument("ThreadExtensions->RunOnThreadAsync: no action to run");
            }
            actionFunc([source] { source->Complete(); });
        } catch (...) {
            source->Fail(std::current_exception());  // not swallowed: the waiter receives it
        }
    });
    return task;
}

}  // namespace Nuvo::Core
