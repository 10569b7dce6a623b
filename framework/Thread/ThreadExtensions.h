#pragma once
#include "framework/Thread/IThreadDispatcher.h"

#include <functional>
#include <future>

namespace Nuvo::Core {

class ThreadExtensions {
public:
    using Completion = std::function<void()>;  // the first call completes the task; later calls do nothing
    using AsyncAction = std::function<void(Completion)>;

    // At once when the caller is on the dispatcher's thread, else queued for it.
    static void RunOnThread(IThreadDispatcher& threadDispatcher, IThreadDispatcher::Action action);
    // Runs actionFunc on the dispatcher's thread; the task completes when actionFunc (or whoever it
    // hands the completion to) calls the completion. An exception from actionFunc is placed on the
    // task, so a waiter never hangs on an action that failed.
    static std::future<void> RunOnThreadAsync(IThreadDispatcher& threadDispatcher, AsyncAction actionFunc);
};

}  // namespace Nuvo::Core
