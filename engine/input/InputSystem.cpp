/*
 * Runs the input phase and owns its parts, reachable through one global instance. OnInput resets
 * the polled state, gathers window events into the injector, applies this frame's share and only
 * then lets the event system route pointers. Window and scripted input thus share one queue and
 * one pacing.
 */
#include "engine/input/InputSystem.h"

#include "engine/app/Engine.h"
#include "engine/input/SdlInputSource.h"

#include <cassert>

namespace engine::detail {

namespace {
InputSystem* g_current = nullptr;
}

InputSystem::InputSystem(bool readWindow)
{
    assert(g_current == nullptr && "one input system per engine");
    g_current = this;
    if (readWindow) {
        m_window = std::make_unique<SdlInputSource>();
    }
}

// Defined here, where SdlInputSource is a complete type, because m_window's unique_ptr has to
// delete it.
InputSystem::~InputSystem() { g_current = nullptr; }

InputSystem& InputSystem::Current()
{
    assert(g_current != nullptr && "no engine is running");
    return *g_current;
}

void InputSystem::OnInput()
{
    m_state.BeginFrame();
    if (m_window) {
        m_window->Poll(m_injector);
    }
    for (const InputEvent& event : m_injector.TakeFrameEvents()) {
        Deliver(event);
    }
    m_events.Process(m_state);
}

void InputSystem::Deliver(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::EKind::Focus:
        // Only changes are passed on: m_hasFocus starts true, so a first Focus(true) notifies
        // nobody.
        if (event.flag != m_hasFocus) {
            m_hasFocus = event.flag;
            Engine::Current().NotifyFocus(event.flag);
        }
        return;
    case InputEvent::EKind::Pause:
        if (event.flag != m_paused) {
            m_paused = event.flag;
            Engine::Current().NotifyPause(event.flag);
        }
        return;
    default:
        m_state.Apply(event);
        return;
    }
}

}  // namespace engine::detail
