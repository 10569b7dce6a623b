/*
 * Drains the SDL event queue on each Poll and passes on what the engine uses as injector events,
 * without touching the input state itself. Pointer motion is merged on the way, because the
 * injector releases only one event per pointer each frame. m_leftDown carries over between calls,
 * so a press and its release may arrive in different frames.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/app/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <optional>

namespace engine::detail {

namespace {

std::optional<EKeyCode> Translate(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return EKeyCode::Escape;
    case SDLK_F1:
        return EKeyCode::F1;
    case SDLK_F6:
        return EKeyCode::F6;
    case SDLK_F12:
        return EKeyCode::F12;
    default:
        // Poll queues nothing for a key that has no code.
        return std::nullopt;
    }
}

}  // namespace

glm::vec2 SdlInputSource::ToScreen(int x, int y)
{
    const glm::vec2 windowPoint(static_cast<float>(x), static_cast<float>(y));
    if (const RenderDevice* device = RenderDevice::Current()) {
        return device->WindowPointToScreen(windowPoint);  // letter-boxed
    }
    return windowPoint;
}

void SdlInputSource::Poll(InputInjector& queue)
{
    // Many motion events arrive per frame: only the last one before a button change matters.
    std::optional<glm::vec2> pendingMove;
    // Ten motion events queued one by one would take ten frames to play out, leaving the pointer
    // behind the mouse; merged, they take one.
    const auto flushMove = [&] {
        if (pendingMove) {
            queue.PointerMove(0, *pendingMove);
            pendingMove.reset();
        }
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // No flush is needed before a press: motion is kept only while the button is down, and
            // the previous release or the end of Poll has already flushed it.
            if (event.button.button == SDL_BUTTON_LEFT && !m_leftDown) {
                m_leftDown = true;
                queue.PointerDown(0, ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_leftDown) {
                // The last move has to enter the queue ahead of the release, since InputState
                // ignores moves of a touch that has ended.
                flushMove();
                m_leftDown = false;
                queue.PointerUp(0, ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion with the button up queues nothing, so the window does not move the last
            // pointer position between a release and the next press.
            if (m_leftDown) {
                pendingMove = ToScreen(event.motion.x, event.motion.y);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats key-down events while a key is held. Queued, they would use up the key's
            // one event per frame and delay its release.
            if (event.key.repeat == 0) {
                if (const auto key = Translate(event.key.keysym.sym)) {
                    event.type == SDL_KEYDOWN ? queue.KeyDown(*key) : queue.KeyUp(*key);
                }
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                queue.Focus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                queue.Focus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                queue.Pause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                queue.Pause(false);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    // A move with no release after it is still pending here and would be lost with the local
    // variable.
    flushMove();
}

}  // namespace engine::detail
