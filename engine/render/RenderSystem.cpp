/*
 * Draws the game's frames into the render device's logical screen and, in a window, shows them.
 * OnRender decides whether a frame is due; DrawFrame then runs the cameras and lays the canvases
 * over them, after which pending screenshots are written and the window is presented and paced.
 * RenderScreen goes through the same DrawFrame but copies the pixels out instead of presenting.
 */
#include "engine/render/RenderSystem.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GlContext.h"
#include "engine/render/detail/ReadTarget.h"
#include "engine/render/detail/ScreenSize.h"
#include "engine/render/detail/TargetPass.h"
#include "engine/render/detail/UiRenderer.h"
#include "engine/scene/HookGuard.h"

#include <SDL2/SDL.h>

#include <exception>

std::unique_ptr<RenderSystem> RenderSystem::Create(const EngineConfig& config)
{
    RenderDeviceOptions options;
    options.surface = config.headless ? ERenderSurface::Offscreen : ERenderSurface::Window;
    options.screenSize = config.screen;
    options.windowSize = config.windowSize;
    auto device = RenderDevice::Create(options);
    if (!device) {
        Log::Error("RenderSystem->Create: no render device; the game runs without drawing");
        return nullptr;
    }
    return std::make_unique<RenderSystem>(std::move(device));
}

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device) : m_device(std::move(device)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::OnRender()
{
    if (!m_device->IsWindow() && !m_everyFrame && !ScreenCapture::IsCapturePending()) {
        return;
    }
    DrawFrame();
    // Taken from the screen target, so a capture has the logical size whatever the size of the
    // window.
    ScreenCapture::WritePending(m_device->GetScreenTarget());
    if (m_device->IsWindow()) {
        m_device->Present();
        PaceFrame();
    }
}

void RenderSystem::PaceFrame()
{
    const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    // Ticks per frame: at a frequency of 1,000,000 and 60 fps this is 16,666, so a call 6,666
    // ticks after the last present waits 10,000 * 1000 / 1,000,000 = 10 ms.
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(fps);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Zero means nothing has been presented yet, so the first frame does not wait.
    if (m_lastPresent != 0 && now - m_lastPresent < period) {
        SDL_Delay(static_cast<Uint32>((period - (now - m_lastPresent)) * 1000 / frequency));
    }
    // Read again after the delay, so the next period counts from the end of this wait.
    m_lastPresent = SDL_GetPerformanceCounter();
}

void RenderSystem::DrawFrame()
{
    RenderDevice& device = *m_device;
    // The screen may have been resized (Screen::SetResolution in a window) since the last frame.
    const Vector2Int size = engine::detail::LogicalScreenSize();
    if (size != device.GetScreenSize()) {
        // This replaces the target, so the reference to it is taken only afterwards.
        device.SetScreenSize(size);
    }
    RenderTexture& screen = *device.GetScreenTarget();
    const Rect whole(0.f, 0.f, static_cast<float>(screen.GetWidth()), static_cast<float>(screen.GetHeight()));
    // Black where no camera draws, never the previous frame.
    engine::detail::BeginTargetPass(device, screen, whole, true, true, Color(0.f, 0.f, 0.f, 1.f));
    for (Camera* camera : Camera::GetAllCameras()) {
        engine::detail::CallHook(*camera, "Render", [camera] { camera->Render(); });
    }
    // The list is a member; without this, last frame's canvases would be drawn again.
    m_canvases.Clear();
    try {
        CanvasRenderers::RenderAll(m_canvases);
    } catch (const std::exception& ex) {
        // Whatever reached the list before the exception is still drawn below.
        Log::Error(std::string("RenderSystem->Canvases: ") + ex.what());
    }
    // A camera may have left another target bound, so the screen is bound again, this time keeping
    // what the cameras drew.
    if (engine::detail::BeginTargetPass(device, screen, whole, false, false, Color())) {
        device.Ui().Draw(device, m_canvases, screen.GetWidth(), screen.GetHeight());
    }
    engine::detail::CheckGlErrors("Frame");
}

Texture2D RenderSystem::RenderScreen()
{
    // Skips OnRender's check, so it draws headless too.
    DrawFrame();
    return engine::detail::CopyToTexture(m_device->GetScreenTarget(), ETextureFormat::RGBA32);
}
