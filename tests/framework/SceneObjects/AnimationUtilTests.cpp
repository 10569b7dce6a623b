/*
 * Poses a small hierarchy from a clip at a chosen time and checks the bone right after the call,
 * without a world step. One test goes through the legacy Animation component, the other through an
 * Animator state. Both use the same clip, and a flag selects whether the time is in seconds or a
 * fraction of the clip length.
 */
#include "framework/SceneObjects/AnimationUtil.h"

#include "MathAssertions.h"
#include "TestWorld.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace Nuvo::Core;

namespace {
// "Slide" moves the child "Bone" from x 0 to x 2 over 2 s.
std::shared_ptr<AnimationClip> Slide()
{
    // Each key is a time followed by x, y and z. The bone moves one unit per second, so its x
    // equals the sampled time in seconds.
    const auto json = nlohmann::ordered_json::parse(
        R"({"name": "Slide", "length": 2, "curves": [{"path": "Bone", "property": "localPosition", "keys": [[0, 0, 0, 0], [2, 2, 0, 0]]}]})");
    return AnimationClip::FromJson(json, "AnimationUtilTests");
}
}  // namespace

TEST(AnimationUtil, SamplesALegacyClipAtATimeOrAFraction)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Root");
    Transform& bone = GameObject::Create("Bone", &root.GetTransform()).GetTransform();
    Animation& animation = root.AddComponent<Animation>();
    animation.AddClip(Slide());

    // Without a name the lookup gives the state of "Slide", the only clip added. An unknown name
    // gives null.
    EXPECT_EQ(AnimationUtil::GetAnimState(animation), AnimationUtil::GetAnimState(animation, "Slide"));
    EXPECT_EQ(AnimationUtil::GetAnimState(animation, "Nothing"), nullptr);
    AnimationUtil::Sample(animation, 0.5f);
    EXPECT_NEAR(bone.GetLocalPosition().x, 0.5f, 1e-4f);
    // The flag makes 0.75 a fraction: 0.75 * 2 s = 1.5 s, so x is 1.5.
    AnimationExtensions::Sample(animation, 0.75f, "Slide", true);
    EXPECT_NEAR(bone.GetLocalPosition().x, 1.5f, 1e-4f);
    // Sampling does not leave the state enabled.
    EXPECT_FALSE(AnimationUtil::GetAnimState(animation)->IsEnabled());
    AnimationUtil::Sample(animation, 0.1f, "Nothing");  // no such clip: the pose stays
    EXPECT_NEAR(bone.GetLocalPosition().x, 1.5f, 1e-4f);
}

TEST(AnimationUtil, SamplesAnAnimatorStateAtOnce)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Root");
    Transform& bone = GameObject::Create("Bone", &root.GetTransform()).GetTransform();
    Animator& animator = root.AddComponent<Animator>();
    const auto json = nlohmann::ordered_json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "Move", "clip": "Slide"}]}]})");
    // The loader returns the same clip data for any name the controller asks for.
    animator.SetController(AnimatorController::FromJson(json, "AnimationUtilTests", [](std::string_view) { return Slide(); }));
    AnimationUtil::Sample(animator, 1.f, "Move");
    EXPECT_NEAR(bone.GetLocalPosition().x, 1.f, 1e-4f);
    // As a fraction, 0.25 * 2 s = 0.5 s.
    AnimationUtil::Sample(animator, 0.25f, "Move", true);
    EXPECT_NEAR(bone.GetLocalPosition().x, 0.5f, 1e-4f);
}
