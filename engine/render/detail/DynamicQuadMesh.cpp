/*
 * Builds camera-facing quads on the CPU and sends them to a reusable GpuMesh. AddQuad stages four
 * vertices per quad, and Upload copies them over the start of the vertex buffer, remaking the
 * buffers only when they are missing, outlived their context or are too small.
 */
#include "engine/render/detail/DynamicQuadMesh.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/detail/GlContext.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

std::array<glm::vec3, 4> ParticleCorners(const DrawnParticle& particle, const glm::vec3& right, const glm::vec3& up)
{
    const float turn = glm::radians(particle.rotation);
    const float half = particle.size * 0.5f;
    // The two half-edges of the square: at rotation 90 across becomes up * half and along becomes
    // -right * half, a quarter turn from right towards up.
    const glm::vec3 across = (std::cos(turn) * right + std::sin(turn) * up) * half;
    const glm::vec3 along = (-std::sin(turn) * right + std::cos(turn) * up) * half;
    const glm::vec3& c = particle.center;
    return {c - across - along, c - across + along, c + across + along, c + across - along};
}

void DynamicQuadMesh::AddQuad(const std::array<glm::vec3, 4>& corners, const glm::vec4& from, const glm::vec4& to, float uFrom,
                              float uTo)
{
    const std::array<glm::vec2, 4> uvs{glm::vec2(uFrom, 0.f), glm::vec2(uFrom, 1.f), glm::vec2(uTo, 1.f), glm::vec2(uTo, 0.f)};
    for (std::size_t i = 0; i < 4; ++i) {
        m_staging.push_back(GpuVertex{corners[i], glm::vec3(0.f, 0.f, -1.f), uvs[i], i < 2 ? from : to});
    }
}

const GpuMesh* DynamicQuadMesh::Upload()
{
    const std::size_t quads = QuadCount();
    if (quads == 0 || GlContext::CurrentGeneration() == 0) {
        return nullptr;
    }
    // The mesh may hold more quads than are staged, so a draw has to be limited to IndexCount().
    if (!m_gpu || !m_gpu->IsLive() || quads > m_capacity) {
        // With room for 64, a 65th quad gives max(65, 128, 64) = 128.
        m_capacity = std::max<std::size_t>({quads, m_capacity * 2, 64});
        std::vector<std::uint32_t> indices;
        indices.reserve(m_capacity * 6);
        // Every quad has the same index pattern, so the indices are written once for the full
        // capacity.
        for (std::uint32_t quad = 0; quad < m_capacity; ++quad) {
            const std::uint32_t base = quad * 4;
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        const std::vector<GpuVertex> empty(m_capacity * 4);
        m_gpu = std::make_unique<GpuMesh>(empty, std::vector<std::vector<std::uint32_t>>{std::move(indices)}, true);
    }
    m_gpu->UpdateVertices(m_staging);
    return m_gpu.get();
}

}  // namespace engine::detail
