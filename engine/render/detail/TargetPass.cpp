/*
 * Makes a render texture the draw target, sets its viewport and clears the chosen buffers within
 * it. The framebuffer is bound first, since the clear acts on whatever is bound.
 */
#include "engine/render/detail/TargetPass.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/detail/DrawState.h"

#include <epoxy/gl.h>

#include <cmath>

namespace engine::detail {

bool BeginTargetPass(RenderDevice& device, RenderTexture& target, const Rect& viewport, bool clearColor, bool clearDepth,
                     const Color& background)
{
    if (!target.BindFramebuffer(GL_FRAMEBUFFER)) {
        return false;
    }
    // Rounded to the nearest pixel, halves away from zero: 10.5 becomes 11. Viewport and scissor
    // share these values, so they cover the same pixels.
    const auto x = static_cast<GLint>(std::lround(viewport.x));
    const auto y = static_cast<GLint>(std::lround(viewport.y));
    const auto width = static_cast<GLsizei>(std::lround(viewport.width));
    const auto height = static_cast<GLsizei>(std::lround(viewport.height));
    glViewport(x, y, width, height);
    if (clearColor || clearDepth) {
        // The clear honours the scissor box, so a camera with a partial viewport keeps the rest.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        glClearColor(background.r, background.g, background.b, background.a);
        // glClear leaves depth untouched while the depth mask is off, as a transparent draw may
        // have left it.
        glDepthMask(GL_TRUE);
        glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0u) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0u));
        glDisable(GL_SCISSOR_TEST);
        device.State().Invalidate();   // the depth mask was forced on
    }
    return true;
}

}  // namespace engine::detail
