/*
 * Checks how animator controllers, overrides, clips and avatars are read, both as resources and
 * from inline JSON. The first test follows one set of resources from loading to playing on the
 * fixture's animator, comparing an override with its base. The second feeds the reader one mistake
 * at a time and expects a single log message and a controller that is still usable, then input
 * from which nothing can be built, where the result is null.
 */
#include "engine/anim/AnimatorController.h"

#include "AnimTestSupport.h"
#include "engine/anim/AnimatorOverride.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace {

// Looks in the first layer only. The name must exist there, because the result of FindState is
// used as an index without a check.
const AnimatorState& StateNamed(const AnimatorController& controller, std::string_view name)
{
    const AnimatorLayer& layer = controller.GetLayers().front();
    return layer.states[static_cast<std::size_t>(layer.FindState(name))];
}

std::string ClipNameOf(const AnimatorController& controller, std::string_view state)
{
    // at(0) throws if the state has no motion at all, while a motion whose clip is null is
    // reported as "(none)".
    const auto& clip = StateNamed(controller, state).motions.at(0).clip;
    return clip ? clip->GetName() : "(none)";
}

}  // namespace

TEST_F(AnimatorTest, ControllersOverridesClipsAndAvatarsLoadAsResources)
{
    LogCapture log;
    const auto clip = Resources::Load<AnimationClip>("AnimTests/Idle");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "Idle");

    const auto base = Resources::Load<AnimatorController>("AnimTests/Base");
    ASSERT_TRUE(base);
    EXPECT_EQ(ClipNameOf(*base, "Idle"), "Idle");
    // Compares pointers, not contents: loading the controller must have used the same clip object
    // that was loaded above.
    EXPECT_EQ(StateNamed(*base, "Idle").motions[0].clip, clip) << "clips are shared through the resource cache";
    EXPECT_EQ(base->GetAnimationClips().size(), 2u) << "each clip once";

    const auto loaded = Resources::Load<AnimatorController>("AnimTests/Win_01");
    // The resource was asked for as a plain controller, so the cast shows that the object behind
    // it really is an override.
    const auto win = std::dynamic_pointer_cast<AnimatorOverride>(loaded);
    ASSERT_TRUE(win) << "an override file loads through the controller type too";
    EXPECT_EQ(win->GetName(), "Win_01");
    EXPECT_EQ(win->GetBaseController(), base);
    EXPECT_EQ(ClipNameOf(*win, "Idle"), "Kneel");
    EXPECT_EQ(ClipNameOf(*win, "Again"), "Kneel") << "every state using the clip gets the replacement";
    EXPECT_EQ(ClipNameOf(*win, "Wave"), "Wave") << "a replacement that cannot be loaded keeps the original";
    EXPECT_EQ(log.CountContaining("AnimatorOverride->LoadFromFile: Win_01.override.json: clips: Wave: no clip"), 1)
        << log.Dump();
    // The override must make its replacements in states of its own. Writing them into the shared
    // base would change every other user of that controller.
    EXPECT_EQ(ClipNameOf(*base, "Idle"), "Idle") << "the base controller is left as it was";
    EXPECT_EQ(Resources::Load<AnimatorOverride>("AnimTests/Win_01")->GetBaseController(), base);

    // The animator takes the override as a controller. Update(0) shows the pose without moving
    // time on, and x = 5 comes from Kneel, which stands in for Idle.
    m_animator.SetController(win);
    m_animator.Update(0.0f);
    EXPECT_FLOAT_EQ(BoneX(), 5.0f) << "an override plays like its base with its own clips";
    // Waving is not declared by the override file's user but inherited from the base, and setting
    // it leads to the base's transition into Wave.
    m_animator.SetBool("Waving", true);
    m_animator.Update(0.1f);
    EXPECT_TRUE(Info().IsName("Wave")) << "the base's transitions and parameters come along";

    const auto avatar = Resources::Load<Avatar>("AnimTests/Girl");
    ASSERT_TRUE(avatar);
    // A path listed in the avatar is translated and one that is not listed comes back unchanged,
    // so Bip001 stays as it is.
    EXPECT_EQ(avatar->MapPath("Bip001/Bip001 Pelvis"), "Bone");
    EXPECT_EQ(avatar->MapPath("Bip001"), "Bip001");

    EXPECT_FALSE(Resources::Load<AnimatorController>("AnimTests/Broken"));
    EXPECT_EQ(log.CountContaining("AnimatorController->LoadFromFile: Broken.controller.json: malformed JSON"), 1) << log.Dump();
}

