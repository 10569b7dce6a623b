/*
 * Turns a PipelineState into OpenGL calls, skipping them when the cached state already matches.
 */
#include "engine/render/detail/DrawState.h"

#include "engine/render/RenderState.h"

#include <epoxy/gl.h>

namespace engine::detail {
namespace {

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void DrawState::Apply(const PipelineState& state)
{
    const bool inverted = RenderState::GetInvertCulling();
    // Kept apart from m_current because inversion can flip while the pipeline state stays equal.
    // An unset cache equals neither value, so the first call sets the winding.
    if (m_invertedCulling != inverted) {
        glFrontFace(inverted ? GL_CCW : GL_CW);
        m_invertedCulling = inverted;
    }
    if (m_current == state) {
        return;
    }
    Enable(GL_DEPTH_TEST, state.depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    Enable(GL_BLEND, state.blend);
    // Alpha has its own factors: 0.5 drawn over 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, state.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_CULL_FACE, state.cullBackFaces);
    glCullFace(GL_BACK);
    m_current = state;
}

}  // namespace engine::detail
