#include "dancer/DressUtility.h"

#include "TestWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
GameObject& Make(const std::string& name, GameObject* parent)
{
    return GameObject::Create(name, parent != nullptr ? &parent->GetTransform() : nullptr);
}

// An outfit mesh bound to the outfit's own bones of these names, in this order.
SkinnedMeshRenderer& OutfitMesh(GameObject& outfit, const std::string& name, const std::vector<std::string>& boneNames, const std::string& root)
{
    GameObject& holder = Make(name, &outfit);
    auto& mesh = holder.AddComponent<SkinnedMeshRenderer>();
    std::vector<Handle<Transform>> bones;
    for (const std::string& boneName : boneNames) {
        bones.emplace_back(Make(boneName, &outfit).GetTransform());
    }
    mesh.SetBones(std::move(bones));
    mesh.SetRootBone(Handle<Transform>(Make(root, &outfit).GetTransform()));
    return mesh;
}
}  // namespace

// Bones are found by name over the whole skeleton, the skeleton itself first and inactive bones
// included; of two namesakes the first in depth-first order wins; the outfit's own objects are
// never candidates, even while it sits inside the skeleton.
TEST(DressUtility, RebindsMeshesToTheSkeletonsFirstNamesakes)
{
    TestWorld world;
    GameObject& dancer = Make("Root", nullptr);
    dancer.SetLayer(9);
    GameObject& hips = Make("Hips", &dancer);
    GameObject& firstHand = Make("Hand", &Make("Arm", &hips));
    Make("Hand", &hips);  // later in depth-first order
    GameObject& hidden = Make("Hidden", &hips);
    hidden.SetActive(false);
    GameObject& outfit = Make("Outfit", &dancer);
    SkinnedMeshRenderer& mesh = OutfitMesh(outfit, "Sleeve", {"Hand", "Hidden", "Root", "Hips"}, "Root");
    SkinnedMeshRenderer& off = OutfitMesh(outfit, "Off", {"Hips"}, "Root");
    off.GetGameObject().SetActive(false);

    const std::vector<SkinnedMeshRenderer*> meshes = DressUtility::CombineSuitsToSkeleton(dancer, outfit, hips.GetTransform());
    ASSERT_EQ(meshes, std::vector<SkinnedMeshRenderer*>{&mesh});
    const std::vector<Transform*> expected{&firstHand.GetTransform(), &hidden.GetTransform(), &dancer.GetTransform(), &hips.GetTransform()};
    ASSERT_EQ(mesh.GetBones().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mesh.GetBones()[i].Get(), expected[i]) << i;
    }
    EXPECT_EQ(mesh.GetRootBone().Get(), &dancer.GetTransform());
    EXPECT_EQ(mesh.GetTransform().GetParent(), &hips.GetTransform());
    EXPECT_EQ(mesh.GetGameObject().GetLayer(), hips.GetLayer());
    EXPECT_EQ(off.GetTransform().GetParent(), &outfit.GetTransform());  // inactive meshes stay
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}

// A figure hidden while she is dressed wears the outfit as a shown one does: only the outfit's own
// switches decide which meshes count. An outfit with nothing to bind says so.
TEST(DressUtility, DressesAHiddenFigureAndSaysWhenNothingBinds)
{
    TestWorld world;
    GameObject& dancer = Make("Root", nullptr);
    GameObject& hips = Make("Hips", &dancer);
    dancer.SetActive(false);
    GameObject& outfit = Make("Outfit", &dancer);
    SkinnedMeshRenderer& mesh = OutfitMesh(outfit, "Sleeve", {"Hips"}, "Root");
    SkinnedMeshRenderer& off = OutfitMesh(outfit, "Off", {"Hips"}, "Root");
    off.GetGameObject().SetActive(false);

    EXPECT_EQ(DressUtility::CombineSuitsToSkeleton(dancer, outfit, hips.GetTransform()), std::vector<SkinnedMeshRenderer*>{&mesh});
    ASSERT_EQ(mesh.GetBones().size(), 1u);
    EXPECT_EQ(mesh.GetBones()[0].Get(), &hips.GetTransform());
    EXPECT_EQ(mesh.GetTransform().GetParent(), &hips.GetTransform());
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();

    GameObject& empty = Make("EmptyOutfit", &dancer);
    OutfitMesh(empty, "AlsoOff", {"Hips"}, "Root").GetGameObject().SetActive(false);
    EXPECT_TRUE(DressUtility::CombineSuitsToSkeleton(dancer, empty, hips.GetTransform()).empty());
    EXPECT_TRUE(world.Log().Contains("DressUtility->CombineSuitsToSkeleton: EmptyOutfit has no skinned mesh to bind; Root wears nothing of it"))
        << world.Log().Dump();
}

// Vertex weights name bones by index: a bone the skeleton lacks keeps its index, taken by the new
// root bone, and the mesh's missing bones are named in one line. Without a root namesake they are
// left empty, which the renderer draws at the mesh itself.
TEST(DressUtility, AMissingBoneKeepsItsIndex)
{
    TestWorld world;
    GameObject& dancer = Make("Root", nullptr);
    GameObject& skeleton = Make("Bip", &dancer);
    GameObject& spine = Make("Spine", &skeleton);
    GameObject& outfit = Make("Outfit", nullptr);
    SkinnedMeshRenderer& cape = OutfitMesh(outfit, "Cape", {"Spine", "CapeTop", "CapeEnd", "Spine"}, "Bip");
    SkinnedMeshRenderer& veil = OutfitMesh(outfit, "Veil", {"Veil", "Spine"}, "NoRoot");

    DressUtility::CombineSuitsToSkeleton(dancer, outfit, dancer.GetTransform());
    const std::vector<Transform*> capeBones{&spine.GetTransform(), &skeleton.GetTransform(), &skeleton.GetTransform(), &spine.GetTransform()};
    ASSERT_EQ(cape.GetBones().size(), capeBones.size());
    for (std::size_t i = 0; i < capeBones.size(); ++i) {
        EXPECT_EQ(cape.GetBones()[i].Get(), capeBones[i]) << i;
    }
    ASSERT_EQ(veil.GetBones().size(), 2u);
    EXPECT_FALSE(veil.GetBones()[0]);
    EXPECT_FALSE(veil.GetRootBone());
    EXPECT_EQ(veil.GetBones()[1].Get(), &spine.GetTransform());
    EXPECT_EQ(world.Log().CountContaining("DressUtility->CombineSuitsToSkeleton"), 2) << world.Log().Dump();
    EXPECT_TRUE(world.Log().Contains("Cape has bones the skeleton lacks (CapeTop, CapeEnd); they follow the root bone")) << world.Log().Dump();
}
