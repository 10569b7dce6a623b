/*
 * Turns the live particles of the ParticleSystem on the same object into one draw call of
 * camera-facing quads, rebuilt each time draw calls are collected. GetBounds and CollectDrawCalls
 * both ask the system for its particles in the world frame, and both cope with there being no
 * system or no particles.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/ColorConversion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

ParticleSystemRenderer::ParticleSystemRenderer() { SetSharedMaterial(std::make_shared<Material>("Particle", "Particle")); }

void ParticleSystemRenderer::SetLook(std::shared_ptr<Texture2D> texture, bool additive)
{
    // The name is read here, before the next line moves the texture pointer away. A new material
    // replaces the old one, so another renderer sharing the old one keeps its look.
    auto material = std::make_shared<Material>("Particle", texture ? texture->GetName() : std::string("Particle"));
    material->SetMainTexture(std::move(texture));
    material->SetFloat("_Additive", additive ? 1.f : 0.f);
    SetSharedMaterial(std::move(material));
}

Bounds ParticleSystemRenderer::GetBounds() const
{
    const auto* system = GetComponent<ParticleSystem>();
    std::vector<DrawnParticle> drawn;
    if (system != nullptr) {
        system->GetDrawnParticles(drawn, ParticleSystem::EFrame::World);
    }
    if (drawn.empty()) {
        return Bounds(GetTransform().GetPosition(), Vector3(0.f));
    }
    Vector3 low = drawn.front().center;
    Vector3 high = low;
    for (const DrawnParticle& particle : drawn) {
        // Half the size goes on each side: a lone particle at x = 2 with size 1 spans 1.5 to 2.5.
        low = glm::min(low, particle.center - Vector3(particle.size * 0.5f));
        high = glm::max(high, particle.center + Vector3(particle.size * 0.5f));
    }
    return Bounds((low + high) * 0.5f, high - low);
}

void ParticleSystemRenderer::CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view)
{
    const auto* system = GetComponent<ParticleSystem>();
    Material* material = GetSharedMaterial().get();
    if (system == nullptr || material == nullptr || system->GetParticleCount() == 0) {
        return;
    }
    system->GetDrawnParticles(m_drawn, ParticleSystem::EFrame::World);
    // The camera's own right and up in the world: the rows of the view's rotation.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    m_quads.Clear();
    glm::vec3 centre(0.f);
    for (const DrawnParticle& particle : m_drawn) {
        const glm::vec4 color = engine::detail::ToVec4(particle.color);
        m_quads.AddQuad(engine::detail::ParticleCorners(particle, right, up), color, color);
        centre += particle.center;
    }
    centre /= static_cast<float>(m_drawn.size());
    const engine::detail::GpuMesh* mesh = m_quads.Upload();
    if (mesh == nullptr) {
        return;
    }
    // The view looks down -Z, so the negated z grows with distance from the camera. One depth, at
    // the mean centre, stands for the whole batch.
    const float depth = -(view * glm::vec4(centre, 1.f)).z;
    // The corners are already in world space, hence the identity model matrix.
    calls.push_back(engine::detail::DrawCall{mesh, 0, material, glm::mat4(1.f), depth, m_quads.IndexCount()});
}
