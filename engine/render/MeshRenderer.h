/*
 * Holds the shared mesh that a renderer's bounds and draw calls come from; while it is null,
 * nothing is queued for drawing.
 */
#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

// Draws a mesh with its object's transform.
class MeshRenderer final : public Renderer {
public:
    [[nodiscard]] const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    [[nodiscard]] Bounds GetBounds() const override;
    void CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view) override;

private:
    std::shared_ptr<Mesh> m_mesh;
};
