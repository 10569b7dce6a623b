/*
 * Loads the girl model, the two pose figures and the animator controllers by resource path and
 * checks the structure that other code depends on: bone names and parentage, solver references,
 * ragdoll bodies and animation states. Each test sets up a TestWorld first and finishes by
 * requiring an empty log, so a logged complaint fails the test even when the loaded objects look
 * right. Bones are looked up by name with FindDescendant, except where the position among the
 * children is itself the rule.
 */
#include "TestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "dancer/DescendantSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/resources/Resources.h"
#include "sdk/ik/BipedIk.h"
#include "services/config/LevelConfigData.h"

#include <gtest/gtest.h>

#include <string>

namespace {


// Counts the node itself plus everything below it: a leaf gives 1, and a node with two leaf
// children gives 3.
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
    TestWorld world(GameWorldOptions());
    GameObject* girl = ModelLoader::Load("girlModel/girl_model", nullptr);
    ASSERT_NE(girl, nullptr);
    Transform& skeleton = *girl->GetTransform().GetChild(0);
    EXPECT_EQ(skeleton.GetGameObject().GetName(), "Bip001");
    // The skeleton root is part of the total, since the count starts at the node passed in: 27 + 1
    // + 2 = 30.
    EXPECT_EQ(CountDeep(skeleton), 30);  // 27 bones, "Face" and the two ponytail bones

    Transform* pelvis = FindDescendant(skeleton, "Bip001 Pelvis");
    ASSERT_NE(pelvis, nullptr);
    EXPECT_EQ(pelvis->GetChild(0)->GetGameObject().GetName(), "Bip001 Spine");
    for (const char* side : {"L", "R"}) {
        Transform* upperArm = FindDescendant(skeleton, std::string("Bip001 ") + side + " UpperArm");
        ASSERT_NE(upperArm, nullptr) << side;
        EXPECT_EQ(upperArm->GetParent()->GetGameObject().GetName(), std::string("Bip001 ") + side + " Clavicle");
        // An only child, so that the clavicle leads to nothing but its own arm.
        EXPECT_EQ(upperArm->GetParent()->GetChildCount(), 1) << side;
        // The toe is searched for under its foot, and the finger under its hand, so a bone of the
        // right name hung elsewhere in the skeleton would not pass.
        EXPECT_NE(FindDescendant(*FindDescendant(skeleton, std::string("Bip001 ") + side + " Foot"), std::string("Bip001 ") + side + " Toe01"), nullptr);
        EXPECT_NE(FindDescendant(*FindDescendant(skeleton, std::string("Bip001 ") + side + " Hand"), std::string("Bip001 ") + side + " Finger2"), nullptr);
    }
    EXPECT_NE(FindDescendant(*FindDescendant(skeleton, "Bip001 Head"), "Face"), nullptr);
    // This is the skinned mesh object, searched for from the model's root. It is separate from the
    // "Face" node under the head, which belongs to the skeleton.
    Transform* face = FindDescendant(girl->GetTransform(), "girl_face_001");
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->GetGameObject().GetComponent<SkinnedMeshRenderer>(), nullptr);
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}

// The playable model has a body on its root and 11 more for the ragdoll. The root's own body is
// not among the 11, because that search starts at the skeleton.
TEST(GirlModel, CarriesTheBodySolverAndRagdoll)
{
    TestWorld world(GameWorldOptions());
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
        // A limb needs all three of its bones, so one missing reference fails the whole limb.
        EXPECT_TRUE(bones.upper && bones.lower && bones.end);
    }
    // The chain of a hand starts at the upper arm, not the clavicle. The drag tests of
    // IKTargetRoot take this bone as the centre of the hand's reach.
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

// The first levels' poses, wins and the sad reaction load, each pose playing on a pose figure.
TEST(GirlModel, TheFirstLevelsPosesAndEndingsLoadAndPoseTheFigure)
{
    TestWorld world(GameWorldOptions());
    for (int level = 1; level <= 5; ++level) {
        const auto config = LevelConfigData::LoadLevelConfigData("Level_" + std::to_string(level));
        ASSERT_TRUE(config) << level;
        // A copy of the starting poses with the goal pose added, so that one loop holds both kinds
        // to the same rule.
        std::vector<std::string> controllers = config->m_originPoseController;
        controllers.push_back(config->m_poseController);
        for (const std::string& path : controllers) {
            const auto controller = Resources::Load<AnimatorController>(path);
            ASSERT_NE(controller, nullptr) << path;
            // FindState gives an index, so 0 is a valid find and a negative value means the state
            // is absent. Only the first layer is searched.
            EXPECT_GE(controller->GetLayers().front().FindState("Pose"), 0) << path;
        }
        // Win animations are held to a different state name, "End" instead of "Pose".
        const auto win = Resources::Load<AnimatorController>(config->m_winController);
        ASSERT_NE(win, nullptr) << config->m_winController;
        EXPECT_GE(win->GetLayers().front().FindState("End"), 0) << config->m_winController;
    }
    ASSERT_NE(Resources::Load<AnimatorController>("animators/girl_sad"), nullptr);

    GameObject* figure = ModelLoader::Load("girlModel/girl_pose_target", nullptr);
    ASSERT_NE(figure, nullptr);
    Animator& animator = *figure->GetComponent<Animator>();
    animator.SetController(Resources::Load<AnimatorController>("animators/poses/pose_001"));
    // A zero time step applies the pose without advancing the animation, so the bones can be read
    // at once without stepping the world.
    animator.Update(0.f);
    Transform& hand = *FindDescendant(figure->GetTransform(), "Bip001 L Hand");
    Transform& head = *FindDescendant(figure->GetTransform(), "Bip001 Head");
    // A left hand above the head shows that the controller really moved the bones and did not
    // merely load.
    EXPECT_GT(hand.GetPosition().y, head.GetPosition().y);  // arms en haut
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}
