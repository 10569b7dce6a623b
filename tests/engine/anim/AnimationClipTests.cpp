/*
 * Checks AnimationClip by itself, without a player: how a wrap mode turns a playback time into a
 * time inside the clip, how the JSON reader fills in defaults and drops curves it cannot use, and
 * how SampleAnimation writes a pose to a hierarchy of objects. The sample time is passed in
 * directly, so these tests do not step the world.
 */
#include "engine/anim/AnimationClip.h"

#include "AnimTestSupport.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/MathAssertions.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AnimationClip, WrapModesMapPlaybackTimeIntoTheClip)
{
    struct Case {
        EWrapMode wrap;
        float time, expected;
    };
    // The clip itself is set to Loop, but WrapTime takes the mode as an argument, so one clip
    // serves every case.
    const auto clip = HoldX("two seconds", 0.0f, 2.0f);
    // With a length of 2, Once and Clamp limit the time to 0..2. Loop turns -0.5 into 2 - 0.5 =
    // 1.5, and 4.0 lands on the start, not the end. PingPong at 2.5 has come back 0.5 from the
    // end, giving 1.5; at 4.5 it is 0.5 into its second round trip of 4 seconds.
    const std::vector<Case> cases{
        {EWrapMode::Once, 2.5f, 2.0f},     {EWrapMode::Once, -1.0f, 0.0f},   {EWrapMode::Clamp, 7.0f, 2.0f},
        {EWrapMode::Loop, 2.5f, 0.5f},     {EWrapMode::Loop, -0.5f, 1.5f},   {EWrapMode::Loop, 4.0f, 0.0f},
        {EWrapMode::PingPong, 2.5f, 1.5f}, {EWrapMode::PingPong, 4.5f, 0.5f}, {EWrapMode::PingPong, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(clip->WrapTime(c.time, c.wrap), c.expected, 1e-5f)
            << "wrap " << static_cast<int>(c.wrap) << " at " << c.time;
    }
}

TEST(AnimationClip, ReadsItsFileWithDefaultsAndLeavesOutBadCurves)
{
    LogCapture log;
    // The wrap and the property localSkew are unknown on purpose. There is no length either, so it
    // must come from the latest key of the kept curves: 1.5 from the first one, although the last
    // curve listed ends at 0.5.
    const auto clip = AnimationClip::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Bow", "wrap": "Sometimes",
        "curves": [
            {"path": "Bone", "property": "localPosition", "keys": [[0, 0, 0, 0], [1.5, 1, 0, 0]]},
            {"path": "Bone", "property": "localSkew", "keys": [[0, 0]]},
            {"path": "Bone", "property": "active", "keys": [[0.5, 1]]}
        ]})"),
                                              "AnimationClip->LoadFromFile: Bow.anim.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "Bow");
    EXPECT_FLOAT_EQ(clip->GetLength(), 1.5f) << "length defaults to the last key's time";
    EXPECT_FLOAT_EQ(clip->GetFrameRate(), 60.0f);
    EXPECT_EQ(clip->GetWrapMode(), EWrapMode::Once) << "an unknown wrap falls back to Once";
    EXPECT_EQ(clip->GetCurves().size(), 2u) << "the bad curve is left out, the rest kept";
    // Curves are numbered from 0 by their place in the file, so curve 1 is the localSkew entry.
    EXPECT_EQ(log.CountContaining("AnimationClip->LoadFromFile: Bow.anim.json curve 1: unknown property"), 1) << log.Dump();
    EXPECT_EQ(log.CountContaining("unknown wrap"), 1) << log.Dump();

    EXPECT_FALSE(AnimationClip::FromJson(nlohmann::ordered_json::parse("[]"), "test")) << "a clip file is an object";
}

