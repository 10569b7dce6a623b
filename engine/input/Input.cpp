/*
 * Answers polled input questions from the input system's current InputState and keeps nothing of
 * its own. Mouse reads are derived from the touch list, while key and multi-touch calls pass
 * straight through. A running InputSystem is a precondition of every call, since Current() asserts
 * that one exists.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

#include <cassert>

using engine::detail::InputSystem;

namespace {
// Only button 0 maps to a pointer, so other buttons give null and read as neither down, held nor
// up.
const Touch* MouseTouch(int button)
{
    return button == 0 ? InputSystem::Current().State().FindTouch(0) : nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button)
{
    const Touch* touch = MouseTouch(button);
    return touch != nullptr && touch->phase == ETouchPhase::Began;
}

bool Input::GetMouseButton(int button)
{
    const Touch* touch = MouseTouch(button);
    // A press reads true while Began, Stationary or Moved, and false in the frame it ends, when
    // GetMouseButtonUp turns true instead.
    return touch != nullptr && touch->phase != ETouchPhase::Ended && touch->phase != ETouchPhase::Canceled;
}

bool Input::GetMouseButtonUp(int button)
{
    const Touch* touch = MouseTouch(button);
    return touch != nullptr && (touch->phase == ETouchPhase::Ended || touch->phase == ETouchPhase::Canceled);
}

glm::vec2 Input::MousePosition() { return InputSystem::Current().State().LastPointerPosition(); }

// Touches that ended this frame still count, since they are dropped only at the next BeginFrame.
int Input::TouchCount() { return static_cast<int>(InputSystem::Current().State().Touches().size()); }

Touch Input::GetTouch(int index)
{
    const auto& touches = InputSystem::Current().State().Touches();
    assert(index >= 0 && index < static_cast<int>(touches.size()) && "touch index out of range");
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(EKeyCode key) { return InputSystem::Current().State().GetKeyDown(key); }
bool Input::GetKey(EKeyCode key) { return InputSystem::Current().State().GetKey(key); }
bool Input::GetKeyUp(EKeyCode key) { return InputSystem::Current().State().GetKeyUp(key); }
void Input::ConsumeKeyDown(EKeyCode key) { InputSystem::Current().State().ConsumeKeyDown(key); }

void Input::SetMultiTouchEnabled(bool enabled) { InputSystem::Current().State().SetMultiTouchEnabled(enabled); }
bool Input::IsMultiTouchEnabled() { return InputSystem::Current().State().IsMultiTouchEnabled(); }
