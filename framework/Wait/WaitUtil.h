#pragma once
#include "engine/routine/Routine.h"

#include <functional>

namespace Nuvo::Core {

// Routines that wait once and then run an optional action; a component starts them with
// StartRoutine. Each runs its action exactly once and, like every routine, cannot be restarted.
class WaitUtil {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    static Routine WaitForTime(float time, Action action);      // game seconds (time scale applies)
    static Routine WaitForRealTime(float time, Action action);  // real seconds (time scale ignored)
    static Routine WaitForFrame(int frameCount, Action action);  // frameCount ends of frame; none for <= 0
    static Routine WaitWhile(Predicate predicate, Action action);
    static Routine WaitUntil(Predicate predicate, Action action);
    static Routine WaitForYield(Routine enumerator, Action action);          // a nested routine
    static Routine WaitForYield(RoutineWaitAwaiter yieldInst, Action action);  // an engine wait
};

}  // namespace Nuvo::Core
