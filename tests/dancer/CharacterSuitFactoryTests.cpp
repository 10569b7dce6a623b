#include "dancer/CharacterSuitFactory.h"

#include "dancer/BodyMaskTool.h"
#include "dancer/DescendantSearch.h"
#include "engine/anim/Animation.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/OutfitWorld.h"
#include "sdk/springbone/SpringBone.h"
#include "sdk/springbone/SpringBoneCollider.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

Transform& Bone(GameObject& dancer, const char* name)
{
    Transform* bone = FindDescendant(dancer.GetTransform(), name);
    EXPECT_NE(bone, nullptr) << name;
    return bone != nullptr ? *bone : dancer.GetTransform();
}

SkinnedMeshRenderer& WornMesh(GameObject& dancer, EItemType type)
{
    Transform* slot = FindDescendant(dancer.GetTransform(), ToString(type));
    SkinnedMeshRenderer* mesh = slot != nullptr ? slot->GetGameObject().GetComponentInChildren<SkinnedMeshRenderer>(true) : nullptr;
    EXPECT_NE(mesh, nullptr) << ToString(type);
    return mesh != nullptr ? *mesh : dancer.AddComponent<SkinnedMeshRenderer>();
}
}  // namespace

// With stored choices every slot gets the chosen item, bound to the dancer's own bones; a cloth that
// hides the shoe bandage leaves it off.
TEST(CharacterSuitFactory, DressesTheStoredChoices)
{
    OutfitWorld world;
    for (int id : {302, 202, 702}) {
        ASSERT_TRUE(PlayerDataMgr::Instance()->SetSelectedItem(id)) << id;
    }
    GameObject& dancer = world.Dancer();
    CharacterSuitFactory::GenerateCharacter(dancer);
    EXPECT_EQ(world.Worn(dancer, EItemType::Model), Names{"hair_chain"});
    EXPECT_EQ(world.Worn(dancer, EItemType::Cloth), Names{"cloth_long"});
    EXPECT_EQ(world.Worn(dancer, EItemType::Shoe), Names{"shoe_b"});
    EXPECT_EQ(world.Worn(dancer, EItemType::Shoe_Bandage), Names{});
    Transform& skeleton = Bone(dancer, "Bip01");
    for (EItemType type : {EItemType::Model, EItemType::Cloth, EItemType::Shoe}) {
        const SkinnedMeshRenderer& mesh = WornMesh(dancer, type);
        for (const Handle<Transform>& bone : mesh.GetBones()) {
            ASSERT_TRUE(bone) << ToString(type);
            EXPECT_TRUE(bone->IsChildOf(skeleton)) << ToString(type) << ": " << bone->GetGameObject().GetName();
        }
        EXPECT_EQ(mesh.GetRootBone().Get(), &skeleton) << ToString(type);
    }
}

// Given ids win over the stored ones; 0 stands for the stored choice, else the type's default.
TEST(CharacterSuitFactory, DressesNamedItemsAndDefaults)
{
    OutfitWorld world;
    ASSERT_TRUE(PlayerDataMgr::Instance()->SetSelectedItem(203));
    GameObject& dancer = world.Dancer();
    CharacterSuitFactory::GenerateCharacter(dancer, 0, 0, 402);
    EXPECT_EQ(world.Worn(dancer, EItemType::Model), Names{"hair_a"});
    EXPECT_EQ(world.Worn(dancer, EItemType::Cloth), Names{"cloth_tinted"});
    EXPECT_EQ(world.Worn(dancer, EItemType::Shoe), Names{"shoe_b"});

    GameObject& partner = world.Dancer();
    CharacterSuitFactory::GenerateBoyCharacter(partner);
    EXPECT_EQ(world.Worn(partner, EItemType::Boy_Cloth), Names{"boy_cloth"});
    EXPECT_EQ(world.Worn(partner, EItemType::Boy_Hair), Names{"boy_hair"});
    EXPECT_EQ(world.Worn(partner, EItemType::Model), Names{});
}

