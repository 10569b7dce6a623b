/*
 * Passes actions between threads through two queues: Enqueue fills the pending one under the lock,
 * and Execute swaps it with the executing one and runs that unlocked.
 */
#include "framework/Thread/MainThreadDispatcher.h"

#include <utility>

namespace Nuvo::Core {

bool MainThreadDispatcher::IsOnThread() const
{
    const std::thread::id thread = _thread.load();
    // A default id means InitThread has not run yet, so the answer is false on every thread.
    return thread != std::thread::id() && thread == std::this_thread::get_id();
}

void MainThreadDispatcher::Enqueue(Action action)
{
    const std::lock_guard lock(m_lock);
    _pendingActions.push_back(std::move(action));
}

void MainThreadDispatcher::InitThread() { _thread.store(std::this_thread::get_id()); }

void MainThreadDispatcher::Execute()
{
    RunExecuting();  // what an exception left behind is older than anything pending
    {
        const std::lock_guard lock(m_lock);
        if (_pendingActions.empty()) {
            return;
        }
        // The executing queue is empty here, so pending starts afresh, and actions queued by
        // running actions wait for the next Execute.
        std::swap(_pendingActions, _executingActions);
    }
    RunExecuting();
}

void MainThreadDispatcher::RunExecuting()
{
    while (!_executingActions.empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again.
        Action action = std::move(_executingActions.front());
        _executingActions.pop_front();
        if (action) {
            action();
        }
    }
}

}  // namespace Nuvo::Core
