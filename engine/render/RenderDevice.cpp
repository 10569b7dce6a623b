/*
 * Owns the OpenGL context and the logical screen's render target, and maps that screen onto a
 * window. Create makes the context first, then the shaders; the constructor publishes the device
 * through g_current and builds the white texture and the screen target. Present blits the screen
 * target into the window's letterbox and swaps. WindowPointToScreen applies the same letterbox
 * backwards, so a point in the window matches the picture only while both rely on
 * ComputeLetterbox.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/BuiltinShaders.h"
#include "engine/render/detail/DrawState.h"
#include "engine/render/detail/GlContext.h"
#include "engine/render/detail/UiRenderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace {
RenderDevice* g_current = nullptr;
}

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderDeviceOptions& options)
{
    if (g_current != nullptr) {
        Log::Error("RenderDevice->Create: a render device already exists");
        return nullptr;
    }
    engine::detail::GlContextOptions contextOptions;
    contextOptions.kind = options.surface == ERenderSurface::Window ? engine::detail::ESurfaceKind::Window
                                                                    : engine::detail::ESurfaceKind::Offscreen;
    contextOptions.width = options.windowSize.x;
    contextOptions.height = options.windowSize.y;
    contextOptions.vsync = options.vsync;
    contextOptions.title = options.title;
    auto context = engine::detail::GlContext::Create(contextOptions);
    if (!context) {
        return nullptr;
    }
    // Compiling needs the context made above; if it fails, returning destroys that context too, as
    // its unique_ptr goes out of scope.
    auto shaders = engine::detail::BuiltinShaders::Create();
    if (!shaders) {
        Log::Error("RenderDevice->Create: the built-in shaders do not compile");
        return nullptr;
    }
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(context), std::move(shaders), options.screenSize));
}

RenderDevice::RenderDevice(std::unique_ptr<engine::detail::GlContext> context,
                           std::unique_ptr<engine::detail::BuiltinShaders> shaders, Vector2Int screenSize)
    : m_context(std::move(context)), m_shaders(std::move(shaders)), m_state(std::make_unique<engine::detail::DrawState>()),
      m_ui(std::make_unique<engine::detail::UiRenderer>()),
      m_white(std::make_shared<Texture2D>(1, 1))
{
    // Set before the textures below are filled, so Current() already answers while that happens.
    g_current = this;
    m_white->SetName("White");
    m_white->SetPixel(0, 0, Color(1.f, 1.f, 1.f, 1.f));
    m_white->Apply();
    SetScreenSize(screenSize);
}

RenderDevice::~RenderDevice()
{
    // Drops the shared reference kept by RenderTexture, then the members reset below, so that GL
    // objects they were the last to hold are deleted while the context still exists. The context
    // therefore goes after them.
    RenderTexture::SetActive(nullptr);
    m_screenTarget.reset();
    m_white.reset();
    m_ui.reset();
    m_shaders.reset();
    m_context.reset();
    g_current = nullptr;
}

RenderDevice* RenderDevice::Current() { return g_current; }

bool RenderDevice::IsWindow() const { return m_context->Kind() == engine::detail::ESurfaceKind::Window; }

SDL_Window* RenderDevice::GetWindow() const { return m_context->Window(); }

void RenderDevice::SetScreenSize(Vector2Int size)
{
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("RenderDevice->SetScreenSize: invalid size " + std::to_string(size.x) + "x" + std::to_string(size.y));
        return;
    }
    m_screenSize = size;
    // The size is fixed per render texture, so a resize makes a new one, with a 24-bit depth
    // buffer. Holders of the old target keep it alive but no longer see new frames; fetch the
    // target again after a resize.
    m_screenTarget = std::make_shared<RenderTexture>(size.x, size.y, 24);
    m_screenTarget->SetName("Screen");
    m_screenTarget->Create();
}

Rect RenderDevice::GetLetterbox() const
{
    int width = 0;
    int height = 0;
    m_context->DrawableSize(width, height);
    return engine::detail::ComputeLetterbox(Vector2Int(width, height), m_screenSize);
}

Vector2 RenderDevice::WindowPointToScreen(Vector2 windowPoint) const
{
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_context->Window(), &windowWidth, &windowHeight);
    int drawableWidth = 0;
    int drawableHeight = 0;
    m_context->DrawableSize(drawableWidth, drawableHeight);
    // Tested before the results are used: a window without area maps every point to the origin.
    if (windowWidth <= 0 || windowHeight <= 0) {
        return Vector2(0.f);
    }
    // Window points to drawable pixels (they differ on high-density displays), flipped to bottom-left.
    const float x = windowPoint.x * static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    // In a window 720 points high with a 1440-pixel drawable, y = 180 from the top becomes (720 -
    // 180) * 1440 / 720 = 1080 from the bottom.
    const float y = (static_cast<float>(windowHeight) - windowPoint.y) * static_cast<float>(drawableHeight) /
                    static_cast<float>(windowHeight);
    const Rect box = GetLetterbox();
    if (box.width <= 0.f || box.height <= 0.f) {
        return Vector2(0.f);
    }
    // Takes off the bar, then scales: with a box 810 wide at x = 100 and a screen 720 wide, x =
    // 505 gives (505 - 100) * 720 / 810 = 360, the middle.
    return Vector2((x - box.x) * static_cast<float>(m_screenSize.x) / box.width,
                   (y - box.y) * static_cast<float>(m_screenSize.y) / box.height);
}

void RenderDevice::SetVSync(bool on)
{
    if (IsWindow()) {
        SDL_GL_SetSwapInterval(on ? 1 : 0);
    }
}

void RenderDevice::Present()
{
    if (!IsWindow()) {
        return;
    }
    int width = 0;
    int height = 0;
    m_context->DrawableSize(width, height);
    const Rect box = engine::detail::ComputeLetterbox(Vector2Int(width, height), m_screenSize);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // The scissor test also limits clears and blits, so a rectangle left over from drawing would
    // cut off the bars and the picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // If the target cannot be bound, the window still swaps and shows the black just cleared.
    if (m_screenTarget->BindFramebuffer(GL_READ_FRAMEBUFFER)) {
        const auto x0 = static_cast<GLint>(box.x);
        const auto y0 = static_cast<GLint>(box.y);
        glBlitFramebuffer(0, 0, m_screenSize.x, m_screenSize.y, x0, y0, x0 + static_cast<GLint>(box.width),
                          y0 + static_cast<GLint>(box.height), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    engine::detail::CheckGlErrors("Present");
    m_context->Swap();
}

namespace engine::detail {

Rect ComputeLetterbox(Vector2Int drawable, Vector2Int screen)
{
    if (drawable.x <= 0 || drawable.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return Rect();
    }
    // The smaller ratio fits both sides: a 1000x1280 drawable and a 720x1280 screen give min(1.39,
    // 1) = 1, so the box is 720x1280 at x = (1000 - 720) / 2 = 140.
    const float scale = std::min(static_cast<float>(drawable.x) / static_cast<float>(screen.x),
                                 static_cast<float>(drawable.y) / static_cast<float>(screen.y));
    const float width = std::round(static_cast<float>(screen.x) * scale);
    const float height = std::round(static_cast<float>(screen.y) * scale);
    // Whole offsets survive the integer casts in Present unchanged. An odd remainder puts the
    // extra pixel on the right or top: 5 left over gives an offset of 2.
    return Rect(std::floor((static_cast<float>(drawable.x) - width) * 0.5f),
                std::floor((static_cast<float>(drawable.y) - height) * 0.5f), width, height);
}

}  // namespace engine::detail