TEST(AnimationClip, SampleAnimationPosesEveryKindOfTarget)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Root");
    GameObject& bone = GameObject::Create("Bone", &root.GetTransform());
    GameObject& tip = GameObject::Create("Tip", &bone.GetTransform());
    GameObject& face = GameObject::Create("Face", &root.GetTransform());
    SkinnedMeshRenderer& shapes = AddBlendShapeMesh(face, {"Sad", "Happy"});
    GameObject& label = GameObject::CreateUI("Label", &root.GetTransform());
    auto& graphic = label.AddComponent<Image>();

    // Besides one usable curve for each kind of property, the clip has curves whose target does
    // not exist: the shape Shy, an anchored position and a graphic alpha on the plain Bone, and
    // the path Missing/Bone. These must be passed over without disturbing the others.
    const auto clip = ClipFromJson(R"({"length": 2, "curves": [
        {"path": "", "property": "localPosition", "keys": [[0, 0, 0, 0], [2, 0, 4, 0]]},
        {"path": "Bone", "property": "localRotation", "keys": [[0, 0, 0, 0, 1], [2, 0, 0.70710678, 0, 0.70710678]]},
        {"path": "Bone/Tip", "property": "localEuler", "keys": [[0, 0, 0, 0], [2, 0, 0, 60]]},
        {"path": "Bone/Tip", "property": "localScale", "keys": [[0, 1, 1, 1], [2, 3, 3, 3]]},
        {"path": "Bone/Tip", "property": "active", "keys": [[0, 1], [1, 0]]},
        {"path": "Face", "property": "blendShape.Happy", "keys": [[0, 0], [2, 100]]},
        {"path": "Face", "property": "blendShape.Shy", "keys": [[0, 100]]},
        {"path": "Label", "property": "graphic.alpha", "keys": [[0, 1], [2, 0]]},
        {"path": "Label", "property": "anchoredPosition", "keys": [[0, 0, 0], [2, 20, 40]]},
        {"path": "Bone", "property": "anchoredPosition", "keys": [[0, 9, 9]]},
        {"path": "Bone", "property": "graphic.alpha", "keys": [[0, 0]]},
        {"path": "Missing/Bone", "property": "localScale", "keys": [[0, 5, 5, 5]]}
    ]})");

    // Time 1 is halfway through the two-second curves, so y goes from 0 to 4 by way of 2, the
    // Euler angle reaches 30 of 60 and the shape weight 50 of 100.
    clip->SampleAnimation(root, 1.0f);

    EXPECT_TRUE(VectorsNear(root.GetTransform().GetLocalPosition(), {0.0f, 2.0f, 0.0f})) << "path \"\" is the root";
    // The second key, (0, 0.7071, 0, 0.7071), is a turn of 90 degrees about y, so halfway is 45.
    EXPECT_TRUE(SameRotation(bone.GetTransform().GetLocalRotation(), Quat::Euler(0.0f, 45.0f, 0.0f), 1e-3f));
    EXPECT_TRUE(SameRotation(tip.GetTransform().GetLocalRotation(), Quat::Euler(0.0f, 0.0f, 30.0f), 1e-3f));
    EXPECT_TRUE(VectorsNear(tip.GetTransform().GetLocalScale(), {2.0f, 2.0f, 2.0f}));
    // The active curve has its second key exactly at the sampled time, and a key's value already
    // counts at its own time.
    EXPECT_FALSE(tip.IsActiveSelf());
    // The mesh was given Sad and then Happy, so Happy has index 1.
    EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(1), 50.0f);
    EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(0), 0.0f) << "a shape the mesh lacks is skipped";
    EXPECT_NEAR(graphic.GetColor().a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(graphic.GetColor().r, 1.0f) << "alpha leaves the colour alone";
    EXPECT_NEAR(label.GetRectTransform()->GetAnchoredPosition().y, 20.0f, 1e-4f);
    EXPECT_TRUE(VectorsNear(bone.GetTransform().GetLocalPosition(), {0.0f, 0.0f, 0.0f}))
        << "interface curves on a plain object are skipped";

    // Looping would map 5 to 1 and give y = 2 again, so y = 4 shows that a clip without a wrap
    // entry stops at its end.
    clip->SampleAnimation(root, 5.0f);  // a Once clip shows its end past it
    EXPECT_TRUE(VectorsNear(root.GetTransform().GetLocalPosition(), {0.0f, 4.0f, 0.0f}));
}
