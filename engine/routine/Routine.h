#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class AsyncOperation;

namespace engine::detail {
struct RoutineRoot;

// What a suspended routine frame waits for.
struct RoutineWait {
    enum class EKind { None, Frames, GameSeconds, RealSeconds, EndOfFrame, Predicate };
    EKind kind = EKind::None;
    std::int64_t suspendFrame = 0;
    int frames = 0;
    double since = 0.0;
    double seconds = 0.0;
    std::function<bool()> predicate;
};
}  // namespace engine::detail

// A frame-resumed routine (C++20 coroutine). Lazily started: StartRoutine runs it synchronously up
// to its first wait. Awaiting another Routine runs it as a nested child.
class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoHandle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        engine::detail::RoutineRoot* root = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr exception;
        engine::detail::RoutineWait wait;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    struct NestedAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    explicit Routine(CoHandle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(m_handle); }
    [[nodiscard]] CoHandle GetCoHandle() const { return m_handle; }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{m_handle}; }
    NestedAwaiter operator co_await() & noexcept { return NestedAwaiter{m_handle}; }

private:
    void Reset()
    {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    CoHandle m_handle;
};

// Identifies a started routine; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<engine::detail::RoutineRoot> root) : m_root(std::move(root)) {}
    [[nodiscard]] bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    [[nodiscard]] std::shared_ptr<engine::detail::RoutineRoot> Lock() const { return m_root.lock(); }

private:
    std::weak_ptr<engine::detail::RoutineRoot> m_root;
};

// The waits. Each is checked first in the frame after the suspension, in the routine phase.
struct RoutineWaitAwaiter {
    engine::detail::RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle handle);
    void await_resume() const noexcept {}
};

RoutineWaitAwaiter WaitFrame();
RoutineWaitAwaiter WaitFrames(int frames);
RoutineWaitAwaiter WaitSeconds(float seconds);      // game time
RoutineWaitAwaiter WaitRealSeconds(float seconds);  // unscaled real time
RoutineWaitAwaiter WaitEndOfFrame();                // end of this frame
RoutineWaitAwaiter WaitUntil(std::function<bool()> predicate);
RoutineWaitAwaiter WaitWhile(std::function<bool()> predicate);

// co_await on a scene or asset operation: continues at once when it is already done.
struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept;
    void await_suspend(Routine::CoHandle handle);
    void await_resume() const noexcept {}
};
AsyncOperationAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& operation);
