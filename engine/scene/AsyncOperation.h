#pragma once
#include "engine/core/Event.h"

#include <memory>

// A scene or asset operation that completes in a later frame. A listener added after completion
// runs at once; routines can co_await it.
class AsyncOperation {
public:
    [[nodiscard]] bool IsDone() const { return m_done; }
    [[nodiscard]] bool Failed() const { return m_failed; }
    [[nodiscard]] float Progress() const { return m_done ? 1.f : 0.f; }
    void OnCompleted(const Object& owner, std::function<void()> fn);
    Event<>& Completed() { return m_completed; }

    void Complete(bool failed = false);

private:
    bool m_done = false;
    bool m_failed = false;
    Event<> m_completed;
};
using AsyncOp = std::shared_ptr<AsyncOperation>;
