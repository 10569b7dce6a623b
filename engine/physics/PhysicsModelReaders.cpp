/*
 * Loads physics components from the JSON of model files. Each reader copies the component's
 * current values into a plain fields struct, lets ReadJson overwrite those the file names, and
 * writes the result back through the setters, so a setter's own checks still apply. The collider
 * readers share ReadColliderBase for the common part, and RegisterPhysicsModelReaders ties each
 * reader to the type name used in the files.
 */
#include "engine/physics/PhysicsModelReaders.h"

#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LinkJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelContext.h"

// The model-file fields of each type; absent keys keep the component's defaults.
struct RigidBodyFields {
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.f;
};
JSON_FIELDS(RigidBodyFields, isKinematic, useGravity, mass);

// Serves all three collider readers. Each applies only the shape fields it needs, so a radius
// given for a box is parsed and then dropped.
struct ColliderFields {
    bool enabled = true;
    bool isTrigger = false;
    Vector3 center{0.f};
    Vector3 size{1.f};
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;
};
JSON_FIELDS(ColliderFields, enabled, isTrigger, center, size, radius, height, direction);

struct LinkJointFields {
    std::string connectedBody;
    Vector3 anchor{0.f};
};
JSON_FIELDS(LinkJointFields, connectedBody, anchor);

namespace {
using Json = nlohmann::ordered_json;

void ReadRigidBody(Component& component, const Json& json, const ModelContext& /*model*/)
{
    auto& body = static_cast<RigidBody&>(component);
    RigidBodyFields fields{body.IsKinematic(), body.UsesGravity(), body.GetMass()};
    ReadJson(json, fields);
    body.SetKinematic(fields.isKinematic);
    body.SetUseGravity(fields.useGravity);
    // SetMass refuses zero, negative and non-finite values, so a mass of 0 in the file logs a
    // warning and leaves the body's mass as it was.
    body.SetMass(fields.mass);
}

// Takes the fields by value with the caller's shape values already filled in, so one ReadJson
// covers both the common and the shape-specific keys. The merged set is returned for the caller to
// apply its own part.
ColliderFields ReadColliderBase(Collider& collider, const Json& json, ColliderFields fields)
{
    fields.enabled = collider.IsEnabled();
    fields.isTrigger = collider.IsTrigger();
    fields.center = collider.GetCenter();
    ReadJson(json, fields);
    collider.SetEnabled(fields.enabled);
    collider.SetTrigger(fields.isTrigger);
    collider.SetCenter(fields.center);
    return fields;
}

void ReadBoxCollider(Component& component, const Json& json, const ModelContext& /*model*/)
{
    auto& box = static_cast<BoxCollider&>(component);
    ColliderFields defaults;
    defaults.size = box.GetSize();
    box.SetSize(ReadColliderBase(box, json, defaults).size);
}

void ReadSphereCollider(Component& component, const Json& json, const ModelContext& /*model*/)
{
    auto& sphere = static_cast<SphereCollider&>(component);
    ColliderFields defaults;
    defaults.radius = sphere.GetRadius();
    sphere.SetRadius(ReadColliderBase(sphere, json, defaults).radius);
}

void ReadCapsuleCollider(Component& component, const Json& json, const ModelContext& model)
{
    auto& capsule = static_cast<CapsuleCollider&>(component);
    ColliderFields defaults;
    defaults.radius = capsule.GetRadius();
    defaults.height = capsule.GetHeight();
    defaults.direction = static_cast<int>(capsule.GetDirection());
    const ColliderFields fields = ReadColliderBase(capsule, json, defaults);
    capsule.SetRadius(fields.radius);
    capsule.SetHeight(fields.height);
    // Checked before the cast, which would accept an integer that names no direction. A value of 3
    // is reported and the capsule keeps the direction it had, while the radius and height set
    // above stay applied.
    if (fields.direction < 0 || fields.direction > 2) {
        model.Warn(capsule.GetGameObject().GetName() + ": capsule direction " + std::to_string(fields.direction) + " is not 0, 1 or 2");
    } else {
        capsule.SetDirection(static_cast<ECapsuleDirection>(fields.direction));
    }
}

void ReadLinkJoint(Component& component, const Json& json, const ModelContext& model)
{
    auto& joint = static_cast<LinkJoint&>(component);
    LinkJointFields fields{"", joint.GetAnchor()};
    ReadJson(json, fields);
    joint.SetAnchor(fields.anchor);
    // Without a name the joint keeps its present connection; the same holds when FindObject
    // returns null.
    if (fields.connectedBody.empty()) {
        return;
    }
    if (Transform* other = model.FindObject(fields.connectedBody, "LinkJoint.connectedBody")) {
        joint.SetConnectedBody(Handle<RigidBody>(other->GetGameObject().GetComponent<RigidBody>()));
    }
}
}  // namespace

void engine::detail::RegisterPhysicsModelReaders()
{
    // RigidBody is registered first and stands for the whole set: once it has a reader, none of
    // the five is registered again.
    if (TypeRegistry::FindReader("RigidBody") != nullptr) {
        return;
    }
    TypeRegistry::RegisterComponent<RigidBody>("RigidBody", &ReadRigidBody);
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider", &ReadBoxCollider);
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider", &ReadSphereCollider);
    TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider", &ReadCapsuleCollider);
    TypeRegistry::RegisterComponent<LinkJoint>("LinkJoint", &ReadLinkJoint);
}
