/*
 * Draws one quad over the element's rectangle, sampling the chosen texture region.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

void RawImage::PopulateMesh(UiMesh& mesh) const
{
    if (const RectTransform* rect = GetRectTransform()) {
        mesh.AddQuad(rect->GetRect(), m_uvRect, GetColor());
    }
}
