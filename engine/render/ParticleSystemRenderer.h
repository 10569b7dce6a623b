#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/DynamicQuadMesh.h"

#include <memory>
#include <string_view>
#include <vector>

class Texture2D;

// Draws the particles of the ParticleSystem on its object as textured squares facing the camera,
// with its "Particle" material (alpha-blended, or additive when the material says so). A particle
// system adds one when it wakes without one. Disabled while a canvas draws the particles instead.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderer();

    // The material becomes a "Particle" material with this texture and blending.
    void SetLook(std::shared_ptr<Texture2D> texture, bool additive);

    [[nodiscard]] Bounds GetBounds() const override;
    void CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view) override;

private:
    std::vector<DrawnParticle> m_drawn;
    engine::detail::DynamicQuadMesh m_quads;
};
