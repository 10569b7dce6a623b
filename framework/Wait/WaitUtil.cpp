/*
 * Builds routines that wait and then call an action if there is one. The time and predicate forms
 * wrap an engine wait and hand it to WaitForYield, while WaitForFrame awaits in its own loop.
 */
#include "framework/Wait/WaitUtil.h"

namespace Nuvo::Core {

namespace {
void RunIfSet(const WaitUtil::Action& action)
{
    if (action) {
        action();
    }
}
}  // namespace

Routine WaitUtil::WaitForTime(float time, Action action) { return WaitForYield(::WaitSeconds(time), std::move(action)); }

Routine WaitUtil::WaitForRealTime(float time, Action action)
{
    return WaitForYield(::WaitRealSeconds(time), std::move(action));
}

Routine WaitUtil::WaitForFrame(int frameCount, Action action)
{
    for (int i = 0; i < frameCount; ++i) {
        co_await ::WaitEndOfFrame();
    }
    RunIfSet(action);
}

Routine WaitUtil::WaitWhile(Predicate predicate, Action action)
{
    // The leading :: is needed: without it the name would find this member function instead of the
    // engine's wait.
    return WaitForYield(::WaitWhile(std::move(predicate)), std::move(action));
}

Routine WaitUtil::WaitUntil(Predicate predicate, Action action)
{
    return WaitForYield(::WaitUntil(std::move(predicate)), std::move(action));
}

// Both parameters are taken by value, so the coroutine keeps them alive while it is suspended.
Routine WaitUtil::WaitForYield(Routine enumerator, Action action)
{
    co_await std::move(enumerator);
    RunIfSet(action);
}

Routine WaitUtil::WaitForYield(RoutineWaitAwaiter yieldInst, Action action)
{
    co_await yieldInst;
    RunIfSet(action);
}

}  // namespace Nuvo::Core
