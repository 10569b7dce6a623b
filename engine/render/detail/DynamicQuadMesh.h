#pragma once
#include "engine/render/detail/GpuMesh.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

struct Color;
struct DrawnParticle;

namespace engine::detail {

// The corners of a particle's square facing along -right x up (bottom-left, top-left, top-right,
// bottom-right), turned by its rotation about the facing axis.
[[nodiscard]] std::array<glm::vec3, 4> ParticleCorners(const DrawnParticle& particle, const glm::vec3& right, const glm::vec3& up);

// Quads rebuilt every frame (particles, trails): staged on the CPU, then uploaded into one
// vertex buffer that grows by doubling, so a steady effect allocates nothing per frame.
class DynamicQuadMesh {
public:
    void Clear() { m_staging.clear(); }
    // corners: bottom-left, top-left, top-right, bottom-right; the texture's u runs from the left
    // edge (colour `from`) to the right edge (colour `to`), v from bottom to top.
    void AddQuad(const std::array<glm::vec3, 4>& corners, const glm::vec4& from, const glm::vec4& to, float uFrom = 0.f,
                 float uTo = 1.f);
    [[nodiscard]] std::size_t QuadCount() const { return m_staging.size() / 4; }
    // Uploads what was staged; null when nothing is or no context is live.
    [[nodiscard]] const GpuMesh* Upload();
    [[nodiscard]] int IndexCount() const { return static_cast<int>(QuadCount() * 6); }

private:
    std::vector<GpuVertex> m_staging;
    std::unique_ptr<GpuMesh> m_gpu;
    std::size_t m_capacity = 0;   // quads the GPU buffers hold
};

}  // namespace engine::detail
