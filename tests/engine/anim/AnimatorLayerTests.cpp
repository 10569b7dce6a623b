/*
 * Tests how the Animator combines several sources into one pose: layers with weights, masks and
 * additive blending, blend trees, cross-fades and avatar path mapping. Most clips hold a constant
 * x, so an expected value is a weighted sum that can be worked out by hand. Update(0) evaluates
 * the pose again without moving time on, which lets a test change a weight or parameter and see
 * its effect alone.
 */
#include "engine/anim/Animator.h"

#include "AnimTestSupport.h"
#include "engine/anim/Avatar.h"
#include "engine/math/Quat.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

namespace {

// Writes one rotation key as [time, x, y, z, w], the order a localRotation curve uses. A yaw of 0
// gives the identity, 0, 0, 0, 1. to_string keeps six decimals, so rotations are compared with a
// tolerance.
std::string RotationKey(float time, float yawDegrees)
{
    const Quaternion q = Quat::Euler(0.0f, yawDegrees, 0.0f);
    return "[" + std::to_string(time) + ", " + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " +
           std::to_string(q.z) + ", " + std::to_string(q.w) + "]";
}

}  // namespace

TEST_F(AnimatorTest, LayersBlendOverLowerOnesByWeightMaskAndMode)
{
    // The base pose puts Bone at 2 with a yaw of 30 and Arm at 0; the layers above are measured
    // against these values.
    const auto base = ClipFromJson(R"({"length": 1, "wrap": "Loop", "curves": [
        {"path": "Bone", "property": "localPosition", "keys": [[0, 2, 0, 0]]},
        {"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 0]]},
        {"path": "Bone", "property": "localRotation", "keys": [)" + RotationKey(0.0f, 30.0f) + "]}]}",
                                   "Base");
    // Drives Bone as well as Arm, so the layer's mask has something to hold back.
    const auto both = ClipFromJson(R"({"length": 1, "wrap": "Loop", "curves": [
        {"path": "Bone", "property": "localPosition", "keys": [[0, 10, 0, 0]]},
        {"path": "Arm", "property": "localPosition", "keys": [[0, 10, 0, 0]]}]})",
                                   "Both");
    // Starts at zero and moves, because an additive layer contributes the change since the clip's
    // start.
    const auto lift = ClipFromJson(R"({"length": 1, "wrap": "Loop", "curves": [
        {"path": "Bone", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 3, 0, 0]]},
        {"path": "Bone", "property": "localRotation", "keys": [)" + RotationKey(0.0f, 0.0f) + ", " + RotationKey(1.0f, 20.0f) +
                                       "]}]}",
                                   "Lift");
    Use(R"({"layers": [
        {"name": "Base", "states": [{"name": "Pose", "clip": "Base"}]},
        {"name": "Arms", "weight": 0.5, "mask": ["Arm"], "states": [{"name": "Wave", "clip": "Both"}]},
        {"name": "Breath", "blending": "additive", "states": [{"name": "Breathe", "clip": "Lift"}]}]})",
        {{"Base", base}, {"Both", both}, {"Lift", lift}});
    ASSERT_EQ(m_animator.GetLayerCount(), 3);
    EXPECT_FLOAT_EQ(m_animator.GetLayerWeight(1), 0.5f) << "layer weights start from the controller";

    m_animator.Update(0.0f);
    EXPECT_FLOAT_EQ(BoneX(), 2.0f) << "the mask keeps the arm layer off the bone; an additive clip adds nothing at its start";
    // 0 from the base and 10 from the arm layer at weight 0.5 give 5.
    EXPECT_FLOAT_EQ(ArmX(), 5.0f) << "half of the arm layer over the base";

    // Halfway through Lift the bone has moved by 1.5 and turned by 10 degrees, so the sums are 2 +
    // 1.5 = 3.5 and 30 + 10 = 40.
    m_animator.Update(0.5f);
    EXPECT_NEAR(BoneX(), 3.5f, 1e-4f) << "the additive layer adds how far its clip moved";
    EXPECT_TRUE(SameRotation(m_bone.GetTransform().GetLocalRotation(), Quat::Euler(0.0f, 40.0f, 0.0f), 1e-3f));

    m_animator.SetLayerWeight(1, 1.0f);
    m_animator.SetLayerWeight(2, 0.0f);
    m_animator.Update(0.0f);
    EXPECT_FLOAT_EQ(ArmX(), 10.0f);
    EXPECT_FLOAT_EQ(BoneX(), 2.0f) << "a layer of weight 0 adds nothing";
    // Back at exactly 30: additive changes are applied to a fresh base pose each time and do not
    // pile up on the object.
    EXPECT_TRUE(SameRotation(m_bone.GetTransform().GetLocalRotation(), Quat::Euler(0.0f, 30.0f, 0.0f), 1e-3f));

    m_animator.SetLayerWeight(0, 0.0f);
    m_animator.Update(0.0f);
    EXPECT_FLOAT_EQ(BoneX(), 2.0f) << "the first layer always counts fully";
}

