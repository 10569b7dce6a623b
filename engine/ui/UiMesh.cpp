/*
 * Appends shapes to one indexed triangle list, taking the vertex count before each append as the
 * base index so that earlier shapes stay valid.
 */
#include "engine/ui/UiMesh.h"

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, const Color& color)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{rect.x, rect.y}, {uv.x, uv.y}, color});
    vertices.push_back({{rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.height}, color});
    vertices.push_back({{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y + uv.height}, color});
    vertices.push_back({{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y}, color});
    // Both triangles share the first-to-third corner diagonal: with 4 vertices already stored, the
    // indices are 4, 5, 6, 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void UiMesh::Clear()
{
    vertices.clear();
    indices.clear();
}
