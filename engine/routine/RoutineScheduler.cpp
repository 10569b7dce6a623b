/*
 * Owns the started routines and resumes them as their waits come due. Start runs a routine to its
 * first wait; after that RunWaits and RunEndOfFrame resume the leaf frame of each root that is
 * ready. Stopping marks a root and frees its frames, at once or, if it is executing, when it next
 * suspends. Compact later removes finished roots from the list. A single scheduler may exist at a
 * time, reached through Current.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>

namespace engine::detail {

namespace {
RoutineScheduler* g_scheduler = nullptr;
}

RoutineScheduler::RoutineScheduler()
{
    assert(g_scheduler == nullptr);
    g_scheduler = this;
}

RoutineScheduler::~RoutineScheduler()
{
    // Frames are destroyed while the global is still set, so destructors of their locals can still
    // reach Current.
    StopAll();
    g_scheduler = nullptr;
}

RoutineScheduler& RoutineScheduler::Current()
{
    assert(g_scheduler != nullptr && "no engine is running");
    return *g_scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, const Object* owner)
{
    if (!routine.IsValid()) {
        return {};
    }
    if (!host.GetGameObject().IsActiveInHierarchy()) {
        Log::Error("Component->StartRoutine: " + TypeNameOf(typeid(host)) + " on inactive object " +
                   host.GetGameObject().GetName());
        return {};
    }
    auto root = std::make_shared<RoutineRoot>();
    root->routine = std::move(routine);
    root->leaf = root->routine.GetCoHandle();
    root->leaf.promise().root = root.get();
    root->host = Handle<Component>(&host);
    if (owner != nullptr) {
        root->owner = Handle<Object>(const_cast<Object*>(owner));
        // Tells a routine started without an owner from one whose owner has since been destroyed;
        // the handle is empty in both cases.
        root->hasOwner = true;
    }
    // Stored now because the host may be gone when an error is logged.
    root->hostDescription = TypeNameOf(typeid(host)) + " on " + host.GetGameObject().GetName();
    // Listed before the first resume, so a StopHost call from the routine's opening stretch finds
    // it.
    m_roots.push_back(root);
    Resume(*root);
    return RoutineHandle(root);
}

void RoutineScheduler::Resume(RoutineRoot& root)
{
    // While this is set, StopRoot only marks the root, since destroying a coroutine that is
    // executing is undefined behaviour.
    root.running = true;
    root.leaf.resume();
    root.running = false;
    Routine::CoHandle top = root.routine.GetCoHandle();
    // Tests the outermost frame, not the leaf: a finished child hands over to its parent within
    // the same resume. An exception that reaches this frame is logged and ends just this routine.
    if (top.done()) {
        root.done = true;
        if (std::exception_ptr ex = top.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Log::Error("Routine->Resume: " + root.hostDescription + ": " + e.what());
            } catch (...) {
                Log::Error("Routine->Resume: " + root.hostDescription + ": unknown exception");
            }
        }
        root.routine = Routine();
        return;
    }
    if (root.stopped) {
        root.routine = Routine();  // stopped from inside: freed at its suspension
    }
}

void RoutineScheduler::StopRoot(RoutineRoot& root)
{
    if (root.done || root.stopped) {
        return;
    }
    root.stopped = true;
    if (!root.running) {
        // Destroying the outermost frame also destroys the child routines it holds. The leaf
        // handle dangles from here on, so done and stopped must be checked before it is used.
        root.routine = Routine();
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    if (auto root = handle.Lock()) {
        StopRoot(*root);
    }
}

void RoutineScheduler::StopHost(const Component& host)
{
    // Does not compact, so it can be called from a routine while the list is being worked through.
    const InstanceId id = host.GetInstanceID();
    for (const auto& root : m_roots) {
        if (root->host.Id() == id) {
            StopRoot(*root);
        }
    }
}

void RoutineScheduler::StopAll()
{
    for (const auto& root : m_roots) {
        StopRoot(*root);
    }
    Compact();
}

bool RoutineScheduler::IsSatisfied(const RoutineWait& wait) const
{
    const std::int64_t frame = Time::FrameCount();
    if (frame <= wait.suspendFrame) {
        return false;
    }
    switch (wait.kind) {
    case RoutineWait::EKind::None: return true;
    // Suspended in frame 10 with a count of 3, a routine resumes in frame 13.
    case RoutineWait::EKind::Frames: return frame - wait.suspendFrame >= wait.frames;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
    // ends a wait of 1 second.
    case RoutineWait::EKind::GameSeconds: return Time::GetTime() - wait.since >= wait.seconds - 1e-9;
    case RoutineWait::EKind::RealSeconds: return Time::UnscaledTime() - wait.since >= wait.seconds - 1e-9;
    // Left to RunEndOfFrame, which ignores the suspend frame and so can resume within the same
    // frame.
    case RoutineWait::EKind::EndOfFrame: return false;
    case RoutineWait::EKind::Predicate: return wait.predicate();
    }
    return false;
}

void RoutineScheduler::RunWaits()
{
    // Resumed routines may start others and grow m_roots, so the loop walks a copy; newcomers are
    // first checked in a later pass.
    const auto snapshot = m_roots;
    for (const auto& root : snapshot) {
        if (root->done || root->stopped) {
            continue;
        }
        Component* host = root->host.Get();
        // Deactivating the host ends the routine for good rather than pausing it.
        if (host == nullptr || !host->GetGameObject().IsActiveInHierarchy() || (root->hasOwner && !root->owner)) {
            StopRoot(*root);
            continue;
        }
        bool ready = false;
        try {
            ready = IsSatisfied(root->leaf.promise().wait);
        } catch (const std::exception& e) {
            Log::Error("Routine->Resume: " + root->hostDescription + ": wait condition threw: " + e.what());
            StopRoot(*root);
            continue;
        }
        if (ready) {
            Resume(*root);
        }
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrame()
{
    const auto snapshot = m_roots;
    for (const auto& root : snapshot) {
        if (root->done || root->stopped || root->leaf.promise().wait.kind != RoutineWait::EKind::EndOfFrame) {
            continue;
        }
        Component* host = root->host.Get();
        if (host == nullptr || !host->GetGameObject().IsActiveInHierarchy() || (root->hasOwner && !root->owner)) {
            StopRoot(*root);
            continue;
        }
        Resume(*root);
    }
    Compact();
}

int RoutineScheduler::RunningCount() const
{
    return static_cast<int>(std::count_if(m_roots.begin(), m_roots.end(),
                                          [](const auto& r) { return !r->done && !r->stopped; }));
}

void RoutineScheduler::Compact()
{
    // A stopped root that is still executing stays listed until a later pass.
    m_roots.erase(std::remove_if(m_roots.begin(), m_roots.end(),
                                 [](const auto& r) { return (r->done || r->stopped) && !r->running; }),
                  m_roots.end());
}

}  // namespace engine::detail
