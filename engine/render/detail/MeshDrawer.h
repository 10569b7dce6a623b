#pragma once
#include <glm/glm.hpp>

#include <vector>

class Material;
class RenderDevice;

namespace engine::detail {

class GpuMesh;

struct FrameLighting {
    glm::vec3 ambient{0.2f};
    glm::vec3 towardsLight{0.f, 1.f, 0.f};   // unit vector from surfaces to the light
    glm::vec3 lightColor{0.f};               // colour x intensity; black without a light
};

struct DrawCall {
    const GpuMesh* mesh = nullptr;
    int subMesh = 0;
    Material* material = nullptr;
    glm::mat4 model{1.f};
    float viewDepth = 0.f;   // distance in front of the camera, for back-to-front blending
    int indexCount = -1;     // the sub-mesh's first indices only (rebuilt quads); -1: all
};

// Draws a camera's calls into the bound framebuffer: opaque ones in submission order with depth
// test and write, then transparent ones back to front, blended, without depth writes. A call
// whose material texture was destroyed draws nothing. When the pass began with a cleared depth
// buffer and nothing opaque was drawn, every depth test would pass, so transparent calls skip it
// (particles over an empty backdrop are fill-bound).
void DrawCalls(RenderDevice& device, std::vector<DrawCall>& calls, const glm::mat4& viewProjection,
               const FrameLighting& lighting, bool depthCleared = false);

}  // namespace engine::detail
