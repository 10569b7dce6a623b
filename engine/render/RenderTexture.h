#pragma once
#include "engine/render/Texture.h"
#include "engine/render/detail/GlName.h"

#include <memory>

// A camera target: a framebuffer object with an RGBA colour texture and, when depthBits > 0, a
// depth renderbuffer (24-bit; 16 is honoured as 16). GPU memory is made on first use (or Create())
// and freed by Release(); the render texture can be used again after a Release.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits);
    ~RenderTexture() override;

    [[nodiscard]] int GetDepth() const { return m_depthBits; }
    bool Create();                       // false, logged, without a render context
    [[nodiscard]] bool IsCreated() const { return m_framebuffer.IsLive(); }
    void Release();

    // The read source of Texture2D::ReadPixels; none means the screen.
    static void SetActive(std::shared_ptr<RenderTexture> target);
    [[nodiscard]] static std::shared_ptr<RenderTexture> GetActive();

    [[nodiscard]] unsigned int GpuTextureForDrawing() override;
    // Binds the framebuffer for drawing or reading, creating it when needed. Internal to the renderer.
    bool BindFramebuffer(unsigned int target);

private:
    int m_depthBits;
    engine::detail::GlFramebuffer m_framebuffer;
    engine::detail::GlTexture m_color;
    engine::detail::GlRenderbuffer m_depth;
};
