#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

// The frame's polled input, valid for the whole frame. Pointer 0 is also the mouse's left button,
// so the touch and mouse reads agree in a window and headless.
class Input {
public:
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static glm::vec2 MousePosition();  // the last pointer position, pixels from the bottom left

    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static Touch GetTouch(int index);  // index in [0, TouchCount())

    [[nodiscard]] static bool GetKeyDown(EKeyCode key);
    [[nodiscard]] static bool GetKey(EKeyCode key);
    [[nodiscard]] static bool GetKeyUp(EKeyCode key);
    // An overlay that handled this frame's key press hides it from everything read after it.
    static void ConsumeKeyDown(EKeyCode key);

    // Off: only the first pointer exists until every pointer is lifted.
    static void SetMultiTouchEnabled(bool enabled);
    [[nodiscard]] static bool IsMultiTouchEnabled();
};
