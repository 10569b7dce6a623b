/*
 * Keeps triangle geometry on the CPU and hands out a GPU copy that is refreshed on demand. Setters
 * replace a whole array and raise the version without touching the GPU; GpuMeshForDrawing compares
 * versions and rebuilds its copy when they differ. Order matters: SetTriangles and AddBlendShape
 * check against the vertices present at that moment, so vertices go in first. Setters do not
 * update the bounds, so call RecalculateBounds after changing positions.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/detail/BoundsMath.h"
#include "engine/render/detail/ColorConversion.h"
#include "engine/render/detail/GlContext.h"

#include <algorithm>

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    m_vertices = std::move(vertices);
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    m_normals = std::move(normals);
    Changed();
}

void Mesh::SetUv(std::vector<Vector2> uv)
{
    m_uv = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    m_colors = std::move(colors);
    Changed();
}

void Mesh::SetSubMeshCount(int count)
{
    // Zero and negative counts become 1. Shrinking discards the triangle lists past the new count,
    // and growing appends empty ones.
    m_subMeshes.resize(static_cast<std::size_t>(std::max(count, 1)));
    Changed();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    // Static so the reference returned for an index out of range stays valid after the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= GetSubMeshCount()) {
        return none;
    }
    return m_subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    if (subMesh < 0) {
        Log::Error("Mesh->SetTriangles: negative sub-mesh index on '" + GetName() + "'");
        return;
    }
    // A refused list leaves the sub-mesh and the version untouched. With 4 vertices, {0, 1, 2, 0,
    // 2, 3} is accepted, {0, 1, 4} fails on index 4 and {0, 1} fails on its length.
    const bool inRange = std::all_of(triangles.begin(), triangles.end(),
                                     [this](int index) { return index >= 0 && index < GetVertexCount(); });
    if (!inRange || triangles.size() % 3 != 0) {
        Log::Error("Mesh->SetTriangles: indices of '" + GetName() + "' do not form triangles of its " +
                   std::to_string(GetVertexCount()) + " vertices");
        return;
    }
    // Setting sub-mesh 3 on a mesh that has only sub-mesh 0 also creates empty ones at 1 and 2.
    if (subMesh >= GetSubMeshCount()) {
        m_subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    }
    m_subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    Changed();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights)
{
    m_boneWeights = std::move(weights);
    Changed();
}

void Mesh::SetBindPoses(std::vector<Matrix4x4> bindPoses)
{
    m_bindPoses = std::move(bindPoses);
    Changed();
}

// AddBlendShape accepts repeated names; the shape added first is the one found here.
int Mesh::GetBlendShapeIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_blendShapes.size(); ++i) {
        if (m_blendShapes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::AddBlendShape(BlendShape shape)
{
    const bool normalsFit = shape.deltaNormals.empty() || shape.deltaNormals.size() == m_vertices.size();
    if (shape.deltaVertices.size() != m_vertices.size() || !normalsFit) {
        Log::Error("Mesh->AddBlendShape: '" + shape.name + "' does not have one delta per vertex of '" + GetName() + "'");
        return;
    }
    m_blendShapes.push_back(std::move(shape));
    Changed();
}

// Leaves the version alone, since bounds are not part of the uploaded data, so no new upload
// follows.
void Mesh::RecalculateBounds() { m_bounds = engine::detail::BoundsOfPoints(m_vertices); }

// Sums the face normals around each vertex over the sub-meshes, then normalises. Triangles sharing
// a vertex blend into smooth shading, while vertices duplicated at the same position are summed
// separately and keep a hard edge.
void Mesh::RecalculateNormals()
{
    std::vector<Vector3> normals(m_vertices.size(), Vector3(0.f));
    for (const auto& triangles : m_subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]);
            const auto b = static_cast<std::size_t>(triangles[i + 1]);
            const auto c = static_cast<std::size_t>(triangles[i + 2]);
            // Unnormalised: twice the area, so big faces weigh more.
            const Vector3 face = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& n : normals) {
        const float length = glm::length(n);
        // A vertex that no triangle uses, or only zero-area ones, has a zero sum. Dividing by its
        // length would give NaN, so it stays zero.
        n = length > 0.f ? n / length : Vector3(0.f);
    }
    SetNormals(std::move(normals));
}

void Mesh::Clear()
{
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    // One empty sub-mesh remains, matching a newly constructed mesh. The version keeps rising
    // instead of restarting, which is how an existing GPU copy is recognised as stale.
    m_subMeshes.assign(1, {});
    m_boneWeights.clear();
    m_bindPoses.clear();
    m_blendShapes.clear();
    m_bounds = Bounds();
    Changed();
}

std::vector<engine::detail::GpuVertex> Mesh::GpuVertices() const
{
    // Sized by the positions alone: shorter attribute arrays are padded, and entries past the
    // vertex count are ignored.
    std::vector<engine::detail::GpuVertex> out(m_vertices.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].position = m_vertices[i];
        out[i].normal = i < m_normals.size() ? m_normals[i] : Vector3(0.f);
        out[i].uv = i < m_uv.size() ? m_uv[i] : Vector2(0.f);
        out[i].color = i < m_colors.size() ? engine::detail::ToVec4(m_colors[i]) : glm::vec4(1.f);
    }
    return out;
}

std::vector<std::vector<std::uint32_t>> Mesh::GpuSubMeshes() const
{
    std::vector<std::vector<std::uint32_t>> out;
    bool dropped = false;
    for (const auto& triangles : m_subMeshes) {
        auto& list = out.emplace_back();
        list.reserve(triangles.size());
        // Vertices may have shrunk after the triangles were set: never hand the GPU a stray index.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // Testing the largest index is enough because SetTriangles has already refused
            // negative ones. One stray corner drops the whole triangle, and the flag limits the
            // log to one line per call.
            const bool fits = std::max({triangles[i], triangles[i + 1], triangles[i + 2]}) < GetVertexCount();
            dropped = dropped || !fits;
            if (fits) {
                list.insert(list.end(), {static_cast<std::uint32_t>(triangles[i]), static_cast<std::uint32_t>(triangles[i + 1]),
                                         static_cast<std::uint32_t>(triangles[i + 2])});
            }
        }
    }
    if (dropped) {
        Log::Warning("Mesh->Upload: '" + GetName() + "' has triangles beyond its vertices; they are not drawn");
    }
    return out;
}

engine::detail::GpuMesh* Mesh::GpuMeshForDrawing() const
{
    if (m_vertices.empty() || engine::detail::GlContext::CurrentGeneration() == 0) {
        return nullptr;
    }
    // A matching version is not sufficient: a copy that no longer reports itself live is rebuilt
    // even when the mesh is unchanged. The cache keeps ownership and a rebuild replaces the
    // object, so callers should fetch the pointer again for each draw.
    if (!m_gpu.value || !m_gpu.value->IsLive() || m_gpu.version != m_version) {
        const auto vertices = GpuVertices();
        m_gpu.value = std::make_unique<engine::detail::GpuMesh>(vertices, GpuSubMeshes(), false);
        m_gpu.version = m_version;
    }
    return m_gpu.value.get();
}
