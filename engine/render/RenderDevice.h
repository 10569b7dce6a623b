#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>

struct SDL_Window;
class RenderTexture;
class Texture2D;
namespace engine::detail {
class BuiltinShaders;
class GlContext;
class DrawState;
class UiRenderer;
}  // namespace engine::detail

enum class ERenderSurface { Window, Offscreen };

struct RenderDeviceOptions {
    ERenderSurface surface = ERenderSurface::Offscreen;
    Vector2Int screenSize{720, 1280};   // the logical screen every camera and canvas draws into
    Vector2Int windowSize{405, 720};    // initial window client size (window surface only)
    bool vsync = true;
    std::string title = "Ballet";
};

// The OpenGL device: the context, the built-in programs and the logical screen. Every frame is
// drawn into the screen target at the logical size; in a window Present() scales it to fit the
// window, letter-boxed, and swaps. Headless the screen target keeps the frame for read-back.
// At most one device exists; Current() is null when rendering is off.
class RenderDevice {
public:
    // Null, with a log line, when no OpenGL 3.3 context can be made.
    static std::unique_ptr<RenderDevice> Create(const RenderDeviceOptions& options);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    [[nodiscard]] static RenderDevice* Current();

    [[nodiscard]] bool IsWindow() const;
    [[nodiscard]] SDL_Window* GetWindow() const;
    [[nodiscard]] Vector2Int GetScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vector2Int size);
    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetScreenTarget() const { return m_screenTarget; }

    // Swap in step with the display (window only).
    void SetVSync(bool on);

    // Window: the screen target, scaled to fit and centred (black bars), then a buffer swap.
    void Present();
    // Where the logical screen lands in the window's drawable, in drawable pixels, bottom-left origin.
    [[nodiscard]] Rect GetLetterbox() const;
    // A point in SDL window coordinates (top-left origin, window points) to logical screen pixels
    // (bottom-left origin). Points in the bars map outside [0, size).
    [[nodiscard]] Vector2 WindowPointToScreen(Vector2 windowPoint) const;

    // Internal to the renderer.
    [[nodiscard]] const engine::detail::BuiltinShaders& Shaders() const { return *m_shaders; }
    [[nodiscard]] Texture2D& WhiteTexture() const { return *m_white; }
    [[nodiscard]] engine::detail::DrawState& State() const { return *m_state; }
    [[nodiscard]] engine::detail::UiRenderer& Ui() const { return *m_ui; }

private:
    RenderDevice(std::unique_ptr<engine::detail::GlContext> context, std::unique_ptr<engine::detail::BuiltinShaders> shaders,
                 Vector2Int screenSize);

    std::unique_ptr<engine::detail::GlContext> m_context;
    std::unique_ptr<engine::detail::BuiltinShaders> m_shaders;
    std::unique_ptr<engine::detail::DrawState> m_state;
    std::unique_ptr<engine::detail::UiRenderer> m_ui;
    std::shared_ptr<Texture2D> m_white;
    std::shared_ptr<RenderTexture> m_screenTarget;
    Vector2Int m_screenSize;
};

namespace engine::detail {

// The largest rectangle of the screen's aspect that fits the drawable, centred.
Rect ComputeLetterbox(Vector2Int drawable, Vector2Int screen);

}  // namespace engine::detail
