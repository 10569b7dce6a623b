/*
 * Copies a draw list's vertices and indices into streaming GL buffers, then issues one indexed
 * draw per batch in list order. The constructor records the buffer bindings and vertex layout in
 * the vertex array once, and each Draw binds that array again. Coordinates are target pixels with
 * the origin at the bottom left, and the scissor rectangles use the same space. Depth testing is
 * off, so later batches land on top of earlier ones.
 */
#include "engine/render/detail/UiRenderer.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/detail/BuiltinShaders.h"
#include "engine/render/detail/ColorConversion.h"
#include "engine/render/detail/DrawState.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine::detail {

UiRenderer::UiRenderer() : m_vertexArray(MakeGlVertexArray()), m_vertices(MakeGlBuffer()), m_indices(MakeGlBuffer())
{
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    SetupGpuVertexLayout();
    glBindVertexArray(0);
}

void UiRenderer::Draw(RenderDevice& device, const UiDrawList& list, int targetWidth, int targetHeight, bool blend)
{
    if (list.IsEmpty()) {
        return;
    }
    m_staging.resize(list.Vertices().size());
    for (std::size_t i = 0; i < m_staging.size(); ++i) {
        const UiVertex& v = list.Vertices()[i];
        m_staging[i].position = glm::vec3(v.position, 0.f);
        m_staging[i].uv = v.uv;
        m_staging[i].color = ToVec4(v.color);
    }
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_staging.size() * sizeof(GpuVertex)), m_staging.data(),
                 GL_STREAM_DRAW);
    // The index buffer needs no bind here: its binding is part of the vertex array, unlike
    // GL_ARRAY_BUFFER, which has to be bound again above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);

    const ShaderProgram& program = device.Shaders().Unlit();
    program.Use();
    program.SetMat4("u_model", glm::mat4(1.f));
    program.SetMat4("u_viewProjection", glm::ortho(0.f, static_cast<float>(targetWidth), 0.f, static_cast<float>(targetHeight)));
    program.SetMat3("u_normalMatrix", glm::mat3(1.f));
    program.SetVec4("u_color", glm::vec4(1.f));
    program.SetInt("u_mainTex", 0);
    PipelineState state;
    state.depthTest = false;
    state.depthWrite = false;
    state.blend = blend;
    state.cullBackFaces = false;
    device.State().Apply(state);
    glActiveTexture(GL_TEXTURE0);

    for (const UiDrawList::Batch& batch : list.Batches()) {
        const GLuint texture = batch.texture ? batch.texture->GpuTextureForDrawing() : device.WhiteTexture().GpuTextureForDrawing();
        if (texture == 0 || batch.indexCount == 0) {
            continue;   // a destroyed texture draws nothing
        }
        if (batch.clip) {
            const Rect& clip = *batch.clip;
            glEnable(GL_SCISSOR_TEST);
            // Edges round outwards so partly covered pixels stay: x 10.4 with width 5.2 ends at
            // 15.6 and gives 10 to 16, 6 pixels. A negative size is raised to 0, since glScissor
            // rejects it with an error.
            const auto x0 = static_cast<GLint>(std::floor(clip.x));
            const auto y0 = static_cast<GLint>(std::floor(clip.y));
            const auto x1 = static_cast<GLint>(std::ceil(clip.x + clip.width));
            const auto y1 = static_cast<GLint>(std::ceil(clip.y + clip.height));
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        state.additive = blend && batch.additive;
        device.State().Apply(state);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The last argument is a byte offset into the bound index buffer, so firstIndex 6 becomes
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // Left enabled, the last batch's clip would also limit later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    CheckGlErrors("Canvases");
}

}  // namespace engine::detail
