/*
 * Lets the type registry fill spring bones and their colliders from model JSON. Each reader parses
 * into a plain struct and passes the values on through the component's setters, so their clamping
 * applies to model data as well. Collider names are resolved to handles while the bone is being
 * read.
 */
#include "sdk/springbone/SpringBoneModelReaders.h"

#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelContext.h"
#include "engine/scene/Transform.h"
#include "sdk/springbone/SpringBone.h"
#include "sdk/springbone/SpringBoneCollider.h"

// These values repeat the defaults in SpringBone. The reader passes all of them on, so a default
// changed only in the component is overwritten from here.
struct SpringBoneFields {
    float stiffness = 0.1f;
    float drag = 0.4f;
    Vector3 gravity{0.f, -2.f, 0.f};
    float radius = 0.02f;
    std::vector<std::string> colliders;
};
JSON_FIELDS(SpringBoneFields, stiffness, drag, gravity, radius, colliders);

struct SpringBoneColliderFields {
    Vector3 offset{0.f};
    float radius = 0.05f;
};
JSON_FIELDS(SpringBoneColliderFields, offset, radius);

namespace {
void ReadSpringBone(Component& component, const nlohmann::ordered_json& json, const ModelContext& model)
{
    SpringBoneFields fields;
    ReadJson(json, fields);
    // The cast holds because this reader is registered together with the SpringBone type.
    auto& bone = static_cast<SpringBone&>(component);
    bone.SetStiffness(fields.stiffness);
    bone.SetDrag(fields.drag);
    bone.SetGravity(fields.gravity);
    bone.SetRadius(fields.radius);
    std::vector<Handle<SpringBoneCollider>> colliders;
    for (const std::string& name : fields.colliders) {
        Transform* holder = model.FindObject(name, "SpringBone.colliders");
        if (holder == nullptr) {
            continue;  // the finder has said which
        }
        // The collider has to be on its object by the time this runs; otherwise the name is
        // reported and left out, and the remaining names are still tried.
        if (auto* collider = holder->GetGameObject().GetComponent<SpringBoneCollider>()) {
            colliders.emplace_back(collider);
        } else {
            model.Warn(bone.GetGameObject().GetName() + ": \"" + name + "\" carries no SpringBoneCollider");
        }
    }
    bone.SetColliders(std::move(colliders));
}

void ReadSpringBoneCollider(Component& component, const nlohmann::ordered_json& json, const ModelContext&)
{
    SpringBoneColliderFields fields;
    ReadJson(json, fields);
    auto& collider = static_cast<SpringBoneCollider&>(component);
    collider.SetOffset(fields.offset);
    collider.SetRadius(fields.radius);
}
}  // namespace

void RegisterSpringBoneModelReaders()
{
    // The test goes by name, so a reader already registered under it is kept.
    if (TypeRegistry::FindReader("SpringBone") == nullptr) {
        TypeRegistry::RegisterComponent<SpringBone>("SpringBone", &ReadSpringBone);
    }
    if (TypeRegistry::FindReader("SpringBoneCollider") == nullptr) {
        TypeRegistry::RegisterComponent<SpringBoneCollider>("SpringBoneCollider", &ReadSpringBoneCollider);
    }
}
