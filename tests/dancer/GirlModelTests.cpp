#include "TestWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "dancer/DescendantSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "sdk/ik/BipedIk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TestWorldOptions OnGameContent()
{
    TestWorldOptions options;
    options.content = GameContent();
    options.registerGame = true;
    return options;
}


int CountDeep(Transform& from)
{
    int count = 1;
    for (Transform* child : from.Children()) {
        count += CountDeep(*child);
    }
    return count;
}

}  // namespace

// The rig finds bones by these rules: the skeleton root is the first child, each upper arm has a
// clavicle of its own, the pelvis's first child is the spine, and the handles follow end bones.
TEST(GirlModel, SkeletonKeepsTheRulesTheRigReliesOn)
{
    TestWorld world(OnGameContent());
    GameObject* girl = ModelLoader::Load("girlModel/girl_model", nullptr);
    ASSERT_NE(girl, nullptr);
    Transform& skeleton = *girl->GetTransform().GetChild(0);
    EXPECT_EQ(skeleton.GetGameObject().GetName(), "Bip001");
    EXPECT_EQ(CountDeep(skeleton), 30);  // 27 bones, "Face" and the two ponytail bones

    Transform* pelvis = FindDescendant(skeleton, "Bip001 Pelvis");
    ASSERT_NE(pelvis, nullptr);
    EXPECT_EQ(pelvis->GetChild(0)->GetGameObject().GetName(), "Bip001 Spine");
    for (const char* side : {"L", "R"}) {
        Transform* upperArm = FindDescendant(skeleton, std::string("Bip001 ") + side + " UpperArm");
        ASSERT_NE(upperArm, nullptr) << side;
        EXPECT_EQ(upperArm->GetParent()->GetGameObject().GetName(), std::string("Bip001 ") + side + " Clavicle");
        EXPECT_EQ(upperArm->GetParent()->GetChildCount(), 1) << side;
        EXPECT_NE(FindDescendant(*FindDescendant(skeleton, std::string("Bip001 ") + side + " Foot"), std::string("Bip001 ") + side + " Toe01"), nullptr);
        EXPECT_NE(FindDescendant(*FindDescendant(skeleton, std::string("Bip001 ") + side + " Hand"), std::string("Bip001 ") + side + " Finger2"), nullptr);
    }
    EXPECT_NE(FindDescendant(*FindDescendant(skeleton, "Bip001 Head"), "Face"), nullptr);
    Transform* face = FindDescendant(girl->GetTransform(), "girl_face_001");
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->GetGameObject().GetComponent<SkinnedMeshRenderer>(), nullptr);
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}

TEST(GirlModel, CarriesTheBodySolverAndRagdoll)
{
    TestWorld world(OnGameContent());
    GameObject* girl = ModelLoader::Load("girlModel/girl_model", nullptr);
    ASSERT_NE(girl, nullptr);
    ASSERT_NE(girl->GetComponent<RigidBody>(), nullptr);
    auto* ik = girl->GetComponent<BipedIk>();
    ASSERT_NE(ik, nullptr);
    const BipedIkReferences& refs = ik->GetReferences();
    EXPECT_EQ(refs.pelvis->GetGameObject().GetName(), "Bip001 Pelvis");
    EXPECT_EQ(refs.head->GetGameObject().GetName(), "Bip001 Head");
    EXPECT_EQ(refs.spine.size(), 4u);
    for (EIkLimb limb : {EIkLimb::LeftFoot, EIkLimb::RightFoot, EIkLimb::LeftHand, EIkLimb::RightHand}) {
        const IkLimbBones& bones = ik->GetLimbBones(limb);
        EXPECT_TRUE(bones.upper && bones.lower && bones.end);
    }
    EXPECT_EQ(ik->GetFirstBone(EIkLimb::LeftHand)->GetGameObject().GetName(), "Bip001 L UpperArm");
    // Ragdoll parts lie under the first child; the pose figures carry none.
    EXPECT_EQ(girl->GetTransform().GetChild(0)->GetGameObject().GetComponentsInChildren<RigidBody>().size(), 11u);
    for (const char* figure : {"girlModel/girl_pose_origin", "girlModel/girl_pose_target"}) {
        GameObject* pose = ModelLoader::Load(figure, nullptr);
        ASSERT_NE(pose, nullptr) << figure;
        EXPECT_TRUE(pose->GetComponentsInChildren<RigidBody>().empty()) << figure;
        EXPECT_EQ(pose->GetTransform().Find("girl_body")->GetGameObject().GetLayer(), 9) << figure;
    }
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}
