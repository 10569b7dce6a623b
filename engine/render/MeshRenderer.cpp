/*
 * Gives a mesh renderer its world bounds and queues its submeshes for drawing, both from the mesh
 * and the object's current transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/detail/BoundsMath.h"
#include "engine/scene/Transform.h"

Bounds MeshRenderer::GetBounds() const
{
    // Without a mesh the bounds shrink to a zero-size box at the object's position.
    if (!m_mesh) {
        return Bounds(GetTransform().GetPosition(), Vector3(0.f));
    }
    return engine::detail::TransformBounds(m_mesh->GetBounds(), GetTransform().GetLocalToWorldMatrix());
}

void MeshRenderer::CollectDrawCalls(std::vector<engine::detail::DrawCall>& calls, const glm::mat4& view)
{
    if (m_mesh) {
        AppendSubMeshDraws(calls, m_mesh->GpuMeshForDrawing(), m_mesh->GetSubMeshCount(), GetTransform().GetLocalToWorldMatrix(),
                           GetBounds(), view);
    }
}
