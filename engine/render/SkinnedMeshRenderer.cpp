/*
 * Deforms a mesh on the CPU into world-space vertices and hands them on for drawing, measuring or
 * baking. Deform is the shared core: it copies the mesh's vertices, adds the blend shapes, then
 * skins the result. CollectDrawCalls feeds that to a GPU mesh kept between frames, GetBounds
 * measures it, and BakeMesh carries it back into local space. Deform uses the shared mesh without
 * a null check, so its callers test for one first.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/detail/BoundsMath.h"
#include "engine/render/detail/GlContext.h"
#include "engine/scene/Transform.h"

#include <array>

// The GPU mesh has to be dropped here because the later staleness check compares a version number,
// not which mesh it came from. Weights restart at zero, one per blend shape of the new mesh.
void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_mesh = std::move(mesh);
    m_gpu.value.reset();
    m_blendWeights.assign(m_mesh ? static_cast<std::size_t>(m_mesh->GetBlendShapeCount()) : 0u, 0.f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    return index >= 0 && index < static_cast<int>(m_blendWeights.size()) ? m_blendWeights[static_cast<std::size_t>(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (index >= 0 && index < static_cast<int>(m_blendWeights.size())) {
        m_blendWeights[static_cast<std::size_t>(index)] = weight;
    }
}

void SkinnedMeshRenderer::Deform(std::vector<engine::detail::GpuVertex>& out) const
{
    out = m_mesh->GpuVertices();
    // The weights were sized when the mesh was set, so taking the smaller count keeps both lookups
    // in range if the mesh's shapes have changed since.
    const int shapes = std::min(m_mesh->GetBlendShapeCount(), static_cast<int>(m_blendWeights.size()));
    for (int s = 0; s < shapes; ++s) {
        // Weights are percentages: 50 adds half of each delta.
        const float w = m_blendWeights[static_cast<std::size_t>(s)] / 100.f;
        if (w == 0.f) {
            continue;
        }
        const BlendShape& shape = m_mesh->GetBlendShape(s);
        for (std::size_t v = 0; v < out.size(); ++v) {
            out[v].position += shape.deltaVertices[v] * w;
            if (!shape.deltaNormals.empty()) {
                out[v].normal += shape.deltaNormals[v] * w;
            }
        }
    }

    const glm::mat4& own = GetTransform().GetLocalToWorldMatrix();
    const auto& bindPoses = m_mesh->GetBindPoses();
    // Each entry starts as this renderer's own matrix and keeps it when the bone handle resolves
    // to nothing. A live bone beyond the end of the bind poses gets identity as its bind pose.
    std::vector<glm::mat4> skin(m_bones.size(), own);
    for (std::size_t b = 0; b < m_bones.size(); ++b) {
        if (const Transform* bone = m_bones[b].Get()) {
            skin[b] = bone->GetLocalToWorldMatrix() * (b < bindPoses.size() ? bindPoses[b] : glm::mat4(1.f));
        }
    }
    const auto boneMatrix = [&](int index) -> const glm::mat4& {
        return index >= 0 && static_cast<std::size_t>(index) < skin.size() ? skin[static_cast<std::size_t>(index)] : own;
    };
    const auto& weights = m_mesh->GetBoneWeights();
    for (std::size_t v = 0; v < out.size(); ++v) {
        const glm::vec4 position(out[v].position, 1.f);
        const glm::vec4 normal(out[v].normal, 0.f);
        glm::vec4 skinnedPosition(0.f);
        glm::vec4 skinnedNormal(0.f);
        float total = 0.f;
        if (v < weights.size()) {
            const BoneWeight& bw = weights[v];
            const std::array<std::pair<int, float>, 4> influences{
                {{bw.boneIndex0, bw.weight0}, {bw.boneIndex1, bw.weight1}, {bw.boneIndex2, bw.weight2}, {bw.boneIndex3, bw.weight3}}};
            for (const auto& [index, weight] : influences) {
                if (weight > 0.f) {
                    const glm::mat4& m = boneMatrix(index);
                    skinnedPosition += (m * position) * weight;
                    skinnedNormal += (m * normal) * weight;
                    total += weight;
                }
            }
        }
        // Reached when the vertex has no weight entry or none of its four weights is positive.
        // Setting total to 1 keeps the division below valid.
        if (total <= 0.f) {
            skinnedPosition = own * position;
            skinnedNormal = own * normal;
            total = 1.f;
        }
        // Dividing by the sum evens out weights that do not add up to 1: 0.5 and 0.25 on two bones
        // that both put the vertex at x = 4 sum to 3, and 3 / 0.75 is 4 again.
        out[v].position = glm::vec3(skinnedPosition) / total;
        const glm::vec3 n(skinnedNormal);
        const float length = glm::length(n);
        out[v].normal = length > 0.f ? n / length : n;
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const
{
    out.Clear();
    if (!m_mesh) {
        return;
    }
    std::vector<engine::detail::GpuVertex> world;
    Deform(world);
    const glm::mat4 toLocal = GetTransform().GetWorldToLocalMatrix();
    // Normals take the inverse transpose so that they stay perpendicular to the surface under
    // non-uniform scale.
    const glm::mat3 normalToLocal = glm::transpose(glm::inverse(glm::mat3(toLocal)));
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    for (const auto& v : world) {
        vertices.push_back(Vector3(toLocal * glm::vec4(v.position, 1.f)));
        const glm::vec3 n = normalToLocal * v.normal;
        normals.push_back(glm::length(n) > 0.f ? glm::normalize(n) : n);
        uv.push_back(v.uv);
        colors.push_back(Color(v.color.r, v.color.g, v.color.b, v.color.a));
    }
    out.SetVertices(std::move(vertices));
    out.SetNormals(std::move(normals));
    out.SetUv(std::move(uv));
    out.SetColors(std::move(colors));
    out.SetSubMeshCount(m_mesh->GetSubMeshCount());
    for (int s = 0; s < m_mesh->GetSubMeshCount(); ++s) {
        out.SetTriangles(m_mesh->GetTriangles(s), s);
    }
    out.RecalculateBounds();
}

// Without a mesh this is a zero-size box at the transform's position. Otherwise each call runs a
// full deformation into a temporary buffer, so it costs as much as the skinning itself.
Bounds SkinnedMeshRenderer::GetBounds() const
{
    if (!m_mesh) {
        return Bounds(GetTransform().GetPosition(), Vector3(0.f));
    }
    std::vector<engine::detail::GpuVertex> world;
    Deform(world);
    return BoundsOf(world);
}

Bounds SkinnedMeshRenderer::BoundsOf(const std::vector<engine::detail::GpuVertex>& vertices)
{
    std::vector<glm::vec3> points;
    points.reserve(vertices.size());
    for (const auto& v : vertices) {
        points.push_back(v.position);
    }
    return engine::detail::BoundsOfPoints(points);
}

void SkinnedMeshRenderer::CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view)
{
    if (!m_mesh || m_mesh->GetVertexCount() == 0 || engine::detail::GlContext::CurrentGeneration() == 0) {
        return;
    }
    Deform(m_deformed);
    // A missing or dead GPU mesh, or a changed mesh version, forces a rebuild that also takes the
    // sub-meshes again; otherwise the vertices alone are replaced.
    if (!m_gpu.value || !m_gpu.value->IsLive() || m_gpu.version != m_mesh->GetVersion()) {
        m_gpu.value = std::make_unique<engine::detail::GpuMesh>(m_deformed, m_mesh->GpuSubMeshes(), true);
        m_gpu.version = m_mesh->GetVersion();
    } else {
        m_gpu.value->UpdateVertices(m_deformed);
    }
    // Deformed vertices are already in world space.
    AppendSubMeshDraws(calls, m_gpu.value.get(), m_mesh->GetSubMeshCount(), glm::mat4(1.f), BoundsOf(m_deformed), view);
}
