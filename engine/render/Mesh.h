#pragma once
#include "engine/render/detail/GpuMesh.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Up to four bone influences of one vertex; rigid skinning uses one bone with weight 1.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.f, weight1 = 0.f, weight2 = 0.f, weight3 = 0.f;
};

// A blend shape: per-vertex offsets at full weight (weight 100, as the animation data uses).
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;   // empty or one per vertex
};

// Triangle geometry with optional skinning data. Triangles wind so that cross(b - a, c - a)
// points out of the surface (front faces are clockwise as seen in our left-handed world).
// Missing normals, uv or colours default to zero, zero and white.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(std::string name) { SetName(std::move(name)); }

    [[nodiscard]] const std::vector<Vector3>& GetVertices() const { return m_vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    [[nodiscard]] const std::vector<Vector3>& GetNormals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> normals);
    [[nodiscard]] const std::vector<Vector2>& GetUv() const { return m_uv; }
    void SetUv(std::vector<Vector2> uv);
    [[nodiscard]] const std::vector<Color>& GetColors() const { return m_colors; }
    void SetColors(std::vector<Color> colors);
    [[nodiscard]] int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }

    [[nodiscard]] int GetSubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    [[nodiscard]] const std::vector<int>& GetTriangles(int subMesh = 0) const;
    // Indices outside the vertex list are refused with a log line.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);

    [[nodiscard]] const std::vector<BoneWeight>& GetBoneWeights() const { return m_boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    [[nodiscard]] const std::vector<Matrix4x4>& GetBindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::vector<Matrix4x4> bindPoses);

    [[nodiscard]] int GetBlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
    [[nodiscard]] const BlendShape& GetBlendShape(int index) const { return m_blendShapes.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] int GetBlendShapeIndex(std::string_view name) const;   // -1 when absent
    // Deltas must have one entry per vertex (normals may be empty); otherwise refused with a log line.
    void AddBlendShape(BlendShape shape);

    [[nodiscard]] const Bounds& GetBounds() const { return m_bounds; }
    void RecalculateBounds();
    void RecalculateNormals();   // area-weighted face normals, per vertex
    void Clear();

    // Grows with every change; GPU copies compare it.
    [[nodiscard]] std::uint64_t GetVersion() const { return m_version; }

    // The uploaded copy for drawing, refreshed when the mesh changed. Internal to the renderer.
    [[nodiscard]] engine::detail::GpuMesh* GpuMeshForDrawing() const;
    // This mesh's vertices in upload form; skinned renderers start from them.
    [[nodiscard]] std::vector<engine::detail::GpuVertex> GpuVertices() const;
    [[nodiscard]] std::vector<std::vector<std::uint32_t>> GpuSubMeshes() const;

private:
    void Changed() { ++m_version; }

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<std::vector<int>> m_subMeshes{std::vector<int>{}};
    std::vector<BoneWeight> m_boneWeights;
    std::vector<Matrix4x4> m_bindPoses;
    std::vector<BlendShape> m_blendShapes;
    Bounds m_bounds;
    std::uint64_t m_version = 1;
    mutable engine::detail::GpuCache<engine::detail::GpuMesh> m_gpu;
};
