#pragma once
#include "engine/render/Texture.h"
#include "engine/render/detail/GlName.h"

#include <memory>

// A camera target: a framebuffer object with an RGBA colour texture and, when depthBits > 0, a
// depth renderbuffer (24-bit; 16 is honoured as 16). GPU memory is made on first use (or Create())
// and freed by Release(); the render texture can be used again after a Release.
// Drawing is multisampled (GetAntiAliasing() samples, DefaultAntiAliasing unless set before the
// first use) so edges come out smooth: passes draw into multisampled buffers, which are resolved
// into the colour texture when it is next sampled, read back or shown.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits);
    ~RenderTexture() override;

    static constexpr int DefaultAntiAliasing = 4;
    // Larger targets (supersampled captures, which smooth their edges themselves) draw with one
    // sample: four would cost hundreds of megabytes.
    static constexpr int MaxMultisampledPixels = 2048 * 2048;

    [[nodiscard]] int GetDepth() const { return m_depthBits; }
    // Samples per pixel (1 draws straight into the colour texture); taken at the next Create().
    [[nodiscard]] int GetAntiAliasing() const { return m_samples; }
    void SetAntiAliasing(int samples);
    bool Create();                       // false, logged, without a render context
    [[nodiscard]] bool IsCreated() const { return m_framebuffer.IsLive(); }
    void Release();

    // The read source of Texture2D::ReadPixels; none means the screen.
    static void SetActive(std::shared_ptr<RenderTexture> target);
    [[nodiscard]] static std::shared_ptr<RenderTexture> GetActive();

    [[nodiscard]] unsigned int GpuTextureForDrawing() override;
    // Binds the framebuffer for drawing or reading, creating it when needed; a read binding sees
    // everything drawn so far. Internal to the renderer.
    bool BindFramebuffer(unsigned int target);

private:
    // Without them (a driver that refuses) drawing goes straight into the colour texture.
    void CreateMultisampled();
    // Copies the multisampled drawing into the colour texture when something was drawn since.
    void Resolve();

    int m_depthBits;
    int m_samples = DefaultAntiAliasing;
    bool m_unresolved = false;
    engine::detail::GlFramebuffer m_framebuffer;
    engine::detail::GlTexture m_color;
    engine::detail::GlRenderbuffer m_depth;
    engine::detail::GlFramebuffer m_multisampled;  // none when drawing is not multisampled
    engine::detail::GlRenderbuffer m_multisampledColor;
    engine::detail::GlRenderbuffer m_multisampledDepth;
};
