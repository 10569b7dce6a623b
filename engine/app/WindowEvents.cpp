/*
 * Empties the SDL event queue in each input phase, requesting quit on a window close unless
 * already requested, and forwards every event.
 */
#include "engine/app/WindowEvents.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>

void WindowEvents::OnInput()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT && !Application::QuitRequested()) {
            Log::Info("WindowEvents->OnInput: the window was closed");
            Application::Quit();
        }
        m_received.Invoke(event);
    }
}
