/*
 * Rebuilds a per-object mask texture on enable and hands it to the object's skinned mesh.
 */
#include "dancer/bodymask.h"

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

void bodymask::OnEnable()
{
    // Returning here, before the release, leaves an earlier mask in place.
    if (m_FaceUpdatedTexture == nullptr) {
        Log::Warning("bodymask->OnEnable: " + GetGameObject().GetName() + " has no base mask");
        return;
    }
    ReleaseMask();
    // The new texture takes the base mask's width and height, since the pixels are computed from
    // that base.
    mask01 = std::make_shared<Texture2D>(m_FaceUpdatedTexture->GetWidth(), m_FaceUpdatedTexture->GetHeight());
    mask01->SetName(GetGameObject().GetName() + "_mask");
    BodyMaskTool::ApplyMask(mask01, BodyMaskTool::MaskPixels(*m_FaceUpdatedTexture, Bodymask, GetGameObject().GetName()),
                            GetGameObject().GetComponent<SkinnedMeshRenderer>());
}

void bodymask::OnDestroy() { ReleaseMask(); }

void bodymask::ReleaseMask()
{
    if (mask01) {
        mask01->Destroy();
        mask01.reset();
    }
}
