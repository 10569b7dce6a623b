/*
 * Fills mesh renderers, skinned mesh renderers and contact shadows from their JSON in model files.
 * The two mesh readers share ReadRenderer, which sets the enabled flag and material and hands back
 * a mesh, if one can be built, for the caller to store. RegisterRenderModelReaders enters the
 * readers in the TypeRegistry by component name, and names of other objects are resolved through
 * the ModelContext.
 */
#include "engine/render/RenderModelReaders.h"

#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/BoneMeshFile.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelContext.h"

// The model-file fields of both renderers: the mesh file, the material's shader and colour (the
// parts carry their own colours as vertex colours, which the material colour multiplies), and for
// skinned meshes the root bone.
struct MeshRendererFields {
    bool enabled = true;
    std::string mesh;
    std::string shader = "Lit";
    std::string color = "#ffffff";
    std::string rootBone;
};
JSON_FIELDS(MeshRendererFields, enabled, mesh, shader, color, rootBone);

// A contact shadow: the bone it stays under, its size on the floor and how dark it is.
struct ContactShadowFields {
    std::string follow;
    Vector2 size{0.42f, 0.3f};
    float opacity = 0.6f;
};
JSON_FIELDS(ContactShadowFields, follow, size, opacity);

namespace {
using Json = nlohmann::ordered_json;

// Reads the common fields and builds the mesh; none when the mesh cannot be used.
std::optional<Mesh> ReadRenderer(Renderer& renderer, const Json& json, const ModelContext& model, bool skinned,
                                 std::vector<Handle<Transform>>& bones, MeshRendererFields& fields)
{
    // The fields land in the caller's struct because the skinned reader still needs rootBone
    // afterwards.
    ReadJson(json, fields);
    renderer.SetEnabled(fields.enabled);
    const std::string owner = renderer.GetGameObject().GetName();
    const std::optional<Color> color = Color::FromHtml(fields.color);
    if (!color) {
        model.Warn(owner + ": unknown colour \"" + fields.color + "\"");
    }
    auto material = std::make_shared<Material>(fields.shader, owner);
    // A colour that did not parse has only been warned about; white then leaves the parts' vertex
    // colours as they are when multiplied.
    material->SetColor(color.value_or(Color::White));
    renderer.SetSharedMaterial(std::move(material));
    // The enabled flag and material are set by now, so a renderer that ends up without a mesh
    // still has both.
    if (fields.mesh.empty()) {
        model.Warn(owner + ": renderer without a mesh");
        return std::nullopt;
    }
    const auto file = BoneMeshFile::Load(fields.mesh);
    if (!file) {
        return std::nullopt;
    }
    const auto findBone = [&model](std::string_view name) { return model.FindObject(name, "mesh bone"); };
    return file->Build(renderer.GetTransform(), findBone, skinned, bones);
}

void ReadMeshRenderer(Component& component, const Json& json, const ModelContext& model)
{
    // The cast is unchecked: it relies on the registration below pairing this reader with
    // MeshRenderer.
    auto& renderer = static_cast<MeshRenderer&>(component);
    MeshRendererFields fields;
    std::vector<Handle<Transform>> bones;
    // ReadRenderer needs somewhere to put bones, but with skinned false the list is simply dropped
    // here. Without a mesh the renderer's own is left untouched.
    if (auto mesh = ReadRenderer(renderer, json, model, false, bones, fields)) {
        renderer.SetMesh(std::make_shared<Mesh>(std::move(*mesh)));
    }
}

void ReadSkinnedMeshRenderer(Component& component, const Json& json, const ModelContext& model)
{
    auto& renderer = static_cast<SkinnedMeshRenderer&>(component);
    MeshRendererFields fields;
    std::vector<Handle<Transform>> bones;
    if (auto mesh = ReadRenderer(renderer, json, model, true, bones, fields)) {
        renderer.SetSharedMesh(std::make_shared<Mesh>(std::move(*mesh)));
        // Mesh and bones come from the same Build call, so they are set together or not at all.
        renderer.SetBones(std::move(bones));
    }
    // This stands outside the mesh check, so the root bone is set even when the mesh failed to
    // load. An empty name skips the lookup.
    if (!fields.rootBone.empty()) {
        renderer.SetRootBone(Handle<Transform>(model.FindObject(fields.rootBone, "SkinnedMeshRenderer.rootBone")));
    }
}
void ReadContactShadow(Component& component, const Json& json, const ModelContext& model)
{
    auto& shadow = static_cast<ContactShadow&>(component);
    ContactShadowFields fields;
    ReadJson(json, fields);
    shadow.size = fields.size;
    shadow.opacity = fields.opacity;
    shadow.SetFollow(Handle<Transform>(model.FindObject(fields.follow, "ContactShadow.follow")));
}
}  // namespace

void engine::detail::RegisterRenderModelReaders()
{
    // A repeated call finds the MeshRenderer reader left by the first one and returns without
    // registering again.
    if (TypeRegistry::FindReader("MeshRenderer") != nullptr) {
        return;
    }
    TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer", &ReadMeshRenderer);
    TypeRegistry::RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer", &ReadSkinnedMeshRenderer);
    TypeRegistry::RegisterComponent<ContactShadow>("ContactShadow", &ReadContactShadow);
}
