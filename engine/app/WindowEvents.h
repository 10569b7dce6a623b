#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Event.h"

union SDL_Event;

// Drains the window's SDL event queue at the start of the input phase. Closing the window asks
// the application to quit (which saves); every event is also passed to the listeners, which is
// where input handling reads the mouse and keys.
class WindowEvents final : public EngineSystem {
public:
    void OnInput() override;

    // Raised once per SDL event, in arrival order. Held by the running engine's system.
    [[nodiscard]] Event<const SDL_Event&>& Received() { return m_received; }

private:
    Event<const SDL_Event&> m_received;
};