TEST_F(AnimatorTest, ABlendTreeMixesItsClipsByTheParameter)
{
    // The children are listed with the higher threshold first, so the test also covers sorting.
    // Their different lengths, 1 and 3, matter for the state length below.
    Use(R"({"parameters": [{"name": "BlendIndex", "type": "float"}],
            "layers": [{"name": "Base", "states": [{"name": "JumpLow", "blendTree": {"parameter": "BlendIndex",
                "children": [{"clip": "High", "threshold": 1}, {"clip": "Low", "threshold": 0}]}}]}]})",
        {{"Low", HoldX("Low", 0.0f, 1.0f)}, {"High", HoldX("High", 10.0f, 3.0f)}});

    struct Case {
        float blend, x;
    };
    // A blend of 0.3 gives 0.7 * 0 + 0.3 * 10 = 3. Values outside the thresholds 0..1 show the
    // nearest clip alone, so 2 gives 10 and -1 gives 0.
    for (const Case& c : {Case{0.3f, 3.0f}, Case{1.0f, 10.0f}, Case{2.0f, 10.0f}, Case{-1.0f, 0.0f}}) {
        m_animator.SetFloat("BlendIndex", c.blend);
        m_animator.Update(0.0f);
        EXPECT_NEAR(BoneX(), c.x, 1e-4f) << "BlendIndex " << c.blend;
    }

    // There is no Update after this, so the state info and clip weights must follow the
    // parameter's current value. The length is 0.7 + 0.9 = 1.6.
    m_animator.SetFloat("BlendIndex", 0.3f);
    EXPECT_NEAR(Info().length, 0.7f * 1.0f + 0.3f * 3.0f, 1e-5f) << "the state lasts its clips' lengths by weight";
    const auto clips = m_animator.GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip->GetName(), "Low") << "children are kept in threshold order";
    EXPECT_NEAR(clips[0].weight, 0.7f, 1e-5f);
    EXPECT_NEAR(clips[1].weight, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, APropertyNoLongerDrivenGoesBackToItsRestingValue)
{
    // Set before the controller is assigned, so that 1 becomes the arm's resting value.
    m_arm.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    const auto both = ClipFromJson(R"({"length": 1, "curves": [
        {"path": "Bone", "property": "localPosition", "keys": [[0, 5, 0, 0]]},
        {"path": "Arm", "property": "localPosition", "keys": [[0, 5, 0, 0]]}]})",
                                   "Both");
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Both"}, {"name": "B", "clip": "Bone"}]}]})",
        {{"Both", both}, {"Bone", HoldX("Bone", 7.0f)}});
    m_animator.Update(0.0f);
    ASSERT_FLOAT_EQ(ArmX(), 5.0f);

    // Halfway through the fade the arm is 0.5 * 5 + 0.5 * 1 = 3 and the bone 0.5 * 5 + 0.5 * 7 =
    // 6. At the end the arm is fully at rest, at 1.
    m_animator.CrossFadeInFixedTime("B", 1.0f);
    m_animator.Update(0.5f);
    EXPECT_NEAR(ArmX(), 3.0f, 1e-4f) << "B does not drive the arm, so its half of the weight is the arm's rest";
    EXPECT_NEAR(BoneX(), 6.0f, 1e-4f);
    m_animator.Update(0.5f);
    EXPECT_NEAR(ArmX(), 1.0f, 1e-4f);

    m_animator.SetController(ControllerFromJson(R"({"layers": [{"name": "Base", "states": [{"name": "B", "clip": "Bone"}]}]})",
                                                {{"Bone", HoldX("Bone", 7.0f)}}));
    // The earlier controller drove the arm, but the new one has no curve for it. A resting value
    // kept from before would pull the arm back to 1.
    m_arm.GetTransform().SetLocalPosition({42.0f, 0.0f, 0.0f});
    m_animator.Update(0.1f);
    EXPECT_FLOAT_EQ(ArmX(), 42.0f) << "a controller leaves alone what none of its clips drive";
}

TEST_F(AnimatorTest, AnAvatarBindsClipPathsToTheModelsOwnBones)
{
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Bone"}]}]})", {{"Bone", HoldX("Bone", 7.0f)}});
    // The avatar arrives after the controller, so the clip paths must be bound again. Its entry
    // sends the clip path Bone to the child Arm, and the real Bone stays untouched.
    m_animator.SetAvatar(Avatar::FromJson(nlohmann::ordered_json::parse(R"({"bones": {"Bone": "Arm"}})"), "test"));
    m_animator.Update(0.0f);
    EXPECT_FLOAT_EQ(ArmX(), 7.0f);
    EXPECT_FLOAT_EQ(BoneX(), 0.0f);
}
