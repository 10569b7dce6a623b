#pragma once
#include "framework/Thread/MainThreadDispatcher.h"

namespace Nuvo::Core {

// Drains once per frame in the per-frame update.
class MainThreadUpdateDispatcher : public MainThreadDispatcher {
public:
    void Update() override { Execute(); }
};

}  // namespace Nuvo::Core
