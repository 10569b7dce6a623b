/*
 * Turns the collected interface elements into screen-space triangles. Elements arrive in drawing
 * order and keep it here; each builds its parts in local space, and their vertices pass through
 * its transform and camera before they join the draw list.
 */
#include "engine/ui/UiCanvasRenderer.h"

#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiMesh.h"

namespace engine::detail {

UiCanvasRenderer::UiCanvasRenderer() : m_registration(CanvasRenderers::Register(*this)) {}

void UiCanvasRenderer::RenderCanvases(UiDrawList& drawList)
{
    std::vector<UiMeshPart> parts;
    std::vector<UiVertex> vertices;
    for (const UiElement& element : CollectUiElements()) {
        // Placed by its transform: particles under a canvas need not have a rectangle.
        const Transform& placement = element.graphic->GetTransform();
        if (element.alpha <= 0.f) {
            continue;
        }
        parts.clear();
        element.graphic->PopulateParts(parts);
        Color multiplier = element.graphic->GetTint();
        // Only alpha takes the group fade: a tint alpha of 0.5 under groups at 0.5 gives 0.25.
        multiplier.a *= element.alpha;
        drawList.SetClipRect(element.clip);
        for (const UiMeshPart& part : parts) {
            vertices.clear();
            for (const UiMesh::Vertex& v : part.mesh.vertices) {
                const Vector3 world = placement.TransformPoint(Vector3(v.position, 0.f));
                const Vector2 screen = RectTransformUtility::WorldToScreenPoint(element.camera, world);
                vertices.push_back({screen, v.uv, v.color * multiplier});
            }
            drawList.AddTriangles(vertices, part.mesh.indices, part.texture, part.additive);
        }
    }
    // Without this reset the last element's clip rectangle would stay set for whatever joins the
    // list next.
    drawList.SetClipRect(std::nullopt);
}

}  // namespace engine::detail