TEST(AnimatorController, LeavesOutWhatItCannotUseAndSaysWhy)
{
    struct Case {
        std::string what, json, logged;
    };
    // Each row has one mistake and the message it must cause. For example, the mode "if" does not
    // fit a float parameter, so that transition is dropped while state A remains.
    const std::vector<Case> cases{
        {"a transition to an unknown state",
         R"({"layers": [{"states": [{"name": "A", "clip": "A", "transitions": [{"to": "Z", "exitTime": 1}]}]}]})",
         "test controller layer 0 state A transitions 0: no state \"Z\"; transition left out"},
        {"a condition whose mode does not fit its parameter",
         R"({"parameters": [{"name": "Speed", "type": "float"}],
             "layers": [{"states": [{"name": "A", "clip": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Speed", "mode": "if"}]}]}]}]})",
         "unusable condition; transition left out"},
        {"a condition on an unknown parameter",
         R"({"layers": [{"states": [{"name": "A", "clip": "A"}], "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "Nope"}]}]}]})",
         "test controller layer 0 anyStateTransitions 0: unusable condition"},
        {"a missing clip", R"({"layers": [{"states": [{"name": "A", "clip": "Gone"}]}]})",
         "test controller layer 0 state A: missing clip Gone"},
        {"an unknown default state", R"({"layers": [{"defaultState": "Q", "states": [{"name": "A", "clip": "A"}]}]})",
         "test controller layer 0: no default state \"Q\", using the first"},
        {"a blend tree over a missing parameter",
         R"({"layers": [{"states": [{"name": "A", "blendTree": {"parameter": "BlendIndex", "children": [{"clip": "A"}]}}]}]})",
         "test controller layer 0 state A blendTree: no float parameter \"BlendIndex\""},
        {"a parameter of an unknown type", R"({"parameters": [{"name": "P", "type": "vector"}], "layers": [{"states": [{"name": "A", "clip": "A"}]}]})",
         "test controller parameter 0: needs a name and a type"},
    };
    // Only A can be resolved, which makes the clip Gone in the table a missing one.
    const ClipTable clips{{"A", HoldX("A", 1.0f)}};
    for (const Case& c : cases) {
        // A new capture for each row keeps the messages of earlier rows out of the count.
        LogCapture log;
        const auto controller = ControllerFromJson(c.json, clips);
        ASSERT_TRUE(controller) << c.what;
        EXPECT_EQ(log.CountContaining(c.logged), 1) << c.what << "\n" << log.Dump();
        const AnimatorState& state = controller->GetLayers()[0].states[0];
        // Transitions with a mistake must be gone entirely. One kept without its unusable
        // condition could fire when it should not. Rows that define no transitions meet this check
        // anyway.
        EXPECT_TRUE(state.transitions.empty() && controller->GetLayers()[0].anyStateTransitions.empty()) << c.what;
    }

    LogCapture log;
    // A controller needs at least one layer with a state, so an empty layer list and a layer
    // without states both give null.
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::ordered_json::parse(R"({"layers": []})"), "empty"));
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::ordered_json::parse(R"({"layers": [{"states": []}]})"), "stateless"));
    EXPECT_EQ(log.CountContaining("stateless: no usable layer"), 1) << log.Dump();
    // The lookup returns null for any path, so the override has no base to build on and is
    // refused.
    EXPECT_FALSE(AnimatorOverride::FromJson(nlohmann::ordered_json::parse(R"({"controller": "AnimTests/Nothing"})"),
                                            "orphan", [](std::string_view) { return nullptr; }));
    EXPECT_EQ(log.CountContaining("orphan: no base controller \"AnimTests/Nothing\""), 1) << log.Dump();
}
