/*
 * Turns the live particles of a particle system into one textured mesh part for the canvas. While
 * the graphic is enabled the system's own renderer is switched off, so the particles are not drawn
 * twice, yet its material still supplies texture and blending. PopulateParts reads the particles
 * anew on each call and adds nothing when there are none.
 */
#include "engine/ui/ParticleSystemGraphic.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/detail/DynamicQuadMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiMesh.h"

ParticleSystemGraphic::ParticleSystemGraphic() { SetRaycastTarget(false); }

void ParticleSystemGraphic::AddTo(GameObject& root)
{
    for (ParticleSystem* system : ParticleSystem::InHierarchy(root)) {
        GameObject& object = system->GetGameObject();
        // Keeps a repeated call from adding a second graphic to the same object.
        if (object.GetComponent<ParticleSystemGraphic>() == nullptr) {
            object.AddComponent<ParticleSystemGraphic>();
        }
    }
}

void ParticleSystemGraphic::OnEnable() { SetCameraDrawing(false); }

void ParticleSystemGraphic::OnDisable() { SetCameraDrawing(true); }

void ParticleSystemGraphic::SetCameraDrawing(bool on) const
{
    if (auto* renderer = GetComponent<ParticleSystemRenderer>()) {
        renderer->SetEnabled(on);
    }
}

void ParticleSystemGraphic::PopulateParts(std::vector<UiMeshPart>& parts) const
{
    const auto* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->GetParticleCount() == 0) {
        return;
    }
    // m_drawn is mutable so that this const method can fill it and keep its storage between calls.
    system->GetDrawnParticles(m_drawn, ParticleSystem::EFrame::Local);
    UiMeshPart part;
    if (const auto* renderer = GetComponent<ParticleSystemRenderer>()) {
        if (const auto material = renderer->GetSharedMaterial()) {
            part.texture = material->GetMainTexture();
            part.additive = material->IsAdditive();
        }
    }
    // Fixed axes instead of a camera's: the quads lie flat in the object's local XY plane, and the
    // corners' z is dropped below.
    const glm::vec3 right(1.f, 0.f, 0.f);
    const glm::vec3 up(0.f, 1.f, 0.f);
    const Color tint = GetColor();
    for (const DrawnParticle& particle : m_drawn) {
        const auto corners = engine::detail::ParticleCorners(particle, right, up);
        const Color color = particle.color * tint;
        const UiMesh::Vertex bottomLeft{Vector2(corners[0]), Vector2(0.f, 0.f), color};
        const UiMesh::Vertex topLeft{Vector2(corners[1]), Vector2(0.f, 1.f), color};
        const UiMesh::Vertex topRight{Vector2(corners[2]), Vector2(1.f, 1.f), color};
        const UiMesh::Vertex bottomRight{Vector2(corners[3]), Vector2(1.f, 0.f), color};
        // Both triangles share the diagonal from bottom left to top right and wind the same way.
        part.mesh.AddTriangle(bottomLeft, topLeft, topRight);
        part.mesh.AddTriangle(bottomLeft, topRight, bottomRight);
    }
    parts.push_back(std::move(part));
}
