/*
 * Builds live objects from a parsed JSON model in two passes. Load fetches the document, opens a
 * build batch and starts a Builder, which walks the nodes recursively: it creates or includes an
 * object, applies flags and placement, attaches components and descends. Attached components go
 * into a pending list with a pointer to their JSON, and the second pass fills them once the whole
 * tree stands. Included models go through the same Builder, so they share its pending list, its
 * kept-alive documents and its stack of open paths.
 */
#include "engine/scene/ModelLoader.h"

#include "engine/anim/AnimModelReaders.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quat.h"
#include "engine/physics/PhysicsModelReaders.h"
#include "engine/render/ParticleModelReaders.h"
#include "engine/render/RenderModelReaders.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ModelContext.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

struct ModelTransformFields {
    Vector3 p{0.f};
    Vector3 r{0.f};
    Vector3 s{1.f};
};
JSON_FIELDS(ModelTransformFields, p, r, s);

namespace {
using Json = nlohmann::ordered_json;

// The top model counts as one level, so at most 15 includes can be nested below it.
constexpr std::size_t MaxIncludeDepth = 16;

// The handle lets the second pass notice a component that has gone since it was attached.
struct PendingRead {
    Handle<Component> component;
    const Json* fields;  // owned by a model asset kept alive in `assets`
    std::string type;
};

// The parsed "<path>.prefab.json"; none (after a log line) when missing or not an object.
std::shared_ptr<JsonAsset> LoadModelFile(std::string_view path)
{
    auto asset = Resources::Load<JsonAsset>(ModelLoader::FilePath(path));
    if (asset && !asset->GetJson().is_object()) {
        Log::Error("ModelLoader->Load: " + std::string(path) + " is not a JSON object");
        return nullptr;
    }
    return asset;
}

// Serves one Build call: the pending list is not emptied afterwards, so a second call on the same
// instance would read the first model's components again.
class Builder {
public:
    explicit Builder(std::string path) : m_path(std::move(path)) {}

    GameObject* Build(const std::shared_ptr<JsonAsset>& asset, Transform* parent)
    {
        m_assets.push_back(asset);
        // The model's own path opens the stack, so a model that includes itself is caught.
        m_includes.push_back(m_path);
        GameObject& root = BuildNode(asset->GetJson(), parent);
        ReadComponents(root.GetTransform());
        return &root;
    }

private:
    void Warn(const std::string& message) const { Log::Warning("ModelLoader->Load: " + m_path + ": " + message); }

    GameObject& BuildNode(const Json& node, Transform* parent)
    {
        GameObject* made = nullptr;
        if (const auto include = node.find("include"); include != node.end()) {
            made = BuildInclude(*include, parent);
        }
        // Also reached when an include fails: the node then becomes a plain object and its other
        // keys still count. A node named Hat whose include is missing yields an object named Hat
        // with the node's own components and children.
        if (made == nullptr) {
            made = &GameObject::Create(ReadString(node, "name").value_or("GameObject"), parent);
        } else if (const auto name = ReadString(node, "name")) {
            made->SetName(*name);
        }
        GameObject& object = *made;
        ApplyFlags(node, object);
        ApplyTransform(node, object.GetTransform());
        AddComponents(node, object);
        // Children come before descendants, so a patch can name an object that this node's own
        // children have just added.
        BuildChildren(node, object);
        ApplyDescendants(node, object);
        // Last, so a subtree that starts inactive is complete when it is switched off.
        if (const auto active = node.find("active"); active != node.end() && active->is_boolean()) {
            object.SetActive(active->get<bool>());
        }
        return object;
    }

    void BuildChildren(const Json& node, GameObject& object)
    {
        const auto children = node.find("children");
        if (children == node.end()) {
            return;
        }
        if (!children->is_array()) {
            Warn(object.GetName() + ": \"children\" is not an array");
            return;
        }
        for (const Json& child : *children) {
            if (child.is_object()) {
                BuildNode(child, &object.GetTransform());
            } else {
                Warn(object.GetName() + ": a child that is not an object is skipped");
            }
        }
    }

    GameObject* BuildInclude(const Json& include, Transform* parent)
    {
        if (!include.is_string()) {
            Warn("\"include\" is not a string");
            return nullptr;
        }
        const std::string path = include.get<std::string>();
        // The stack holds the paths being built right now, not every path seen, so one model may
        // appear twice side by side: when a includes b twice, it goes [a], [a, b], [a], [a, b].
        // Paths are compared as text; the depth limit ends a recursion that the comparison does
        // not match, with the same message.
        if (std::find(m_includes.begin(), m_includes.end(), path) != m_includes.end() || m_includes.size() >= MaxIncludeDepth) {
            Warn("include cycle through " + path + " is skipped");
            return nullptr;
        }
        auto asset = LoadModelFile(path);
        if (!asset) {
            Warn("include " + path + " is missing or not a model");
            return nullptr;
        }
        // Stays in the list after the include is done, unlike the path below, because pending
        // reads still point into this document.
        m_assets.push_back(asset);
        m_includes.push_back(path);
        GameObject& built = BuildNode(asset->GetJson(), parent);
        m_includes.pop_back();
        return &built;
    }

