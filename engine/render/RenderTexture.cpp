/*
 * Keeps an off-screen colour target, with optional depth and multisampling, whose OpenGL objects
 * are made on first use. Drawing goes to the multisampled framebuffer when there is one; sampling
 * or reading back first resolves it into the plain texture, with m_unresolved recording that a
 * copy is owed. The active target is a single shared global that ReadActiveTarget reads from,
 * falling back to the device's screen target when none is set. CopyToTexture swaps that global for
 * the length of one read.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/ReadTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace {
// Holds shared ownership, so the active target stays alive until SetActive replaces it, even if
// its creator lets go.
std::shared_ptr<RenderTexture> g_active;
}

// Depth is rounded to a supported size: 0 or less means none, 1 to 16 gives 16, and anything
// above, such as 32, gives 24. A bad size is logged but still yields a usable object, so 0x256
// becomes 1x256.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(std::max(width, 1), std::max(height, 1)), m_depthBits(depthBits > 0 ? (depthBits <= 16 ? 16 : 24) : 0)
{
    if (width <= 0 || height <= 0) {
        Log::Error("RenderTexture->RenderTexture: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    }
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::Create()
{
    if (IsCreated()) {
        return true;
    }
    // Generation 0 is treated as having no OpenGL context, so this check must come before the
    // first gl call.
    if (engine::detail::GlContext::CurrentGeneration() == 0) {
        Log::Error("RenderTexture->Create: rendering is off");
        return false;
    }
    m_color = engine::detail::MakeGlTexture();
    glBindTexture(GL_TEXTURE_2D, m_color.Get());
    // The null data pointer allocates storage only; the contents are undefined until something is
    // drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GetWidth(), GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    MarkSamplerStateDirty();
    ApplySamplerState(m_color.Get(), false);
    m_framebuffer = engine::detail::MakeGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.Get(), 0);
    if (m_depthBits > 0) {
        m_depth = engine::detail::MakeGlRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Get());
        glRenderbufferStorage(GL_RENDERBUFFER, m_depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, GetWidth(),
                              GetHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Get());
    }
    // The status is read while the framebuffer is still bound, since the check applies to the
    // current binding.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTexture->Create: framebuffer of '" + GetName() + "' is incomplete (" + std::to_string(status) + ")");
        // Drops the half-built objects, so a later Create does not take them for a finished
        // target.
        Release();
        return false;
    }
    // The plain framebuffer is complete at this point, so multisampling is an extra whose failure
    // does not make Create fail.
    if (m_samples > 1) {
        CreateMultisampled();
    }
    return true;
}

void RenderTexture::CreateMultisampled()
{
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The request is capped by the driver: asking for 8 where the limit is 4 gives 4. With one
    // sample or too many pixels, m_multisampled stays unset, which is how Resolve and
    // BindFramebuffer know to use the plain framebuffer.
    const GLsizei samples = std::min<GLsizei>(m_samples, maxSamples);
    if (samples <= 1 || GetWidth() * GetHeight() > MaxMultisampledPixels) {
        return;
    }
    m_multisampled = engine::detail::MakeGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.Get());
    m_multisampledColor = engine::detail::MakeGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, m_multisampledColor.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, GetWidth(), GetHeight());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_multisampledColor.Get());
    if (m_depthBits > 0) {
        // Attachments of one framebuffer must agree on their sample count, so depth gets its own
        // multisampled buffer instead of sharing m_depth.
        m_multisampledDepth = engine::detail::MakeGlRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, m_multisampledDepth.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, m_depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                                         GetWidth(), GetHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_multisampledDepth.Get());
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("RenderTexture->Create: multisampled framebuffer of '" + GetName() + "' is incomplete (" +
                     std::to_string(status) + "); it draws without anti-aliasing");
        m_multisampled.Reset();
        m_multisampledColor.Reset();
        m_multisampledDepth.Reset();
    }
}

// Only stores the count. Create reads it when it builds the buffers, so a target that already
// exists keeps its present sampling until it is released and created again.
void RenderTexture::SetAntiAliasing(int samples) { m_samples = std::max(samples, 1); }

void RenderTexture::Release()
{
    m_framebuffer.Reset();
    m_color.Reset();
    m_depth.Reset();
    m_multisampled.Reset();
    m_multisampledColor.Reset();
    m_multisampledDepth.Reset();
    // With the buffers gone there is nothing left to copy, so the owed resolve is dropped too.
    m_unresolved = false;
}

void RenderTexture::Resolve()
{
    if (!m_unresolved || !m_multisampled.IsLive()) {
        return;
    }
    m_unresolved = false;
    // The resolve may come in the middle of another pass (a texture sampled while drawing): keep its
    // bindings, and keep the scissor box from clipping the copy.
    GLint drawBinding = 0;
    GLint readBinding = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Get());
    // A multisampled blit needs source and destination rectangles of equal size, so both are the
    // full target. Only colour is copied; the plain framebuffer's depth is not updated.
    glBlitFramebuffer(0, 0, GetWidth(), GetHeight(), 0, 0, GetWidth(), GetHeight(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
    if (scissor == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { g_active = std::move(target); }

std::shared_ptr<RenderTexture> RenderTexture::GetActive() { return g_active; }

unsigned int RenderTexture::GpuTextureForDrawing()
{
    if (!Create()) {
        return 0;
    }
    // Samplers read the plain texture, so multisampled drawing has to be copied into it before its
    // name is handed out.
    Resolve();
    ApplySamplerState(m_color.Get(), false);
    return m_color.Get();
}

bool RenderTexture::BindFramebuffer(unsigned int target)
{
    if (!Create()) {
        return false;
    }
    // glReadPixels cannot read a multisampled framebuffer, so reads get the resolved one. Draws
    // come here too when there is no multisampled buffer, and Resolve then does nothing.
    if (target == GL_READ_FRAMEBUFFER || !m_multisampled.IsLive()) {
        Resolve();
        glBindFramebuffer(target, m_framebuffer.Get());
        return true;
    }
    glBindFramebuffer(target, m_multisampled.Get());
    // Marked at bind time, as the draws that follow are not seen here.
    m_unresolved = true;
    return true;
}

namespace engine::detail {

// Reads a rectangle, origin at the bottom left, into `out`, which must already hold width * height
// pixels laid out bottom row first. Returns false, with `out` untouched, when there is no source
// or no overlap.
bool ReadActiveTarget(int x, int y, int width, int height, std::vector<Color32>& out, const char* operation)
{
    RenderDevice* device = RenderDevice::Current();
    std::shared_ptr<RenderTexture> source = RenderTexture::GetActive();
    if (!source && device != nullptr) {
        source = device->GetScreenTarget();
    }
    if (!source || !source->BindFramebuffer(GL_READ_FRAMEBUFFER)) {
        Log::Error(std::string(operation) + ": nothing to read from (rendering is off)");
        return false;
    }
    // Clip to the source; what lies outside keeps the caller's pixels.
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const int right = std::min(x + width, source->GetWidth());
    const int top = std::min(y + height, source->GetHeight());
    if (right <= left || top <= bottom) {
        Log::Error(std::string(operation) + ": the rectangle lies outside the " + std::to_string(source->GetWidth()) + "x" +
                   std::to_string(source->GetHeight()) + " target");
        return false;
    }
    std::vector<Color32> block(static_cast<std::size_t>(right - left) * static_cast<std::size_t>(top - bottom));
    // Each pixel is four bytes, so rows aligned to 4 carry no padding and fit `block` exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(left, bottom, right - left, top - bottom, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    for (int row = bottom; row < top; ++row) {
        // Source rows are right - left wide, but rows in `out` are `width` wide. With x = -2 and
        // width = 4 on a larger target, left is 0 and right is 2, so two pixels land at columns 2
        // and 3 of each row.
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(row - bottom) * (right - left), right - left,
                    out.begin() + static_cast<std::ptrdiff_t>(row - y) * width + (left - x));
    }
    return true;
}

Texture2D CopyToTexture(const std::shared_ptr<RenderTexture>& source, ETextureFormat format)
{
    Texture2D copy(source->GetWidth(), source->GetHeight(), format);
    // The previous target is held here and put back after the read, so the caller's active target
    // is unchanged. `source` must not be null, as its size is read first.
    auto previous = RenderTexture::GetActive();
    RenderTexture::SetActive(source);
    copy.ReadPixels(Rect(0.f, 0.f, static_cast<float>(source->GetWidth()), static_cast<float>(source->GetHeight())), 0, 0);
    RenderTexture::SetActive(std::move(previous));
    return copy;
}

}  // namespace engine::detail