// A second item replaces the first in the same slot object.
TEST(CharacterSuitFactory, ASecondItemReplacesTheFirstInItsSlot)
{
    OutfitWorld world;
    GameObject& dancer = world.Dancer();
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, 203);
    const Handle<Transform> slot(FindDescendant(dancer.GetTransform(), "Cloth"));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->GetParent(), &dancer.GetTransform());
    EXPECT_EQ(world.Worn(dancer, EItemType::Cloth), Names{"cloth_tinted"});
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, 201);
    EXPECT_EQ(world.Worn(dancer, EItemType::Cloth), Names{"cloth_plain"});
    EXPECT_EQ(FindDescendant(dancer.GetTransform(), "Cloth"), slot.Get());
    // Nothing of the item models is left behind.
    EXPECT_EQ(FindDescendant(dancer.GetTransform(), "cloth_tinted(Clone)"), nullptr);
    EXPECT_EQ(FindDescendant(dancer.GetTransform(), "cloth_plain(Clone)"), nullptr);

    CharacterSuitFactory::ClearDress(dancer, EItemType::Cloth);
    EXPECT_EQ(world.Worn(dancer, EItemType::Cloth), Names{});
    CharacterSuitFactory::GenerateCharacter(dancer);
    CharacterSuitFactory::ClearAllDress(dancer);
    for (EItemType type : {EItemType::Model, EItemType::Cloth, EItemType::Shoe, EItemType::Shoe_Bandage}) {
        EXPECT_EQ(world.Worn(dancer, type), Names{}) << ToString(type);
    }
}

// An id the table does not know, stored or given, is logged and the type's default is worn; a type
// with no choice and no default is left alone.
TEST(CharacterSuitFactory, UnknownIdsFallBackToTheTypesDefault)
{
    OutfitWorld world;
    GameObject& dancer = world.Dancer();
    Prefs::SetInt("Cloth", 998);  // a choice whose item left the table
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Model, 999);
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, 0);
    EXPECT_EQ(world.Worn(dancer, EItemType::Model), Names{"hair_a"});
    EXPECT_EQ(world.Worn(dancer, EItemType::Cloth), Names{"cloth_plain"});
    EXPECT_TRUE(world.Log().Contains("CharacterSuitFactory->GenerateByItemType: no item with id 999; wearing the default Model 301"))
        << world.Log().Dump();
    EXPECT_TRUE(world.Log().Contains("no item with id 998; wearing the default Cloth 201")) << world.Log().Dump();

    world.Log().Clear();
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Boy_Shoe, 0);
    EXPECT_EQ(FindDescendant(dancer.GetTransform(), "Boy_Shoe"), nullptr);
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}

// The shoe rule: a shoe set stands for its shoe and bandage (0: the stored ones), a cloth with
// hide_shoe takes the bandage off, and a plain shoe leaves the bandage as it was.
TEST(CharacterSuitFactory, ShoeRule)
{
    struct Case {
        const char* what;
        EItemType type;
        int id;
        int cloth;
        Names shoe;
        Names bandage;
    };
    const std::vector<Case> cases{
        {"shoe set with a plain cloth", EItemType::Shoe_Equip, 701, 201, {"shoe_a"}, {"ribbon_a"}},
        {"shoe set with a cloth that hides the bandage", EItemType::Shoe_Equip, 702, 202, {"shoe_b"}, {}},
        {"stored shoe set and cloth (the defaults)", EItemType::Shoe_Equip, 0, 0, {"shoe_a"}, {"ribbon_a"}},
        {"shoe set without its own shoe or bandage", EItemType::Shoe_Equip, 703, 201, {"shoe_a"}, {"ribbon_a"}},
        {"a plain shoe", EItemType::Shoe, 402, 202, {"shoe_b"}, {"ribbon_b"}},
    };
    for (const Case& c : cases) {
        OutfitWorld world;
        GameObject& dancer = world.Dancer();
        CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Shoe_Bandage, 502);  // worn before
        CharacterSuitFactory::GenerateItem(dancer, c.type, c.id, c.cloth);
        EXPECT_EQ(world.Worn(dancer, EItemType::Shoe), c.shoe) << c.what;
        EXPECT_EQ(world.Worn(dancer, EItemType::Shoe_Bandage), c.bandage) << c.what;
    }
}

// Authored-data errors leave the dancer as she was, with a log line: a model that loads nothing,
// and spring chains on a dancer without a "Bip" skeleton root.
TEST(CharacterSuitFactory, BadItemDataLeavesTheDancerUnchanged)
{
    OutfitWorld world;
    GameObject& dancer = world.Dancer();
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Model, 301);
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Model, 303);
    EXPECT_EQ(world.Worn(dancer, EItemType::Model), Names{"hair_a"});
    EXPECT_TRUE(world.Log().Contains("the model \"items/missing\" loads nothing; the dancer is left as she was")) << world.Log().Dump();

    GameObject& statue = world.Dancer("dancer/no_skeleton_root");
    CharacterSuitFactory::GenerateByItemType(statue, EItemType::Model, 301);
    CharacterSuitFactory::GenerateByItemType(statue, EItemType::Model, 302);
    EXPECT_EQ(world.Worn(statue, EItemType::Model), Names{"hair_a"});
    EXPECT_TRUE(world.Log().Contains("statue has no \"Bip\" skeleton root for the spring bones of hair_chain(Clone)")) << world.Log().Dump();
    EXPECT_EQ(FindDescendant(statue.GetTransform(), "Tail"), nullptr);
    EXPECT_TRUE(GameObject::Find("hair_chain(Clone)") == nullptr);
}

