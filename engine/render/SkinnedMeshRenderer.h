#pragma once
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

class Transform;

// A mesh deformed on the CPU each time it is drawn: blend shapes first (weights 0..100), then
// skinning by up to four bones per vertex with the mesh's bind poses. A bone that is missing or
// destroyed, and a vertex without weights, follow this renderer's own transform instead, so a
// broken binding shows up as a part left at the root rather than as garbage.
class SkinnedMeshRenderer final : public Renderer {
public:
    [[nodiscard]] const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    [[nodiscard]] const std::vector<Handle<Transform>>& GetBones() const { return m_bones; }
    void SetBones(std::vector<Handle<Transform>> bones) { m_bones = std::move(bones); }
    [[nodiscard]] const Handle<Transform>& GetRootBone() const { return m_rootBone; }
    void SetRootBone(Handle<Transform> rootBone) { m_rootBone = std::move(rootBone); }

    // Indices outside the mesh's blend shapes are ignored (and read 0).
    [[nodiscard]] float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The deformed mesh in this renderer's local space, without skinning data.
    void BakeMesh(Mesh& out) const;

    [[nodiscard]] Bounds GetBounds() const override;
    void CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view) override;

private:
    // The deformed vertices in world space.
    void Deform(std::vector<engine::detail::GpuVertex>& out) const;
    [[nodiscard]] static Bounds BoundsOf(const std::vector<engine::detail::GpuVertex>& vertices);

    std::shared_ptr<Mesh> m_mesh;
    std::vector<Handle<Transform>> m_bones;
    Handle<Transform> m_rootBone;
    std::vector<float> m_blendWeights;
    std::vector<engine::detail::GpuVertex> m_deformed;
    engine::detail::GpuCache<engine::detail::GpuMesh> m_gpu;   // of the current shared mesh
};
