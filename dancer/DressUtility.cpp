#include "dancer/DressUtility.h"

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <map>
#include <string>

namespace {
using BoneMap = std::map<std::string, Transform*, std::less<>>;

// The first transform of each name below `from`, depth first, `from` first; the outfit's own
// objects and objects on their way out are no part of the skeleton.
void CollectBones(Transform& from, const Transform& outfit, BoneMap& bones)
{
    // Returning here drops the whole subtree. The outfit may already hang below the skeleton, and
    // its bones would otherwise match themselves.
    if (&from == &outfit || from.GetGameObject().IsPendingDestroy()) {
        return;
    }
    // try_emplace leaves an existing entry alone, so the first of several equal names wins.
    bones.try_emplace(from.GetGameObject().GetName(), &from);
    for (Transform* child : from.Children()) {
        CollectBones(*child, outfit, bones);
    }
}

Transform* Namesake(const BoneMap& bones, const Transform* old)
{
    if (old == nullptr) {
        return nullptr;
    }
    const auto found = bones.find(old->GetGameObject().GetName());
    return found != bones.end() ? found->second : nullptr;
}

void Rebind(SkinnedMeshRenderer& mesh, const BoneMap& bones)
{
    const Handle<Transform> root(Namesake(bones, mesh.GetRootBone().Get()));
    std::vector<Handle<Transform>> rebound;
    std::string missing;
    for (const Handle<Transform>& old : mesh.GetBones()) {
        if (Transform* bone = Namesake(bones, old.Get())) {
            rebound.emplace_back(bone);
            continue;
        }
        rebound.push_back(root);
        missing += (missing.empty() ? "" : ", ") + (old ? old->GetGameObject().GetName() : std::string("(none)"));
    }
    if (!missing.empty()) {
        Log::Warning("DressUtility->CombineSuitsToSkeleton: " + mesh.GetGameObject().GetName() + " has bones the skeleton lacks (" +
                     missing + "); they follow the root bone");
    }
    mesh.SetBones(std::move(rebound));
    mesh.SetRootBone(root);
}

// Whether the mesh is switched on within its outfit: the outfit's own flags count, not whether the
// figure wearing it is shown, so a hidden dancer is dressed like a visible one.
bool IsActiveInOutfit(const SkinnedMeshRenderer& mesh, const Transform& outfit)
{
    for (const Transform* t = &mesh.GetTransform(); t != nullptr; t = t->GetParent()) {
        if (!t->GetGameObject().IsActiveSelf()) {
            return false;
        }
        if (t == &outfit) {
            return true;
        }
    }
    return true;
}
}  // namespace

std::vector<SkinnedMeshRenderer*> DressUtility::CombineSuitsToSkeleton(GameObject& skeleton, GameObject& outfit, Transform& parent)
{
    BoneMap bones;
    CollectBones(skeleton.GetTransform(), outfit.GetTransform(), bones);
    std::vector<SkinnedMeshRenderer*> meshes = outfit.GetComponentsInChildren<SkinnedMeshRenderer>(true);
    std::erase_if(meshes, [&outfit](const SkinnedMeshRenderer* mesh) { return !IsActiveInOutfit(*mesh, outfit.GetTransform()); });
    if (meshes.empty()) {
        Log::Warning("DressUtility->CombineSuitsToSkeleton: " + outfit.GetName() + " has no skinned mesh to bind; " +
                     skeleton.GetName() + " wears nothing of it");
    }
    for (SkinnedMeshRenderer* mesh : meshes) {
        Rebind(*mesh, bones);
        mesh->GetTransform().SetParent(&parent, false);
        mesh->GetGameObject().SetLayer(parent.GetGameObject().GetLayer());
    }
    return meshes;
}
