#include "framework/Thread/MainThreadEndOfFrameDispatcher.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Nuvo::Core {

void MainThreadEndOfFrameDispatcher::InitThread()
{
    MainThreadDispatcher::InitThread();
    m_drain = StartRoutine(DrainAtEndOfFrame());
}

void MainThreadEndOfFrameDispatcher::OnEnable()
{
    if (!m_drain.IsRunning()) {
        m_drain = StartRoutine(DrainAtEndOfFrame());
    }
}

void MainThreadEndOfFrameDispatcher::OnDisable() { StopRoutine(m_drain); }

Routine MainThreadEndOfFrameDispatcher::DrainAtEndOfFrame()
{
    for (;;) {
        co_await WaitEndOfFrame();
        // Caught here so one failing action does not end the routine and strand every later one.
        try {
            Execute();
        } catch (const std::exception& ex) {
            Log::Error(std::string("MainThreadEndOfFrameDispatcher->Execute: ") + ex.what());
        }
    }
}

}  // namespace Nuvo::Core
