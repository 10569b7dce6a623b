#pragma once
#include "engine/render/Material.h"
#include "engine/math/Bounds.h"
#include "engine/render/detail/MeshDrawer.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

// What a camera draws: material slots over the sub-meshes of a mesh (slot i draws sub-mesh i; a
// sub-mesh without a material is not drawn). Disabling the component hides it.
class Renderer : public Component {
public:
    [[nodiscard]] std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of slot 0 ("<name>(Clone)"), made on first use; later calls return
    // the same copy until a shared material is set again.
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every slot, made on first use per slot.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    // World-space bounds of what is drawn.
    [[nodiscard]] virtual Bounds GetBounds() const = 0;

    // The enabled renderers on active objects, in creation order.
    [[nodiscard]] static std::vector<Renderer*> GetRenderers();

    void OnEnable() final;
    void OnDisable() final;

    // Appends this renderer's draws for a camera with the given view matrix. Internal to the renderer.
    virtual void CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view) = 0;

protected:
    void AppendSubMeshDraws(std::vector<engine::detail::DrawCall>& calls, const engine::detail::GpuMesh* mesh, int subMeshes,
                            const glm::mat4& model, const Bounds& worldBounds, const glm::mat4& view) const;

private:
    std::shared_ptr<Material> OwnCopy(std::size_t slot);

    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_ownsMaterial;   // slot holds this renderer's copy
};
