/*
 * Dresses a dancer by turning item ids into rows, loading each row's model and merging its skinned
 * meshes onto her skeleton. The worn parts are tracked by nothing but slots in her hierarchy,
 * found by the item type's name, so dressing a type again first empties its slot. Most routes end
 * in GenerateByItemType; equipped shoes pass through GenerateShoe first, which splits one row into
 * a shoe and a bandage. The row, the model and the skeleton are checked before a slot is touched,
 * so a failed load keeps the previous wear.
 */
#include "dancer/CharacterSuitFactory.h"

#include "dancer/BodyMaskTool.h"
#include "dancer/DescendantSearch.h"
#include "dancer/DressUtility.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "sdk/springbone/SpringBone.h"
#include "sdk/springbone/SpringBoneCollider.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <map>
#include <string>

namespace {
// Both ends are included when ClearAllDress walks the numeric values between them, so the
// declaration order of EItemType decides which slots get cleared.
constexpr int FirstDressType = static_cast<int>(EItemType::Environment);
constexpr int LastDressType = static_cast<int>(EItemType::Boy_Hair);

// The row an id names, 0 meaning the stored choice of the type. An unknown id falls back to the
// type's default row; none when there is nothing to wear.
const Items_Data* ResolveItem(const char* operation, EItemType type, int id)
{
    // With id 0 and nothing stored the answer is null without a log, and the caller leaves the
    // slot as it is. A stored id without a row takes the same default fallback as a passed one.
    if (id == 0) {
        id = PlayerDataMgr::Instance()->GetSelectedItemId(type);
        if (id == 0) {
            return nullptr;
        }
    }
    if (const Items_Data* item = ItemManager::Instance()->GetItemDataById(id)) {
        return item;
    }
    const Items_Data* fallback = ItemManager::Instance()->GetDefaultItemData(type);
    Log::Warning(std::string("CharacterSuitFactory->") + operation + ": no item with id " + std::to_string(id) +
                 (fallback != nullptr ? "; wearing the default " + ToString(type) + " " + std::to_string(fallback->id)
                                      : "; " + ToString(type) + " has no default, nothing changes"));
    return fallback;
}

// A fresh copy of the model at the path at the scene root; null, logged, when it loads nothing.
GameObject* InstantiateModel(const char* operation, std::string_view modelPath)
{
    const std::shared_ptr<const Prefab> prefab = modelPath.empty() ? nullptr : PrefabRegistry::Find(modelPath);
    GameObject* model = prefab != nullptr ? Object::Instantiate(*prefab) : nullptr;
    if (model == nullptr) {
        Log::Warning(std::string("CharacterSuitFactory->") + operation + ": the model \"" + std::string(modelPath) +
                     "\" loads nothing; the dancer is left as she was");
    }
    return model;
}

// The skeleton root: the first direct child whose name contains "Bip".
Transform* SkeletonRoot(GameObject& dancer)
{
    // Only direct children are tested, case-sensitively: "Bip001" matches, while the same bone one
    // level deeper does not. If several match, the first in child order is taken.
    for (Transform* child : dancer.GetTransform().Children()) {
        if (child->GetGameObject().GetName().find("Bip") != std::string::npos) {
            return child;
        }
    }
    return nullptr;
}

// Spring chains need the dancer's skeleton root for their colliders.
bool CanWear(GameObject& dancer, GameObject& model, const char* operation)
{
    // A model without spring bones passes even when the dancer has no skeleton root. Inactive
    // objects are searched too, as BindSpringBones does later.
    if (model.GetComponentsInChildren<SpringBone>(true).empty() || SkeletonRoot(dancer) != nullptr) {
        return true;
    }
    Log::Warning(std::string("CharacterSuitFactory->") + operation + ": " + dancer.GetName() + " has no \"Bip\" skeleton root for the spring bones of " +
                 model.GetName() + "; the dancer is left as she was");
    return false;
}

// Finds the type's slot at any depth below the dancer, or creates it as her direct child. The name
// is the only key, so another descendant with the same name would be taken for the slot.
Transform& SlotOf(GameObject& dancer, EItemType type)
{
    const std::string name = ToString(type);
    if (Transform* slot = FindDescendant(dancer.GetTransform(), name)) {
        return *slot;
    }
    GameObject& slot = GameObject::Create(name, &dancer.GetTransform());
    GameObjectUtility::ResetTransform(&slot);
    slot.SetLayer(dancer.GetLayer());
    return slot.GetTransform();
}

// Empties the slot but keeps the slot object, so the next SlotOf call finds it again.
void DestroyChildren(Transform& slot)
{
    for (Transform* child : slot.Children()) {
        Object::Destroy(child->GetGameObject());
    }
}

int IdOrStored(int id, EItemType type) { return id != 0 ? id : PlayerDataMgr::Instance()->GetSelectedItemId(type); }
}  // namespace

void CharacterSuitFactory::GenerateCharacter(GameObject& dancer, int modelId) { GenerateCharacter(dancer, modelId, 0, 0); }

