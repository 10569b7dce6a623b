#pragma once
#include "services/config/ConfigEnums.h"

#include <string_view>
#include <vector>

class GameObject;
class SkinnedMeshRenderer;

// Dresses a dancer skeleton with items of the item table. Each item type has one slot under the
// dancer's root, an object named after the type ("Model", "Cloth", "Shoe", ...), holding the
// skinned meshes of the item worn in it. An item id of 0 stands for the player's stored choice of
// its type (the type's default item when nothing is stored); an id the table does not know is
// logged and the type's default item is worn instead. A model that loads nothing, or spring-bone
// chains on a dancer without a skeleton root, are logged and leave the dancer as she was.
class CharacterSuitFactory {
public:
    // Hair (0: the stored choice) and cloth from the stored choices, then the stored shoes.
    static void GenerateCharacter(GameObject& dancer, int modelId = 0);
    // Hair, cloth and shoes (a `Shoe` or `Shoe_Equip` id) with the given ids, 0 meaning stored.
    static void GenerateCharacter(GameObject& dancer, int modelId, int clothId, int shoeId);
    // The partner's cloth and hair from the stored choices.
    static void GenerateBoyCharacter(GameObject& dancer);
    // `Shoe_Equip` goes through the shoe rule with the given cloth (0: the stored cloth); every other
    // type is put into its slot.
    static void GenerateItem(GameObject& dancer, EItemType type, int itemId, int clothId);
    // Puts one item into the type's slot, replacing what was worn there.
    static void GenerateByItemType(GameObject& dancer, EItemType type, int itemId);
    // The shoe rule: a `Shoe` item is worn as it is; a `Shoe_Equip` item stands for its shoe and
    // its bandage, and the bandage is left off with a cloth that hides it.
    static void GenerateShoe(GameObject& dancer, EItemType type, int itemId, int clothId);
    // Removes what the type's slot holds, when the slot exists.
    static void ClearDress(GameObject& dancer, EItemType type);
    static void ClearAllDress(GameObject& dancer);
    // Gives each mesh its own copy of the material at the path in its first slot; nothing for an
    // empty path or a material that does not load.
    static void RefreshMat(const std::vector<SkinnedMeshRenderer*>& meshes, std::string_view materialPath);
    // Moves the item model's spring-bone chains onto the dancer's bones of their parents' names and
    // re-links their colliders to the dancer's colliders of the same names.
    static void BindSpringBones(GameObject& dancer, GameObject& itemModel);
    // Lets the first body mask under the dancer hide the skin that the named outfit covers.
    static void HandleBodyMask(GameObject& dancer, std::string_view name);
    // Puts the face mesh under the face's animation object, when the dancer has one.
    static void FaceAnim(GameObject& dancer);
    // Instantiates a model, moves its meshes onto the dancer's skeleton as children of the dancer
    // and gives them; empty when the model loads nothing.
    static std::vector<SkinnedMeshRenderer*> GenerateByItemPath(GameObject& dancer, std::string_view modelPath);

    // How long an item model's remains outlive the moving of its meshes.
    static constexpr float ModelRemainsSeconds = 0.1f;
};