// An item's spring chain moves onto the dancer's bone of its parent's name with its local placement,
// its colliders become the dancer's of the same names (unknown ones dropped), and the item's mesh
// follows the grafted chain; the chain then swings on the dancer.
TEST(CharacterSuitFactory, GraftsSpringChainsOntoTheDancer)
{
    OutfitWorld world;
    GameObject& dancer = world.Dancer();
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Model, 302);
    EXPECT_EQ(world.Worn(dancer, EItemType::Model), Names{"hair_chain"});
    Transform& head = Bone(dancer, "Head");
    Transform* tail = FindDescendant(head, "Tail");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->GetParent(), &head);
    EXPECT_EQ(tail->GetLocalPosition(), Vector3(0.f, 0.1f, -0.1f));
    auto* spring = tail->GetGameObject().GetComponent<SpringBone>();
    ASSERT_NE(spring, nullptr);
    ASSERT_EQ(spring->GetColliders().size(), 1u);
    EXPECT_EQ(spring->GetColliders()[0].Get(), head.GetGameObject().GetComponent<SpringBoneCollider>());

    const SkinnedMeshRenderer& mesh = WornMesh(dancer, EItemType::Model);
    ASSERT_EQ(mesh.GetBones().size(), 3u);
    EXPECT_EQ(mesh.GetBones()[0].Get(), &head);
    EXPECT_EQ(mesh.GetBones()[1].Get(), tail);
    EXPECT_EQ(mesh.GetBones()[2].Get(), tail->GetChild(0));

    // Authored sticking straight back at the tail's height, the chain sags on the dancer.
    world.Step(30);
    EXPECT_LT(tail->GetChild(0)->GetChild(0)->GetPosition().y, tail->GetPosition().y - 0.01f);
}

// A mesh bone the dancer lacks keeps its place in the bone list, so the other bones keep their
// vertices; it follows the root bone, with one log line.
TEST(CharacterSuitFactory, AMissingBoneKeepsItsSlotInTheBoneList)
{
    OutfitWorld world;
    GameObject& dancer = world.Dancer();
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, 204);
    EXPECT_EQ(world.Worn(dancer, EItemType::Cloth), Names{"cloth_extra"});
    const SkinnedMeshRenderer& mesh = WornMesh(dancer, EItemType::Cloth);
    ASSERT_EQ(mesh.GetBones().size(), 3u);
    EXPECT_EQ(mesh.GetBones()[0].Get(), &Bone(dancer, "Spine"));
    EXPECT_EQ(mesh.GetBones()[1].Get(), &Bone(dancer, "Bip01"));
    EXPECT_EQ(mesh.GetBones()[2].Get(), &Bone(dancer, "Pelvis"));
    EXPECT_EQ(world.Log().CountContaining("lacks"), 1) << world.Log().Dump();
    EXPECT_TRUE(world.Log().Contains("cloth_extra has bones the skeleton lacks (Cape)")) << world.Log().Dump();
}

// Wearing an outfit recomputes the body mask from the outfit's model path.
TEST(CharacterSuitFactory, WearingAnOutfitUpdatesTheBodyMask)
{
    OutfitWorld world;
    GameObject& dancer = world.Dancer();
    auto& tool = FindDescendant(dancer.GetTransform(), "body")->GetGameObject().AddComponent<BodyMaskTool>();
    tool.m_FaceUpdatedTexture = std::make_shared<Texture2D>(2, 2);
    auto top = std::make_shared<Texture2D>(2, 2);
    top->SetName("top_01");
    tool.Bodymask.push_back(mask{top, false});
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, 201);
    EXPECT_TRUE(tool.Bodymask[0].turn);
    ASSERT_NE(tool.mask01, nullptr);
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, 202);  // "cloth_long" comes first: no top
    EXPECT_FALSE(tool.Bodymask[0].turn);
}

