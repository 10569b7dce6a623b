/*
 * Draws a list of calls in two groups, opaque first and then transparent from far to near. For
 * each call BindMaterial picks the program, sets uniforms and textures and applies the pipeline
 * state; when it returns false the mesh is not drawn. DrawCalls tracks whether depth may have been
 * written, which decides if transparent calls test it.
 */
#include "engine/render/detail/MeshDrawer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/BuiltinShaders.h"
#include "engine/render/detail/ColorConversion.h"
#include "engine/render/detail/DrawState.h"
#include "engine/render/detail/GpuMesh.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::detail {
namespace {

// The GL texture of a slot: the white texture when unset, 0 when set but gone.
GLuint SlotTexture(RenderDevice& device, const std::shared_ptr<Texture>& texture)
{
    return texture ? texture->GpuTextureForDrawing() : device.WhiteTexture().GpuTextureForDrawing();
}

bool BindMaterial(RenderDevice& device, const Material& material, const glm::mat4& model, const glm::mat4& viewProjection,
                  const FrameLighting& lighting, bool depthTest)
{
    const bool lit = material.GetShader() == "Lit";
    const bool mirror = material.GetShader() == "Mirror";
    const GLuint mainTexture = SlotTexture(device, material.GetTexture(mirror ? "_Ref" : "_MainTex"));
    if (mainTexture == 0) {
        return false;
    }
    const std::shared_ptr<Texture> maskTexture = lit ? material.GetTexture("_Mask") : nullptr;
    const GLuint mask = maskTexture ? maskTexture->GpuTextureForDrawing() : 0;
    // A mask that is set but has no GL texture skips the draw, since drawing without it would show
    // the texels it hides.
    if (maskTexture && mask == 0) {
        return false;
    }
    // "Unlit", "UI" and "Particle" share the unlit program; they differ only in blending.
    const ShaderProgram& program = lit ? device.Shaders().Lit() : (mirror ? device.Shaders().Mirror() : device.Shaders().Unlit());
    program.Use();
    program.SetMat4("u_model", model);
    program.SetMat4("u_viewProjection", viewProjection);
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale. The shape
    // of the model matrix matters here: a zero scale on an axis has no inverse.
    program.SetMat3("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    program.SetVec4("u_color", ToVec4(material.GetColor()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mainTexture);
    program.SetInt("u_mainTex", 0);
    if (lit) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, mask);
        program.SetInt("u_mask", 1);
        // Without a mask, texture 0 is bound to unit 1 and this flag is 0.
        program.SetInt("u_useMask", mask != 0 ? 1 : 0);
        program.SetVec3("u_ambient", lighting.ambient);
        program.SetVec3("u_towardsLight", lighting.towardsLight);
        program.SetVec3("u_lightColor", lighting.lightColor);
        glActiveTexture(GL_TEXTURE0);
    }
    // Opaque materials keep the defaults: depth test and write on, no blending, back faces culled.
    PipelineState state;
    if (material.IsTransparent()) {
        state.blend = true;
        state.additive = material.IsAdditive();
        state.depthTest = depthTest;
        state.depthWrite = false;
        state.cullBackFaces = false;
    }
    device.State().Apply(state);
    return true;
}

}  // namespace

void DrawCalls(RenderDevice& device, std::vector<DrawCall>& calls, const glm::mat4& viewProjection,
               const FrameLighting& lighting, bool depthCleared)
{
    // Calls without a material go with the opaque ones, so the depth sort sees transparent calls
    // only; the loop below skips them.
    const auto firstTransparent = std::stable_partition(calls.begin(), calls.end(), [](const DrawCall& call) {
        return call.material == nullptr || !call.material->IsTransparent();
    });
    // Depths 2, 9, 5 are drawn as 9, 5, 2; equal depths keep their submission order.
    std::stable_sort(firstTransparent, calls.end(),
                     [](const DrawCall& a, const DrawCall& b) { return a.viewDepth > b.viewDepth; });
    // A buffer that was not cleared may already hold depth, so it counts as written.
    bool depthWritten = !depthCleared;
    for (const DrawCall& call : calls) {
        if (call.mesh == nullptr || call.material == nullptr) {
            continue;
        }
        if (BindMaterial(device, *call.material, call.model, viewProjection, lighting, depthWritten)) {
            call.mesh->Draw(call.subMesh, call.indexCount);
            // Only an opaque call that was really drawn switches testing on for the transparent
            // calls after it.
            depthWritten = depthWritten || !call.material->IsTransparent();
        }
    }
}

}  // namespace engine::detail
