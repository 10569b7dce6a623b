#pragma once
#include "engine/render/detail/GlName.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine::detail {

struct GpuVertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f};
    glm::vec2 uv{0.f};
    glm::vec4 color{1.f};
};

// Points the bound vertex array's attributes at GpuVertex fields of the bound array buffer.
void SetupGpuVertexLayout();

// Vertex and index buffers of one mesh in the live context. Sub-meshes are ranges of one index
// buffer. Vertices may be rewritten each frame (CPU skinning) without touching the indices.
class GpuMesh {
public:
    GpuMesh(std::span<const GpuVertex> vertices, const std::vector<std::vector<std::uint32_t>>& subMeshes, bool dynamic);

    [[nodiscard]] bool IsLive() const { return m_vertexArray.IsLive(); }
    [[nodiscard]] std::size_t VertexCount() const { return m_vertexCount; }
    [[nodiscard]] int SubMeshCount() const { return static_cast<int>(m_ranges.size()); }
    void UpdateVertices(std::span<const GpuVertex> vertices);   // the first ones; at most as many as made with
    // The sub-mesh's triangles, or only its first `indexCount` indices when that is not negative.
    void Draw(int subMesh, int indexCount = -1) const;

private:
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    GlVertexArray m_vertexArray;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    std::vector<Range> m_ranges;
    std::size_t m_vertexCount = 0;
};

// A GPU copy that copies as empty, so the CPU-side owner stays an ordinary value type.
template<class T>
class GpuCache {
public:
    GpuCache() = default;
    GpuCache(const GpuCache&) {}
    GpuCache& operator=(const GpuCache&)
    {
        value.reset();
        return *this;
    }
    GpuCache(GpuCache&&) noexcept = default;
    GpuCache& operator=(GpuCache&&) noexcept = default;
    ~GpuCache() = default;

    std::unique_ptr<T> value;
    std::uint64_t version = 0;
};

}  // namespace engine::detail
