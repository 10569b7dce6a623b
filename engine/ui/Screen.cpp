/*
 * Keeps one process-wide screen state that the static functions read and change. Configure
 * replaces all of it, while SetResolution records the request and changes the size only on a
 * resizable screen.
 */
#include "engine/ui/Screen.h"

namespace {
struct ScreenState {
    Vector2Int size{720, 1280};
    std::optional<Rect> safeArea;
    bool resizable = false;
    std::optional<Screen::Resolution> requested;
};

ScreenState& State()
{
    // Constructed on the first call, so it is ready whenever another static initializer asks for
    // it.
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return State().size.x; }
int Screen::Height() { return State().size.y; }

Rect Screen::SafeArea()
{
    const ScreenState& state = State();
    return state.safeArea.value_or(Rect{0.f, 0.f, static_cast<float>(state.size.x), static_cast<float>(state.size.y)});
}

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    ScreenState& state = State();
    state.requested = Resolution{width, height, fullScreen};
    // A zero or negative size is still recorded as requested but never becomes the screen size.
    if (state.resizable && width > 0 && height > 0) {
        state.size = {width, height};
    }
}

std::optional<Screen::Resolution> Screen::RequestedResolution() { return State().requested; }

void Screen::Configure(Vector2Int size, std::optional<Rect> safeArea, bool resizable)
{
    // Replacing the whole state also forgets an earlier resolution request.
    State() = ScreenState{size, safeArea, resizable, std::nullopt};
}
