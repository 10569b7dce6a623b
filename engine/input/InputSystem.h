#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputState.h"

#include <memory>

namespace engine::detail {

class SdlInputSource;

// The input phase: window events (in a window) and injected events become the frame's polled
// state, focus and pause changes reach the components, then the event system routes pointers.
class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(bool readWindow);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();

    void OnInput() override;

    [[nodiscard]] InputState& State() { return m_state; }
    [[nodiscard]] InputInjector& Injector() { return m_injector; }
    [[nodiscard]] EventSystem& Events() { return m_events; }

private:
    void Deliver(const InputEvent& event);

    InputState m_state;
    InputInjector m_injector;
    EventSystem m_events;
    std::unique_ptr<SdlInputSource> m_window;
    bool m_hasFocus = true;
    bool m_paused = false;
};

}  // namespace engine::detail
