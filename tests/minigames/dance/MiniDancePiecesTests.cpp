/*
 * Checks the dance's smaller parts: the hand trails, the burst and pulse of a tap, and the
 * animation behaviour that asks for circles. Parts that can work alone are built in a bare test
 * world and called directly. The others run inside a launched dance level, which must be ready
 * before its objects are fetched and, where circles are tapped, started first. Helpers turn what
 * is showing into small values that a test can compare before and after a call.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/dance/MiniDanceDownButton.h"
#include "minigames/dance/MiniDanceDownButtonEffect.h"
#include "minigames/dance/MiniDanceUI.h"
#include "minigames/dance/MiniGame_Dance.h"
#include "minigames/dance/MiniGame_Dance_AnimTransition.h"
#include "minigames/dance/MiniGame_Dance_HandTrail.h"
#include "services/helpers/LoadTool.h"
#include "support/game/DanceWorld.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelEndAnswers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int PlainLevel = 22;
// Scales for one tap of each judgement: 0.52 lies inside the Perfect band 0.46..0.58, 0.7 inside
// Cool's 0.58..0.78, and 0.9 above both, which is a miss.
constexpr float PerfectTap = 0.52f;
constexpr float CoolTap = 0.7f;
constexpr float EarlyTap = 0.9f;

// An empty handle counts as inactive. Only the object's own flag is read, so a hidden parent makes
// no difference.
bool Active(const Handle<GameObject>& object) { return object && object->IsActiveSelf(); }

// Both pieces are compared as one value, so a single expectation catches a trail without its
// sparkles as well as sparkles left on after the trail has gone.
struct TrailLook {
    bool trail;
    bool fx;
    bool operator==(const TrailLook&) const = default;
};

TrailLook LookOf(const MiniGame_Dance_HandTrail& trail)
{
    // Sparkles count only while their object is active and the particle system is playing; an
    // active object with a stopped system reads as off.
    return {Active(trail.m_trail), trail.m_fx && trail.m_fx->GetGameObject().IsActiveSelf() && trail.m_fx->IsPlaying()};
}

// Lets a failed comparison print the two flags by name.
std::ostream& operator<<(std::ostream& out, const TrailLook& look) { return out << "{trail " << look.trail << ", fx " << look.fx << "}"; }

// The bursts the tap effect has made and not yet removed.
int Bursts(const MiniDanceDownButtonEffect& effect)
{
    int bursts = 0;
    // The cast is only there to reach the transform; the count changes nothing.
    const Transform& t = const_cast<MiniDanceDownButtonEffect&>(effect).GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i) {
        // Any active child is counted, whether or not it is a burst, so tests compare with a count
        // taken before the tap instead of expecting a fixed number.
        bursts += t.GetChild(i)->GetGameObject().IsActiveSelf() ? 1 : 0;
    }
    return bursts;
}
}  // namespace

// Each call on the hand trail shows exactly its pieces; without a trail object only the sparkles
// answer, and only to the call that plays them.
TEST(MiniGameDanceHandTrail, EachCallShowsItsPieces)
{
    TestWorld world(GameWorldOptions());
    GameObject* made = LoadTool::Instantiate(MiniGame_Dance_HandTrail::TEMPLATE_PATH, nullptr, LoadTool::TransStayOption::Non);
    ASSERT_NE(made, nullptr);
    auto* trail = made->GetComponent<MiniGame_Dance_HandTrail>();
    ASSERT_NE(trail, nullptr);
    ASSERT_TRUE(trail->m_trail);
    ASSERT_TRUE(trail->m_fx);
    // The order gives each call something to undo: the sparkles are on before the call that must
    // stop them, and the trail is on before Hide.
    trail->ShowTrailWithFx();
    EXPECT_EQ(LookOf(*trail), (TrailLook{true, true}));
    trail->ShowTrailOnly();
    EXPECT_EQ(LookOf(*trail), (TrailLook{true, false}));
    trail->Hide();
    EXPECT_EQ(LookOf(*trail), (TrailLook{false, false}));

    // Hide has just switched the line off, so it is switched on again and kept in a second handle.
    // Once the component's own handle is emptied, the line can still be watched, and a change to
    // it would show.
    trail->m_trail->SetActive(true);
    const Handle<GameObject> line = trail->m_trail;
    trail->m_trail = {};
    trail->Hide();
    trail->ShowTrailOnly();
    EXPECT_TRUE(line->IsActiveSelf()) << "nothing to hide without a trail object";
    // Hide left the sparkles off, and ShowTrailOnly must not wake them when there is no trail to
    // show.
    EXPECT_FALSE(trail->m_fx->GetGameObject().IsActiveSelf());
    trail->ShowTrailWithFx();
    EXPECT_TRUE(trail->m_fx->GetGameObject().IsActiveSelf() && trail->m_fx->IsPlaying()) << "the sparkles play all the same";
}

// A perfect jump draws both hands' trails with sparkles, a cool one the trails alone, a miss none;
// a second later they are gone.
TEST(MiniGameDanceHandTrail, JumpsLightTheHandsForASecond)
{
    DanceWorld game(PlainLevel);
    ASSERT_TRUE(game.StepUntilReady());
    MiniGame_Dance& dance = DanceWorld::Game();
    ASSERT_NE(dance.LeftHandTrail(), nullptr);
    ASSERT_NE(dance.RightHandTrail(), nullptr);
    EXPECT_EQ(dance.LeftHandTrail()->GetTransform().GetParent()->GetName(), "Bip001 L Hand");
    EXPECT_EQ(dance.RightHandTrail()->GetTransform().GetParent()->GetName(), "Bip001 R Hand");
    EXPECT_EQ(LookOf(*dance.LeftHandTrail()), (TrailLook{false, false})) << "hidden until she jumps";
    ASSERT_TRUE(game.PressStart());
    struct Case {
        float tapAt;
        TrailLook look;
    };
    // Just one of the three taps is a miss, so the dance still has hearts left and isn't cut short
    // by a loss.
    for (const Case& c : std::vector<Case>{{PerfectTap, {true, true}}, {CoolTap, {true, false}}, {EarlyTap, {false, false}}}) {
        ASSERT_TRUE(game.TapCircleAt(c.tapAt));
        EXPECT_EQ(LookOf(*dance.LeftHandTrail()), c.look) << c.tapAt;
        EXPECT_EQ(LookOf(*dance.RightHandTrail()), c.look) << c.tapAt;
        // Waiting out the full display time also means the next tap starts with dark hands, so its
        // look can't be left over from the tap before.
        game.World().StepSeconds(MiniGame_Dance::TrailSeconds);
        EXPECT_EQ(LookOf(*dance.LeftHandTrail()), (TrailLook{false, false})) << c.tapAt << ": a second later";
    }
}

// The tap effect answers a tap after the screen has judged it: the burst of that judgement, then a
// pulse during which further taps make no burst of their own.
TEST(MiniDanceDownButtonEffect, BurstsTheJudgementOfTheSameTap)
{
    DanceWorld game(PlainLevel);
    ASSERT_TRUE(game.StepUntilReady());
    MiniDanceDownButtonEffect* effect = DanceWorld::Screen().GetGameObject().GetComponentInChildren<MiniDanceDownButtonEffect>(true);
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(game.PressStart());
    // Taken after the start and before the tap, so children already active under the effect cancel
    // out of the later comparisons.
    const int before = Bursts(*effect);
    ASSERT_TRUE(game.TapCircleAt(CoolTap));
    EXPECT_EQ(Bursts(*effect), before + 1);
    // The new burst is read as the last child, and its name tells which judgement it was made for.
    const Transform& made = *effect->GetTransform().GetChild(effect->GetTransform().GetChildCount() - 1);
    EXPECT_NE(made.GetName().find("DanceCool"), std::string::npos) << made.GetName();
    EXPECT_TRUE(effect->IsLocked());
    // Called directly, because a second circle would not come in time to fall within the pulse.
    // Another judgement is passed, so a different burst would be due if the lock let it through.
    effect->PlayTapEffect(EMiniDanceState::Perfect);
    EXPECT_EQ(Bursts(*effect), before + 1) << "no second burst during the pulse";
    // The button swells for one PulseSeconds and shrinks for another; the extra 0.05 s is three
    // frames at 60 per second, enough for the last step to land.
    game.World().StepSeconds(2.f * MiniDanceDownButtonEffect::PulseSeconds + 0.05f);
    EXPECT_FALSE(effect->IsLocked());
    EXPECT_FLOAT_EQ(effect->button->GetLocalScale().x, 1.f) << "the button settles back";
    game.World().StepSeconds(1.f);
    EXPECT_EQ(Bursts(*effect), before) << "a burst removes itself once played";
}

// Runs the pulse coroutine on a bare UI object, with a callback that records each report. The
// first report is expected from StartRoutine itself, before any frame has passed.
TEST(MiniDanceDownButton, ButtonAnimPulsesAndReportsItsStartAndEnd)
{
    TestWorld world;
    GameObject& host = GameObject::CreateUI("Host");
    auto& relay = host.AddComponent<MiniDanceDownButton>();
    std::vector<bool> reports;
    relay.StartRoutine(MiniDanceDownButton::ButtonAnim(host.GetRectTransform(), nullptr, [&reports](bool running) { reports.push_back(running); }));
    EXPECT_EQ(reports, std::vector<bool>{true});
    // One frame short of the peak, so the scale is nearly full and the 0.01 tolerance covers the
    // last frame's growth. The end must not have been reported yet.
    world.StepSeconds(MiniDanceDownButton::PulseSeconds - 1.f / 60.f);
    EXPECT_NEAR(host.GetTransform().GetLocalScale().x, MiniDanceDownButton::PulseScale, 0.01f) << "swollen";
    EXPECT_EQ(reports.size(), 1u);
    // Together the two waits make twice PulseSeconds plus about 0.033 s, just past the end of the
    // shrinking half.
    world.StepSeconds(MiniDanceDownButton::PulseSeconds + 0.05f);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_NEAR(host.GetTransform().GetLocalScale().x, 1.f, 1e-3f);
}

// On a dance state the transition behaviour asks for one circle when the state has no more time
// left than a circle takes to close, and at its end plays another dance clip at once.
TEST(MiniGameDanceAnimTransition, AsksForOneCirclePerStateAndChainsTheClips)
{
    DanceWorld game(PlainLevel);
    ASSERT_TRUE(game.StepUntilReady());
    MiniGame_Dance& dance = DanceWorld::Game();
    std::ifstream file(GameContent() / "resources" / (dance.Config().m_controller + ".controller.json"));
    ASSERT_TRUE(file) << dance.Config().m_controller;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(file);
    const auto& pool = dance.Config().m_animatorPool;
    for (auto& state : json["layers"][0]["states"]) {
        if (std::find(pool.begin(), pool.end(), state["name"].get<std::string>()) != pool.end()) {
            // The behaviour is attached in the parsed JSON, to those states of the first layer
            // whose names are in the dance's clip pool. Other states stay as they are, and the
            // controller is then built from the edited data.
            state["behaviours"] = {MiniGame_Dance_AnimTransition::TYPE_NAME};
        }
    }
    auto controller = AnimatorController::FromJson(json, "test");
    ASSERT_TRUE(controller);
    Animator& animator = *dance.GirlAnimator();
    animator.SetController(controller);
    animator.Play(pool.front());
    // The clip was started on the animator directly, so the dance is told its name too; the later
    // check for a different clip compares against this one.
    dance.SetCurrentAnimName(pool.front());
    EventSpy spy;

    // With L for the clip length and C for the closing time, the waits below reach L-C-0.1 (no
    // request yet), L-C+0.1 (one request), L-0.1 (still one) and L+0.1 (the next clip has begun).
    // The last wait ends at 2L-C+0.15, a little inside the second clip's window, where the second
    // request is due.
    const float closing = dance.Config().m_radiusCloseTime;
    const float length = MiniGame_Dance::Dance_ANIM_TIME;
    game.World().StepSeconds(length - closing - 0.1f);
    EXPECT_EQ(spy.Count(MiniGame_Dance::DANCE_TRIGGER), 0) << "too early for a circle";
    game.World().StepSeconds(0.2f);
    EXPECT_EQ(spy.Count(MiniGame_Dance::DANCE_TRIGGER), 1);
    EXPECT_TRUE(DanceWorld::Screen().m_circle->GetGameObject().IsActiveSelf()) << "the circle it asked for";
    game.World().StepSeconds(closing - 0.2f);
    EXPECT_EQ(spy.Count(MiniGame_Dance::DANCE_TRIGGER), 1) << "once per state";
    game.World().StepSeconds(0.2f);
    const std::string next = dance.CurrentAnimName();
    EXPECT_NE(next, pool.front()) << "another dance clip follows";
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(next));
    game.World().StepSeconds(length - closing + 0.05f);
    EXPECT_EQ(spy.Count(MiniGame_Dance::DANCE_TRIGGER), 2) << "the next state asks again";
}
