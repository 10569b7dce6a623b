#pragma once
#include "engine/render/detail/GlName.h"
#include "engine/render/detail/GpuMesh.h"

#include <vector>

class RenderDevice;
class UiDrawList;

namespace engine::detail {

// Draws a UiDrawList over the bound framebuffer of the given size: unlit, no depth, each batch with
// its texture and scissor clip; blended, or replacing what is there (copies). Buffers are reused
// from frame to frame.
class UiRenderer {
public:
    UiRenderer();
    void Draw(RenderDevice& device, const UiDrawList& list, int targetWidth, int targetHeight, bool blend = true);

private:
    GlVertexArray m_vertexArray;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    std::vector<GpuVertex> m_staging;
};

}  // namespace engine::detail
