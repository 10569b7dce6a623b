#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Nuvo::Core {

// Runs a queue of routines strictly one after another and reports when the queue is done. Each
// queued routine runs on this component; one pushed with an owner also dies with that owner (the
// queue then goes on with the next one), and one whose owner is already gone is skipped. Pause
// holds the queue between routines, never inside one.
class CorontineHandler : public Component {
public:
    using EndCallback = std::function<void()>;

    [[nodiscard]] bool IsRunning() const { return m_isRunning; }
    [[nodiscard]] bool Pause() const { return m_pause; }
    [[nodiscard]] bool End() const { return m_end; }

    // Queue edits; ignored while a pass is running.
    void PushIEnumerator(Routine routine);
    void PushIEnumerator(Routine routine, const Object& owner);
    void PushIEnumerator(std::vector<Routine> routines);
    void PushIEnumerator(std::vector<Routine> routines, const Object& owner);
    // A routine is named by its coroutine handle (Routine::GetCoHandle before pushing it).
    void RemoveIEnumerator(Routine::CoHandle routine);
    void RemoveIEnumerator(const std::vector<Routine::CoHandle>& routines);
    void ClearEnumerator();

    // Begins a pass, running at once up to the first routine's first wait. With an owner, the end
    // callback is skipped once that owner is gone.
    void CorontineStart();
    void CorontineStart(EndCallback endCallBack);
    void CorontineStart(const Object& owner, EndCallback endCallBack);
    void CorontinePause(bool pause) { m_pause = pause; }
    // Stops the pass and the routine it runs; the rest of the queue stays, no end callback.
    void CorontineStop();
    // Back to idle: not running, not paused, empty queue, no end callback; routines are not stopped.
    void Reset();

    void Update() override;

    EndCallback CorontineEnd;  // called when a pass reaches the end of the queue; may be empty

private:
    struct QueuedRoutine {
        Routine routine;
        Handle<Object> owner;
        bool hasOwner = false;
    };
    friend class QueuedRoutineGuard;

    void Push(Routine routine, const Object* owner);
    void Advance();
    void StartNext();
    void Finish();
    Routine RunQueued(Routine routine, std::uint64_t pass);

    bool m_isRunning = false;
    bool m_pause = false;
    bool m_end = false;
    std::deque<QueuedRoutine> m_quene;
    Handle<Object> m_endOwner;
    bool m_endHasOwner = false;
    std::uint64_t m_pass = 0;       // the current pass; a stop or a new start retires older ones
    bool m_advancing = false;       // Advance is on the stack
    bool m_advanceAgain = false;    // a routine ended without waiting while Advance was on the stack
    bool m_resumeNextFrame = false; // the running routine was stopped from outside (its owner died)
};

}  // namespace Nuvo::Core
