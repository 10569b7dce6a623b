#pragma once
#include "framework/Thread/MainThreadDispatcher.h"

namespace Nuvo::Core {

// Drains once per frame, after every per-frame update.
class MainThreadLateUpdateDispatcher : public MainThreadDispatcher {
public:
    void LateUpdate() override { Execute(); }
};

}  // namespace Nuvo::Core
