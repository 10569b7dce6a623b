#pragma once
#include "framework/Thread/IThreadDispatcher.h"

#include "engine/scene/Component.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Nuvo::Core {

// Collects actions from any thread and runs them on the main thread when a subclass drains it at
// its point of the frame. Enqueue and the queue swap share one lock; actions run outside it.
class MainThreadDispatcher : public Component, public IThreadDispatcher {
public:
    [[nodiscard]] bool IsOnThread() const override;
    void Enqueue(Action action) override;
    virtual void InitThread();

    // Runs, in arrival order, every action that arrived before the call. An action that throws
    // stops the drain; the actions after it stay first in line for the next drain.
    void Execute();

    void Awake() override { InitThread(); }

private:
    void RunExecuting();

    std::atomic<std::thread::id> _thread{};  // the main thread once recorded; empty before
    std::mutex m_lock;
    std::deque<Action> _pendingActions;    // filled by Enqueue
    std::deque<Action> _executingActions;  // being drained; only the main thread touches it
};

}  // namespace Nuvo::Core