    // "descendants": {"Bip001 Pelvis": {"layer": ..., "components": [...], "children": [...]}} adds
    // to objects deeper in the node, such as the bones of an included skeleton.
    void ApplyDescendants(const Json& node, GameObject& object)
    {
        const auto descendants = node.find("descendants");
        if (descendants == node.end()) {
            return;
        }
        if (!descendants->is_object()) {
            Warn(object.GetName() + ": \"descendants\" is not an object");
            return;
        }
        // Names are looked up from this node's object, not from the model root, so a patch inside
        // an included file stays within its own part.
        const ModelContext scope(m_path, object.GetTransform());
        for (const auto& [name, patch] : descendants->items()) {
            Transform* target = scope.FindObject(name, "descendants");
            if (target == nullptr || !patch.is_object()) {
                continue;
            }
            // A patch can set tag and layer and add components and children; its other keys, such
            // as transform or active, are not read.
            ApplyFlags(patch, target->GetGameObject());
            AddComponents(patch, target->GetGameObject());
            BuildChildren(patch, target->GetGameObject());
        }
    }

    // A value of another type counts as absent, so a numeric name is handled as if none were
    // given, without a warning.
    static std::optional<std::string> ReadString(const Json& node, const char* key)
    {
        const auto it = node.find(key);
        if (it == node.end() || !it->is_string()) {
            return std::nullopt;
        }
        return it->get<std::string>();
    }

    void ApplyFlags(const Json& node, GameObject& object) const
    {
        if (const auto tag = ReadString(node, "tag")) {
            object.SetTag(*tag);
        }
        const auto layer = node.find("layer");
        if (layer == node.end()) {
            return;
        }
        // Stays -1 for a value that is neither integer nor string, so 2.5 or true ends in the same
        // warning as an out-of-range number, and the object keeps its layer.
        int index = -1;
        if (layer->is_number_integer()) {
            index = layer->get<int>();
        } else if (layer->is_string()) {
            index = Layers::NameToLayer(layer->get<std::string>());
        }
        if (index < 0 || index >= Layers::Count) {
            Warn(object.GetName() + ": unknown layer " + layer->dump());
            return;
        }
        object.SetLayer(index);
    }

    static void ApplyTransform(const Json& node, Transform& transform)
    {
        const auto placement = node.find("transform");
        if (placement == node.end()) {
            return;
        }
        // An included root already carries the placement from its own file, so reading starts from
        // the current values instead of the defaults.
        ModelTransformFields fields{transform.GetLocalPosition(), transform.GetLocalEulerAngles(), transform.GetLocalScale()};
        ReadJson(*placement, fields);
        transform.SetLocalPosition(fields.p);
        // Rotation is written only if the key is there, since turning the quaternion into Euler
        // angles and back can alter it slightly.
        if (placement->contains("r")) {
            transform.SetLocalRotation(Quat::Euler(fields.r));
        }
        transform.SetLocalScale(fields.s);
    }

    void AddComponents(const Json& node, GameObject& object)
    {
        const auto components = node.find("components");
        if (components == node.end()) {
            return;
        }
        if (!components->is_array()) {
            Warn(object.GetName() + ": \"components\" is not an array");
            return;
        }
        for (const Json& entry : *components) {
            const auto type = entry.is_object() ? ReadString(entry, "type") : std::nullopt;
            if (!type) {
                Warn(object.GetName() + ": a component without a \"type\" is skipped");
                continue;
            }
            if (Component* component = object.AddComponentByName(*type)) {
                m_pending.push_back(PendingRead{Handle<Component>(component), &entry, *type});
            }
        }
    }

    void ReadComponents(Transform& root) const
    {
        const ModelContext context(m_path, root);
        for (const PendingRead& read : m_pending) {
            // A type without a reader leaves its component as created, with no log line.
            const TypeRegistry::ComponentReader* reader = TypeRegistry::FindReader(read.type);
            if (reader != nullptr && read.component) {
                (*reader)(*read.component, *read.fields, context);
            }
        }
    }

    std::string m_path;
    std::vector<std::shared_ptr<JsonAsset>> m_assets;
    std::vector<std::string> m_includes;
    std::vector<PendingRead> m_pending;
};
}  // namespace

std::string ModelLoader::FilePath(std::string_view path) { return std::string(path) + ".prefab"; }

bool ModelLoader::Exists(std::string_view path) { return Resources::Exists<JsonAsset>(FilePath(path)); }

GameObject* ModelLoader::Load(std::string_view path, Transform* parent)
{
    // Must come before Build, whose second pass looks readers up by type name.
    engine::detail::RegisterAnimModelReaders();
    engine::detail::RegisterPhysicsModelReaders();
    engine::detail::RegisterRenderModelReaders();
    engine::detail::RegisterParticleModelReaders();
    auto asset = LoadModelFile(path);
    if (!asset) {
        return nullptr;
    }
    BuildContext batch;  // the components wake once they are filled
    // The temporary Builder, with its documents, is destroyed before the batch closes, so the
    // components wake after all reads are done.
    return Builder(std::string(path)).Build(asset, parent);
}
