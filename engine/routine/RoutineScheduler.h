#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>
#include <vector>

class Component;

namespace engine::detail {

struct RoutineRoot {
    Routine routine;  // the outermost frame; nested frames live inside it
    Routine::CoHandle leaf;
    Handle<Component> host;
    Handle<Object> owner;
    bool hasOwner = false;
    bool running = false;
    bool stopped = false;
    bool done = false;
    std::string hostDescription;  // "<type> on <object>", for the error line
};

// Runs every routine of one engine: starts them, checks their waits in the routine phase and at
// the end of the frame, and stops them with their host or owner.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    static RoutineScheduler& Current();

    RoutineHandle Start(Component& host, Routine routine, const Object* owner);
    void Stop(const RoutineHandle& handle);
    void StopHost(const Component& host);
    void StopAll();
    void RunWaits();       // the routine phase
    void RunEndOfFrame();  // routines waiting for the end of the frame
    [[nodiscard]] int RunningCount() const;

private:
    void Resume(RoutineRoot& root);
    void StopRoot(RoutineRoot& root);
    [[nodiscard]] bool IsSatisfied(const RoutineWait& wait) const;
    void Compact();

    std::vector<std::shared_ptr<RoutineRoot>> m_roots;
};

}  // namespace engine::detail
