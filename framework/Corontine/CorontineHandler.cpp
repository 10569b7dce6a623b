#include "framework/Corontine/CorontineHandler.h"

#include <algorithm>
#include <utility>

namespace Nuvo::Core {

// Lives in a queued routine's frame: when the frame is destroyed before the routine finished
// (stopped because its owner died, or with its host's object deactivated), the pass goes on from
// the handler's next Update. A stop or a new start has retired the pass by then, so those do not.
class QueuedRoutineGuard {
public:
    QueuedRoutineGuard(CorontineHandler& handler, std::uint64_t pass) : m_handler(handler), m_pass(pass) {}
    QueuedRoutineGuard(const QueuedRoutineGuard&) = delete;
    QueuedRoutineGuard& operator=(const QueuedRoutineGuard&) = delete;
    ~QueuedRoutineGuard()
    {
        if (!m_released && m_pass == m_handler.m_pass) {
            m_handler.m_resumeNextFrame = true;
        }
    }
    void Release() { m_released = true; }

private:
    CorontineHandler& m_handler;
    std::uint64_t m_pass;
    bool m_released = false;
};

void CorontineHandler::PushIEnumerator(Routine routine) { Push(std::move(routine), nullptr); }

void CorontineHandler::PushIEnumerator(Routine routine, const Object& owner) { Push(std::move(routine), &owner); }

void CorontineHandler::PushIEnumerator(std::vector<Routine> routines)
{
    for (Routine& routine : routines) {
        Push(std::move(routine), nullptr);
    }
}

void CorontineHandler::PushIEnumerator(std::vector<Routine> routines, const Object& owner)
{
    for (Routine& routine : routines) {
        Push(std::move(routine), &owner);
    }
}

void CorontineHandler::Push(Routine routine, const Object* owner)
{
    if (m_isRunning || !routine.IsValid()) {
        return;
    }
    QueuedRoutine queued{std::move(routine), {}, owner != nullptr};
    if (owner != nullptr) {
        queued.owner = Handle<Object>(const_cast<Object*>(owner));
    }
    m_quene.push_back(std::move(queued));
}

void CorontineHandler::RemoveIEnumerator(Routine::CoHandle routine)
{
    if (m_isRunning) {
        return;
    }
    const auto found = std::find_if(m_quene.begin(), m_quene.end(),
                                    [routine](const QueuedRoutine& q) { return q.routine.GetCoHandle() == routine; });
    if (found != m_quene.end()) {
        m_quene.erase(found);
    }
}

void CorontineHandler::RemoveIEnumerator(const std::vector<Routine::CoHandle>& routines)
{
    for (const Routine::CoHandle routine : routines) {
        RemoveIEnumerator(routine);
    }
}

void CorontineHandler::ClearEnumerator()
{
    if (!m_isRunning) {
        m_quene.clear();
    }
}

void CorontineHandler::CorontineStart()
{
    m_isRunning = true;
    m_end = false;
    ++m_pass;
    Advance();
}

void CorontineHandler::CorontineStart(EndCallback endCallBack)
{
    CorontineEnd = std::move(endCallBack);
    m_endOwner.Reset();
    m_endHasOwner = false;
    CorontineStart();
}

void CorontineHandler::CorontineStart(const Object& owner, EndCallback endCallBack)
{
    CorontineEnd = std::move(endCallBack);
    m_endOwner = Handle<Object>(const_cast<Object*>(&owner));
    m_endHasOwner = true;
    CorontineStart();
}

void CorontineHandler::CorontineStop()
{
    m_isRunning = false;
    m_end = true;
    ++m_pass;
    StopAllRoutines();
}

void CorontineHandler::Reset()
{
    m_isRunning = false;
    m_pause = false;
    m_quene.clear();
    CorontineEnd = nullptr;
    m_endOwner.Reset();
    m_endHasOwner = false;
}

void CorontineHandler::Update()
{
    if (m_resumeNextFrame) {
        m_resumeNextFrame = false;
        if (m_isRunning) {
            Advance();
        }
    }
}

// Starts queued routines until one has to wait. A routine that ends without waiting asks for the
// next one while this is still on the stack; the loop takes it, so long queues do not recurse.
void CorontineHandler::Advance()
{
    if (m_advancing) {
        m_advanceAgain = true;
        return;
    }
    m_advancing = true;
    do {
        m_advanceAgain = false;
        StartNext();
    } while (m_advanceAgain);
    m_advancing = false;
}

void CorontineHandler::StartNext()
{
    while (!m_quene.empty()) {
        QueuedRoutine next = std::move(m_quene.front());
        m_quene.pop_front();
        if (next.hasOwner && !next.owner) {
            continue;  // its owner is gone: nothing left to run it for
        }
        Routine run = RunQueued(std::move(next.routine), m_pass);
        if (next.hasOwner) {
            StartRoutine(std::move(run), *next.owner);
        } else {
            StartRoutine(std::move(run));
        }
        return;
    }
    Finish();
}

void CorontineHandler::Finish()
{
    const std::uint64_t pass = m_pass;
    m_end = true;
    // A copy: the callback may give this handler back to its pool, which clears CorontineEnd.
    const EndCallback callback = CorontineEnd;
    if (callback && (!m_endHasOwner || m_endOwner)) {
        callback();  // still running meanwhile, so the callback cannot refill the queue
    }
    if (pass == m_pass) {
        m_isRunning = false;
    }
}

Routine CorontineHandler::RunQueued(Routine routine, std::uint64_t pass)
{
    QueuedRoutineGuard guard(*this, pass);
    while (m_pause) {
        co_await WaitFrame();
    }
    try {
        co_await std::move(routine);
    } catch (...) {
        guard.Release();  // an error ends the pass; the engine logs it, the caller returns the handler
        throw;
    }
    guard.Release();
    if (pass == m_pass) {
        Advance();
    }
}

}  // namespace Nuvo::Core