// The cloth id also goes to GenerateShoe, so that hide_shoe is read from the cloth requested here
// and not from the stored choice. With clothId 0 both steps use the stored cloth.
void CharacterSuitFactory::GenerateCharacter(GameObject& dancer, int modelId, int clothId, int shoeId)
{
    GenerateByItemType(dancer, EItemType::Model, modelId);
    GenerateByItemType(dancer, EItemType::Cloth, clothId);
    GenerateShoe(dancer, EItemType::Shoe_Equip, shoeId, clothId);
}

void CharacterSuitFactory::GenerateBoyCharacter(GameObject& dancer)
{
    GenerateByItemType(dancer, EItemType::Boy_Cloth, 0);
    GenerateByItemType(dancer, EItemType::Boy_Hair, 0);
}

void CharacterSuitFactory::GenerateItem(GameObject& dancer, EItemType type, int itemId, int clothId)
{
    if (type == EItemType::Shoe_Equip) {
        GenerateShoe(dancer, type, itemId, clothId);
    } else {
        GenerateByItemType(dancer, type, itemId);
    }
}

// Replaces what is worn in one slot. Every early return comes before DestroyChildren, and a model
// that fails CanWear is destroyed because it already stands in the scene.
void CharacterSuitFactory::GenerateByItemType(GameObject& dancer, EItemType type, int itemId)
{
    const Items_Data* item = ResolveItem("GenerateByItemType", type, itemId);
    if (item == nullptr) {
        return;
    }
    GameObject* model = InstantiateModel("GenerateByItemType", item->model_path);
    if (model == nullptr) {
        return;
    }
    if (!CanWear(dancer, *model, "GenerateByItemType")) {
        Object::Destroy(*model);
        return;
    }
    Transform& slot = SlotOf(dancer, type);
    // The slot must be emptied before the new model is parented to it, or the new model would be
    // destroyed with the old contents.
    DestroyChildren(slot);
    model->GetTransform().SetParent(&slot, false);
    // Spring chains have to leave the model before its timed destruction below, or they would go
    // with it.
    BindSpringBones(dancer, *model);
    const std::vector<SkinnedMeshRenderer*> meshes = DressUtility::CombineSuitsToSkeleton(dancer, *model, slot);
    Object::Destroy(*model, ModelRemainsSeconds);
    HandleBodyMask(dancer, item->model_path);
    RefreshMat(meshes, item->material_path);
}

// Picks the row from itemId, then the stored choice, then the default Shoe id. That row may be a
// plain shoe, worn directly, or a set naming a shoe and a bandage.
void CharacterSuitFactory::GenerateShoe(GameObject& dancer, EItemType type, int itemId, int clothId)
{
    int stored = PlayerDataMgr::Instance()->GetSelectedItemId(type);
    if (stored == 0) {
        stored = ItemManager::Instance()->GetDefaultItemId(EItemType::Shoe);
    }
    const Items_Data* item = ResolveItem("GenerateShoe", type, itemId != 0 ? itemId : stored);
    if (item == nullptr) {
        return;
    }
    if (item->item_type == EItemType::Shoe) {
        GenerateByItemType(dancer, EItemType::Shoe, item->id);
        return;
    }
    GenerateByItemType(dancer, EItemType::Shoe, item->shoe_id);
    const int cloth = IdOrStored(clothId, EItemType::Cloth);
    // Unlike ResolveItem, an unknown cloth id gets no default row here; it counts as a cloth that
    // does not hide the bandage.
    const Items_Data* clothItem = cloth != 0 ? ItemManager::Instance()->GetItemDataById(cloth) : nullptr;
    if (cloth != 0 && clothItem == nullptr) {
        Log::Warning("CharacterSuitFactory->GenerateShoe: no cloth with id " + std::to_string(cloth) + "; the bandage is worn");
    }
    // For a set with shoe_id 5 and bandage_id 9, shoe 5 is worn either way; hide_shoe only decides
    // whether the bandage slot is emptied or gets 9.
    if (clothItem != nullptr && clothItem->hide_shoe) {
        ClearDress(dancer, EItemType::Shoe_Bandage);
    } else {
        GenerateByItemType(dancer, EItemType::Shoe_Bandage, item->bandage_id);
    }
}

void CharacterSuitFactory::ClearDress(GameObject& dancer, EItemType type)
{
    if (Transform* slot = FindDescendant(dancer.GetTransform(), ToString(type))) {
        DestroyChildren(*slot);
    }
}

void CharacterSuitFactory::ClearAllDress(GameObject& dancer)
{
    for (int type = FirstDressType; type <= LastDressType; ++type) {
        ClearDress(dancer, static_cast<EItemType>(type));
    }
}

void CharacterSuitFactory::RefreshMat(const std::vector<SkinnedMeshRenderer*>& meshes, std::string_view materialPath)
{
    if (materialPath.empty()) {
        return;
    }
    for (SkinnedMeshRenderer* mesh : meshes) {
        const std::shared_ptr<Material> material = Resources::Load<Material>(materialPath);
        if (material == nullptr) {
            continue;  // the loader has said so; the mesh keeps its look
        }
        // Each mesh gets its own material instance, and only the first entry changes: a mesh with
        // three materials keeps its second and third. The edited list takes effect through
        // SetSharedMaterials.
        std::vector<std::shared_ptr<Material>> slots = mesh->GetSharedMaterials();
        if (slots.empty()) {
            slots.push_back(material->Instantiate());
        } else {
            slots.front() = material->Instantiate();
        }
        mesh->SetSharedMaterials(std::move(slots));
    }
}

