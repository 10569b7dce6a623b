/*
 * Replaces a mesh renderer's first material with a copy of a loaded one; if either is missing, it
 * warns and changes nothing.
 */
#include "dancer/BindleMatFlag.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

#include <string>

void BindleMatFlag::RefreshMat(std::string_view materialPath)
{
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        Log::Warning("BindleMatFlag->RefreshMat: no mesh renderer on " + GetGameObject().GetName());
        return;
    }
    const std::shared_ptr<Material> material = Resources::Load<Material>(materialPath);
    if (material == nullptr) {
        Log::Warning("BindleMatFlag->RefreshMat: no material " + std::string(materialPath) + "; the material stays");
        return;
    }
    std::vector<std::shared_ptr<Material>> materials = renderer->GetSharedMaterials();
    // An empty list needs one slot, because front() on an empty vector is undefined.
    if (materials.empty()) {
        materials.resize(1);
    }
    // The renderer gets its own instance, and the slots after the first keep their materials.
    materials.front() = material->Instantiate();
    renderer->SetSharedMaterials(std::move(materials));
}
