#pragma once
#include "framework/Thread/MainThreadDispatcher.h"

#include "engine/routine/Routine.h"

namespace Nuvo::Core {

// Drains once per frame at the end of the frame, from a routine that lives while the component
// is enabled (disabling stops it, enabling again resumes draining).
class MainThreadEndOfFrameDispatcher : public MainThreadDispatcher {
public:
    void InitThread() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DrainAtEndOfFrame();

    RoutineHandle m_drain;
};

}  // namespace Nuvo::Core
