/*
 * Gathers UI triangles into one shared vertex list and one shared index list, cut into batches
 * that each own a consecutive run of indices. AddQuad splits a rectangle into two triangles for
 * AddTriangles, which gets its batch from BatchFor and then appends. Triangles take the clip in
 * force when they are added.
 */
#include "engine/render/UiDrawList.h"

void UiDrawList::AddQuad(const std::array<Vector2, 4>& corners, const Rect& uv, const Color& color,
                         const std::shared_ptr<Texture>& texture)
{
    const std::array<UiVertex, 4> vertices{{
        {corners[0], Vector2(uv.x, uv.y), color},
        {corners[1], Vector2(uv.x, uv.y + uv.height), color},
        {corners[2], Vector2(uv.x + uv.width, uv.y + uv.height), color},
        {corners[3], Vector2(uv.x + uv.width, uv.y), color},
    }};
    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    AddTriangles(vertices, Indices, texture);
}

void UiDrawList::AddTriangles(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices,
                              const std::shared_ptr<Texture>& texture, bool additive)
{
    // Returning before BatchFor keeps empty batches out, so IsEmpty stays true.
    if (vertices.empty() || indices.empty()) {
        return;
    }
    // Must come before the appends: a new batch takes the current index count as its firstIndex.
    Batch& batch = BatchFor(texture, additive);
    // Incoming indices count from 0; with 4 vertices stored, 0,1,2,0,2,3 becomes 4,5,6,4,6,7.
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) {
        m_indices.push_back(base + index);
    }
    batch.indexCount += indices.size();
}

UiDrawList::Batch& UiDrawList::BatchFor(const std::shared_ptr<Texture>& texture, bool additive)
{
    // Consecutive draws with the same texture, clip and blending share one draw call; order is kept.
    if (!m_batches.empty() && m_batches.back().texture == texture && m_batches.back().clip == m_clip &&
        m_batches.back().additive == additive) {
        return m_batches.back();
    }
    m_batches.push_back(Batch{texture, m_clip, additive, m_indices.size(), 0});
    return m_batches.back();
}

void UiDrawList::Clear()
{
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_clip.reset();
}
