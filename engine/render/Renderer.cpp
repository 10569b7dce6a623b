/*
 * Keeps the list of enabled renderers and each renderer's material slots, and turns submeshes into
 * draw calls. m_materials and m_ownsMaterial run in parallel and must keep the same size: a slot
 * flagged as owned holds this renderer's own copy. The shared setters clear the flags, while
 * GetMaterial and GetMaterials copy on first access, so changes made through them do not alter the
 * shared material.
 */
#include "engine/render/Renderer.h"

#include "engine/render/detail/EnabledList.h"

namespace {
engine::detail::EnabledList<Renderer>& Renderers()
{
    static engine::detail::EnabledList<Renderer> renderers;
    return renderers;
}
}  // namespace

std::shared_ptr<Material> Renderer::GetSharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_materials.empty()) {
        m_materials.resize(1);
        m_ownsMaterial.resize(1, false);
    }
    m_materials.front() = std::move(material);
    m_ownsMaterial.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_materials = std::move(materials);
    m_ownsMaterial.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot)
{
    // An empty slot stays unowned and returns null; an owned one returns the same copy again.
    if (!m_ownsMaterial[slot] && m_materials[slot]) {
        m_materials[slot] = m_materials[slot]->Instantiate();
        m_ownsMaterial[slot] = true;
    }
    return m_materials[slot];
}

std::shared_ptr<Material> Renderer::GetMaterial() { return m_materials.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials()
{
    for (std::size_t slot = 0; slot < m_materials.size(); ++slot) {
        OwnCopy(slot);
    }
    return m_materials;
}

std::vector<Renderer*> Renderer::GetRenderers() { return Renderers().Live(); }

void Renderer::OnEnable() { Renderers().Add(*this); }

void Renderer::OnDisable() { Renderers().Remove(*this); }

void Renderer::AppendSubMeshDraws(std::vector<engine::detail::DrawCall>& calls, const engine::detail::GpuMesh* mesh,
                                  int subMeshes, const glm::mat4& model, const Bounds& worldBounds,
                                  const glm::mat4& view) const
{
    if (mesh == nullptr) {
        return;
    }
    // A centre at view-space z = -5 gets depth 5, so depth grows with distance along -Z. All
    // submeshes share this one value.
    const float depth = -(view * glm::vec4(worldBounds.center, 1.f)).z;
    // Submeshes without a material slot are not drawn: 3 submeshes with 2 materials give at most 2
    // calls, fewer if a slot is null.
    const int count = std::min(subMeshes, static_cast<int>(m_materials.size()));
    for (int i = 0; i < count; ++i) {
        if (Material* material = m_materials[static_cast<std::size_t>(i)].get()) {
            calls.push_back(engine::detail::DrawCall{mesh, i, material, model, depth});
        }
    }
}
