/*
 * Builds a dancer from JSON clips and a three-state controller, then steps frame by frame to find
 * when AnimatorIdle switches layer 0 from the idle to its variation. The controller's default
 * state decides the case: the variation is expected shortly after one loop of Idle, and not at all
 * when Walk plays instead.
 */
#include "TestWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "services/behaviours/AnimatorIdle.h"
#include "services/helpers/Util.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The single key at time 0 spans no time, so the length has to be given in the JSON.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, const char* wrap)
{
    const std::string json = R"({"length": )" + std::to_string(length) + R"(, "wrap": ")" + wrap +
                             R"(", "curves": [{"path": "Bone", "property": "localPosition", "keys": [[0, 0, 0, 0]]}]})";
    auto clip = AnimationClip::FromJson(nlohmann::ordered_json::parse(json), name);
    clip->SetName(name);
    return clip;
}

std::shared_ptr<AnimatorController> Controller(const char* defaultState)
{
    // The clip lookup below captures this local map by reference, so it is valid only until the
    // function returns. An unknown clip path makes at() throw.
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips{
        {"Idle", Clip("Idle", 1.f, "Loop")}, {"Pose", Clip("Pose", 0.5f, "Once")}, {"Walk", Clip("Walk", 1.f, "Loop")}};
    const std::string json = std::string(R"({"layers": [{"name": "Base", "defaultState": ")") + defaultState +
                             R"(", "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Pose", "clip": "Pose"},
                                 {"name": "Walk", "clip": "Walk"}]}]})";
    return AnimatorController::FromJson(nlohmann::ordered_json::parse(json), "idle test",
                                        [&clips](std::string_view path) { return clips.at(std::string(path)); });
}

class AnimatorIdleFixture : public ::testing::Test {
protected:
    TestWorld world;
    GameObject& dancer = GameObject::Create("Dancer");
    Animator* animator = nullptr;

    void Build(const char* defaultState)
    {
        // The clips animate the path "Bone", so a child of that name has to exist under the
        // dancer.
        GameObject::Create("Bone", &dancer.GetTransform());
        dancer.SetActive(false);
        animator = &dancer.AddComponent<Animator>();
        animator->SetController(Controller(defaultState));
        auto& idle = dancer.AddComponent<AnimatorIdle>();
        idle.m_idleAnim = "Idle";
        idle.m_idlePoseAnim = "Pose";
        dancer.SetActive(true);
    }
    // The first frame in which layer 0 plays the variation, or -1.
    std::int64_t FirstVariationFrame(int frames)
    {
        // Checks after each step and stops at the first hit, returning the engine's frame count
        // and not the loop index.
        for (int i = 0; i < frames; ++i) {
            world.Step();
            if (animator->GetCurrentAnimatorStateInfo(0).IsName("Pose")) {
                return Time::FrameCount();
            }
        }
        return -1;
    }
};

}  // namespace

TEST_F(AnimatorIdleFixture, PlaysTheVariationOnceTheIdleHasLoopedOnce)
{
    Build("Idle");
    const std::int64_t frame = FirstVariationFrame(200);
    // Idle lasts 1 s, which is 60 frames at 60 a second, so frame 61 is the earliest possible. The
    // upper bound leaves nine more frames for the switch to show.
    EXPECT_GE(frame, 61) << "not before one whole loop of the idle";
    EXPECT_LE(frame, 70) << "soon after the loop wrapped";
    EXPECT_FLOAT_EQ(Util::animClipLength(animator, "Pose"), 0.5f);
    EXPECT_FLOAT_EQ(Util::animClipLength(animator, "Missing"), 0.f);
}

TEST_F(AnimatorIdleFixture, NeverPlaysTheVariationWithoutTheIdleState)
{
    // Walk loops with the same length as Idle, so a component that counted loops without checking
    // the state would play the variation within these 300 frames.
    Build("Walk");
    EXPECT_EQ(FirstVariationFrame(300), -1);
}