// A dancer dressed while hidden, as the first level's intro dancer is, wears the same items, on her
// own bones, with the body mask of her outfit, as a shown one.
TEST(CharacterSuitFactory, DressesAHiddenDancerAsAShownOne)
{
    OutfitWorld world;
    GameObject& shown = world.Dancer();
    GameObject& hidden = world.Dancer();
    hidden.SetActive(false);
    auto& tool = FindDescendant(hidden.GetTransform(), "body")->GetGameObject().AddComponent<BodyMaskTool>();
    tool.m_FaceUpdatedTexture = std::make_shared<Texture2D>(2, 2);
    auto top = std::make_shared<Texture2D>(2, 2);
    top->SetName("top_01");
    tool.Bodymask.push_back(mask{top, false});

    CharacterSuitFactory::GenerateCharacter(shown);
    CharacterSuitFactory::GenerateCharacter(hidden);
    for (EItemType type : {EItemType::Model, EItemType::Cloth, EItemType::Shoe, EItemType::Shoe_Bandage}) {
        EXPECT_FALSE(world.Worn(hidden, type).empty()) << ToString(type);
        EXPECT_EQ(world.Worn(hidden, type), world.Worn(shown, type)) << ToString(type);
    }
    for (const Handle<Transform>& bone : WornMesh(hidden, EItemType::Cloth).GetBones()) {
        ASSERT_TRUE(bone);
        EXPECT_TRUE(bone->IsChildOf(hidden.GetTransform())) << bone->GetGameObject().GetName();
    }
    EXPECT_TRUE(tool.Bodymask[0].turn);
    EXPECT_NE(tool.mask01, nullptr);
    EXPECT_FALSE(world.Log().Contains("has no skinned mesh to bind")) << world.Log().Dump();
}

// The item's material goes, as a copy, into the first material slot of each of its meshes only.
TEST(CharacterSuitFactory, RefreshMatCopiesTheMaterialIntoTheFirstSlot)
{
    OutfitWorld world;
    GameObject& holder = GameObject::Create("holder");
    auto& mesh = holder.AddComponent<SkinnedMeshRenderer>();
    const auto first = std::make_shared<Material>("Lit", "first");
    const auto second = std::make_shared<Material>("Lit", "second");
    mesh.SetSharedMaterials({first, second});

    CharacterSuitFactory::RefreshMat({&mesh}, "");
    CharacterSuitFactory::RefreshMat({&mesh}, "mats/none");
    EXPECT_EQ(mesh.GetSharedMaterials()[0], first);

    CharacterSuitFactory::RefreshMat({&mesh}, "mats/red");
    ASSERT_EQ(mesh.GetSharedMaterials().size(), 2u);
    const std::shared_ptr<Material> copy = mesh.GetSharedMaterials()[0];
    EXPECT_EQ(copy->GetName(), "red(Clone)");
    EXPECT_EQ(copy->GetColor(), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_NE(copy, Resources::Load<Material>("mats/red"));
    EXPECT_EQ(mesh.GetSharedMaterials()[1], second);

    GameObject& dancer = world.Dancer();
    CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, 203);
    EXPECT_EQ(WornMesh(dancer, EItemType::Cloth).GetSharedMaterial()->GetName(), "red(Clone)");
}

// A model put on by path lands directly under the dancer, bound to her bones; a path that loads
// nothing gives nothing.
TEST(CharacterSuitFactory, GenerateByItemPathPutsTheMeshesUnderTheDancer)
{
    OutfitWorld world;
    GameObject& dancer = world.Dancer();
    const std::vector<SkinnedMeshRenderer*> meshes = CharacterSuitFactory::GenerateByItemPath(dancer, "items/hair_a");
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->GetTransform().GetParent(), &dancer.GetTransform());
    EXPECT_EQ(meshes[0]->GetBones()[0].Get(), &Bone(dancer, "Head"));
    EXPECT_TRUE(CharacterSuitFactory::GenerateByItemPath(dancer, "items/missing").empty());
    world.StepSeconds(0.2f);
    EXPECT_EQ(FindDescendant(dancer.GetTransform(), "hair_a(Clone)"), nullptr);
    EXPECT_NE(FindDescendant(dancer.GetTransform(), "hair_a"), nullptr);
}

// The face mesh goes under the face's animation object, reset there; without an animation nothing moves.
TEST(CharacterSuitFactory, FaceAnimMovesTheFaceMeshUnderTheAnimatedFace)
{
    OutfitWorld world;
    for (bool animated : {false, true}) {
        GameObject& dancer = world.Dancer();
        GameObject& face = GameObject::Create("Face", &Bone(dancer, "Head"));
        if (animated) {
            face.AddComponent<Animation>();
        }
        GameObject& faceMesh = GameObject::Create("girl_face_001", &dancer.GetTransform());
        faceMesh.GetTransform().SetLocalPosition(Vector3(0.3f, 0.f, 0.f));
        CharacterSuitFactory::FaceAnim(dancer);
        EXPECT_EQ(faceMesh.GetTransform().GetParent(), animated ? &face.GetTransform() : &dancer.GetTransform()) << animated;
        EXPECT_EQ(faceMesh.GetTransform().GetLocalPosition(), animated ? Vector3(0.f) : Vector3(0.3f, 0.f, 0.f)) << animated;
    }
}
