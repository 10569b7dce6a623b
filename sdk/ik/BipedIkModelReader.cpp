/*
 * Builds a BipedIk's bone references from the names in a model's JSON. The registered reader first
 * parses the names into plain strings, then looks each one up in the model, and hands the complete
 * set to the component in one call. Bones that stay empty are left for the solver to skip.
 */
#include "sdk/ik/BipedIkModelReader.h"

#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/ModelContext.h"
#include "sdk/ik/BipedIk.h"

struct BipedIkFields {
    std::string pelvis;
    std::string head;
    std::vector<std::string> spine;
    std::vector<std::string> leftLeg;
    std::vector<std::string> rightLeg;
    std::vector<std::string> leftArm;
    std::vector<std::string> rightArm;
};
// The member names serve as the JSON keys, so renaming one changes the model format.
JSON_FIELDS(BipedIkFields, pelvis, head, spine, leftLeg, rightLeg, leftArm, rightArm);

namespace {
Handle<Transform> Bone(const ModelContext& model, const std::string& name, std::string_view field)
{
    return name.empty() ? Handle<Transform>() : Handle<Transform>(model.FindObject(name, field));
}

IkLimbBones Limb(const ModelContext& model, const std::vector<std::string>& names, std::string_view field)
{
    // Two names for leftLeg warn "has 2" and leave the whole limb empty, even if both bones exist.
    if (names.size() != 3) {
        model.Warn("BipedIk." + std::string(field) + " needs three bones, has " + std::to_string(names.size()));
        return {};
    }
    return IkLimbBones{Bone(model, names[0], field), Bone(model, names[1], field), Bone(model, names[2], field)};
}

void ReadBipedIk(Component& component, const nlohmann::ordered_json& json, const ModelContext& model)
{
    BipedIkFields fields;
    ReadJson(json, fields);
    BipedIkReferences references;
    references.pelvis = Bone(model, fields.pelvis, "BipedIk.pelvis");
    references.head = Bone(model, fields.head, "BipedIk.head");
    for (const std::string& name : fields.spine) {
        // Empty handles are dropped, so the spine keeps its order but can be shorter than the list
        // in the JSON.
        if (Handle<Transform> bone = Bone(model, name, "BipedIk.spine")) {
            references.spine.push_back(bone);
        }
    }
    references.leftLeg = Limb(model, fields.leftLeg, "leftLeg");
    references.rightLeg = Limb(model, fields.rightLeg, "rightLeg");
    references.leftArm = Limb(model, fields.leftArm, "leftArm");
    references.rightArm = Limb(model, fields.rightArm, "rightArm");
    // The unchecked cast holds because this reader is registered for BipedIk alone.
    static_cast<BipedIk&>(component).SetReferences(std::move(references));
}
}  // namespace

void RegisterBipedIkModelReader()
{
    // A reader already registered under this name is kept.
    if (TypeRegistry::FindReader("BipedIk") == nullptr) {
        TypeRegistry::RegisterComponent<BipedIk>("BipedIk", &ReadBipedIk);
    }
}
