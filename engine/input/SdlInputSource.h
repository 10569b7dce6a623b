#pragma once
#include <glm/vec2.hpp>

class InputInjector;

namespace engine::detail {

// Window mode: turns SDL events into input events. The left mouse button is pointer 0, Escape (and
// the Android back key) is the back key, F1, F6 and F12 are passed on; focus and minimise become
// focus and pause; closing the window quits.
class SdlInputSource {
public:
    void Poll(InputInjector& queue);

private:
    [[nodiscard]] static glm::vec2 ToScreen(int x, int y);
    bool m_leftDown = false;
};

}  // namespace engine::detail
