/*
 * Links coroutine frames to the scheduler. A co_await on a wait stores its condition in the
 * frame's promise and makes that frame the root's leaf, the one the scheduler checks and resumes.
 * Awaiting another routine moves the leaf down to the child, and the child's end moves it back to
 * the parent.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/time/Time.h"

using engine::detail::RoutineWait;

// Returning the parent's handle resumes it directly. The outermost frame has no parent, so the
// no-op handle gives control back to the scheduler, which finds the frame done but not yet
// destroyed and can still read its exception.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoHandle handle) noexcept
{
    promise_type& promise = handle.promise();
    if (promise.parent) {
        auto parent = CoHandle::from_address(promise.parent.address());
        promise.root->leaf = parent;
        return parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(CoHandle parent) noexcept
{
    promise_type& childPromise = child.promise();
    childPromise.parent = parent;
    childPromise.root = parent.promise().root;
    childPromise.root->leaf = child;
    return child;
}

// Rethrows in the parent, so an exception climbs one frame at a time and can be caught around the
// co_await.
void Routine::NestedAwaiter::await_resume() const
{
    if (child && child.promise().exception) {
        std::rethrow_exception(child.promise().exception);
    }
}

bool RoutineHandle::IsRunning() const
{
    auto root = m_root.lock();
    return root && !root->done && !root->stopped;
}

void RoutineWaitAwaiter::await_suspend(Routine::CoHandle handle)
{
    RoutineWait& target = handle.promise().wait;
    target = std::move(wait);
    // The scheduler compares this with the current frame, so a wait begun during the routine phase
    // cannot end in that same phase.
    target.suspendFrame = Time::FrameCount();
    if (target.kind == RoutineWait::EKind::GameSeconds) {
        target.since = Time::GetTime();
    } else if (target.kind == RoutineWait::EKind::RealSeconds) {
        target.since = Time::UnscaledTime();
    }
    handle.promise().root->leaf = handle;
}

namespace {
RoutineWaitAwaiter MakeWait(RoutineWait::EKind kind)
{
    RoutineWaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    return awaiter;
}
}  // namespace

RoutineWaitAwaiter WaitFrame() { return WaitFrames(1); }

RoutineWaitAwaiter WaitFrames(int frames)
{
    auto awaiter = MakeWait(RoutineWait::EKind::Frames);
    // Zero and negative counts become 1: WaitFrames(0) resumes in the next frame.
    awaiter.wait.frames = frames < 1 ? 1 : frames;
    return awaiter;
}

RoutineWaitAwaiter WaitSeconds(float seconds)
{
    auto awaiter = MakeWait(RoutineWait::EKind::GameSeconds);
    awaiter.wait.seconds = seconds;
    return awaiter;
}

RoutineWaitAwaiter WaitRealSeconds(float seconds)
{
    auto awaiter = MakeWait(RoutineWait::EKind::RealSeconds);
    awaiter.wait.seconds = seconds;
    return awaiter;
}

RoutineWaitAwaiter WaitEndOfFrame() { return MakeWait(RoutineWait::EKind::EndOfFrame); }

RoutineWaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    auto awaiter = MakeWait(RoutineWait::EKind::Predicate);
    awaiter.wait.predicate = std::move(predicate);
    return awaiter;
}

RoutineWaitAwaiter WaitWhile(std::function<bool()> predicate)
{
    auto awaiter = MakeWait(RoutineWait::EKind::Predicate);
    awaiter.wait.predicate = [p = std::move(predicate)] { return !p(); };
    return awaiter;
}

bool AsyncOperationAwaiter::await_ready() const noexcept { return !operation || operation->IsDone(); }

void AsyncOperationAwaiter::await_suspend(Routine::CoHandle handle)
{
    // The predicate holds its own reference, which keeps the operation alive until the wait is
    // replaced or the frame destroyed.
    auto op = operation;
    RoutineWaitAwaiter wait = WaitUntil([op] { return op->IsDone(); });
    wait.await_suspend(handle);
}

AsyncOperationAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& operation)
{
    return AsyncOperationAwaiter{operation};
}
