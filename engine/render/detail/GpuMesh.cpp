/*
 * Holds a mesh's vertices and indices in GL buffers and draws ranges of them. The constructor
 * joins the sub-mesh index lists into one buffer and records the attribute layout in a vertex
 * array, which Draw binds again. UpdateVertices rewrites vertex data only.
 */
#include "engine/render/detail/GpuMesh.h"

#include "engine/render/detail/ShaderProgram.h"

#include <algorithm>
#include <cstddef>

namespace engine::detail {
namespace {

void Attribute(GLuint slot, GLint components, std::size_t offset)
{
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

void SetupGpuVertexLayout()
{
    Attribute(PositionAttribute, 3, offsetof(GpuVertex, position));
    Attribute(NormalAttribute, 3, offsetof(GpuVertex, normal));
    Attribute(UvAttribute, 2, offsetof(GpuVertex, uv));
    Attribute(ColorAttribute, 4, offsetof(GpuVertex, color));
}

GpuMesh::GpuMesh(std::span<const GpuVertex> vertices, const std::vector<std::vector<std::uint32_t>>& subMeshes, bool dynamic)
    : m_vertexArray(MakeGlVertexArray()), m_vertices(MakeGlBuffer()), m_indices(MakeGlBuffer()), m_vertexCount(vertices.size())
{
    std::vector<std::uint32_t> indices;
    for (const auto& list : subMeshes) {
        // Taken before the append, so first is where this list starts: lists of 6 and 3 indices
        // give ranges 0+6 and 6+3.
        m_ranges.push_back(Range{indices.size(), list.size()});
        indices.insert(indices.end(), list.begin(), list.end());
    }
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it has to be bound first; Draw then needs no
    // index buffer bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    SetupGpuVertexLayout();
    glBindVertexArray(0);
}

void GpuMesh::UpdateVertices(std::span<const GpuVertex> vertices)
{
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    // Overwrites from the start and leaves the rest as it was. GL rejects data larger than the
    // buffer.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

void GpuMesh::Draw(int subMesh, int indexCount) const
{
    if (subMesh < 0 || subMesh >= SubMeshCount() || m_ranges[static_cast<std::size_t>(subMesh)].count == 0) {
        return;
    }
    const Range& range = m_ranges[static_cast<std::size_t>(subMesh)];
    // A larger indexCount is cut to the range, so a draw never runs into the next sub-mesh.
    const std::size_t count = indexCount < 0 ? range.count : std::min(range.count, static_cast<std::size_t>(indexCount));
    glBindVertexArray(m_vertexArray.Get());
    // GL wants a byte offset here: first = 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
}

}  // namespace engine::detail
