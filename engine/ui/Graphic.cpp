/*
 * Supplies the default drawing of an interface element. PopulateParts asks the virtual
 * PopulateMesh for triangles and pairs them with GetMainTexture, so a subclass can replace either
 * one alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

RectTransform* Graphic::GetRectTransform() const { return GetGameObject().GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

void Graphic::PopulateParts(std::vector<UiMeshPart>& parts) const
{
    UiMeshPart part;
    PopulateMesh(part.mesh);
    // An empty mesh adds no part, and its texture is not even requested.
    if (!part.mesh.IsEmpty()) {
        part.texture = GetMainTexture();
        parts.push_back(std::move(part));
    }
}

void Graphic::PopulateMesh(UiMesh& mesh) const
{
    if (const RectTransform* rect = GetRectTransform()) {
        mesh.AddQuad(rect->GetRect(), Rect{0.f, 0.f, 1.f, 1.f}, m_color);
    }
}