// Moves each spring chain from the item's bones to the dancer's bone of the same name and relinks
// its colliders by name. The model must still be intact, since the parent's name is read from it.
void CharacterSuitFactory::BindSpringBones(GameObject& dancer, GameObject& itemModel)
{
    const std::vector<SpringBone*> springs = itemModel.GetComponentsInChildren<SpringBone>(true);
    if (springs.empty()) {
        return;
    }
    Transform* skeleton = SkeletonRoot(dancer);
    if (skeleton == nullptr) {
        Log::Warning("CharacterSuitFactory->BindSpringBones: " + dancer.GetName() + " has no \"Bip\" skeleton root; " +
                     itemModel.GetName() + "'s spring bones stay where they are");
        return;
    }
    std::map<std::string, Handle<SpringBoneCollider>, std::less<>> colliders;
    for (SpringBoneCollider* collider : skeleton->GetGameObject().GetComponentsInChildren<SpringBoneCollider>(true)) {
        // When two colliders share an object name, the later one found replaces the earlier.
        colliders[collider->GetGameObject().GetName()] = Handle<SpringBoneCollider>(collider);
    }
    for (SpringBone* spring : springs) {
        Transform& chain = spring->GetTransform();
        const std::string parentName = chain.GetParent() != nullptr ? chain.GetParent()->GetGameObject().GetName() : "";
        Transform* target = FindDescendant(dancer.GetTransform(), parentName);
        // The model already hangs below the dancer, so the search can return the item's own bone.
        // A chain attached there would still be destroyed with the model.
        if (target == nullptr || target->IsChildOf(itemModel.GetTransform())) {
            Log::Warning("CharacterSuitFactory->BindSpringBones: " + dancer.GetName() + " has no \"" + parentName + "\" for the spring bone " +
                         chain.GetGameObject().GetName() + "; it stays with " + itemModel.GetName());
            continue;
        }
        // The local pose is read before reparenting and written back after, so the chain sits
        // relative to the dancer's bone as it sat relative to the item's.
        const Vector3 position = chain.GetLocalPosition();
        const Quaternion rotation = chain.GetLocalRotation();
        const Vector3 scale = chain.GetLocalScale();
        chain.SetParent(target);
        chain.SetLocalPosition(position);
        chain.SetLocalRotation(rotation);
        chain.SetLocalScale(scale);
        std::vector<Handle<SpringBoneCollider>> relinked;
        for (const Handle<SpringBoneCollider>& old : spring->GetColliders()) {
            if (!old) {
                continue;
            }
            // A collider without a namesake on the dancer's skeleton is dropped, so the chain may
            // end up with fewer colliders, or none.
            const auto found = colliders.find(old->GetGameObject().GetName());
            if (found != colliders.end()) {
                relinked.push_back(found->second);
            }
        }
        spring->SetColliders(std::move(relinked));
    }
}

// GenerateByItemType passes the item's model path as the name. A dancer without a BodyMaskTool,
// active or inactive, is left unchanged.
void CharacterSuitFactory::HandleBodyMask(GameObject& dancer, std::string_view name)
{
    if (BodyMaskTool* tool = dancer.GetComponentInChildren<BodyMaskTool>(true)) {
        tool->HandleBodyMask(name);
    }
}

// Moves the face mesh under "Face" only when that object carries an Animation; otherwise the mesh
// stays where it is.
void CharacterSuitFactory::FaceAnim(GameObject& dancer)
{
    Transform* face = FindDescendant(dancer.GetTransform(), "Face");
    if (face == nullptr || face->GetGameObject().GetComponent<Animation>() == nullptr) {
        return;
    }
    if (Transform* faceMesh = FindDescendant(dancer.GetTransform(), "girl_face_001")) {
        faceMesh->SetParent(face, false);
        GameObjectUtility::ResetTransform(&faceMesh->GetGameObject());
    }
}

// Adds a model by path with the dancer herself in place of a slot. Nothing worn is cleared, and
// spring bones, body mask and material are not handled. The result is empty when the model fails
// to load.
std::vector<SkinnedMeshRenderer*> CharacterSuitFactory::GenerateByItemPath(GameObject& dancer, std::string_view modelPath)
{
    GameObject* model = InstantiateModel("GenerateByItemPath", modelPath);
    if (model == nullptr) {
        return {};
    }
    model->GetTransform().SetParent(&dancer.GetTransform(), false);
    std::vector<SkinnedMeshRenderer*> meshes = DressUtility::CombineSuitsToSkeleton(dancer, *model, dancer.GetTransform());
    Object::Destroy(*model, ModelRemainsSeconds);
    return meshes;
}
