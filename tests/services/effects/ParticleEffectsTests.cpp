/*
 * Drives the particle effects through a TestWorld, a simulated world stepped by hand, and checks
 * what can be seen from outside: playing flags, particle counts, colours and callback order. The
 * two fixtures build an effect on a switched-off object, fill in its fields and let activation
 * bring it to life, so wiring has to come before SetActive(true). Time moves only through Step and
 * StepSeconds, and the expected values follow from the durations set in each test. Random launch
 * order is checked by its properties, not against a fixed sequence.
 */
#include "ParticleTestSystems.h"
#include "TestWorld.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Trail.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "services/effects/CutParticle.h"
#include "services/effects/FireworkEffect.h"
#include "services/effects/ParticleFlyEffect.h"
#include "services/effects/ParticleSystemUtility.h"
#include "services/effects/ParticleTransition.h"
#include "services/effects/TapToPlayParticle.h"
#include "services/helpers/VantelTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// ScaleParticleSystem has two overloads with different rules. The one taking a GameObject
// multiplies what it finds in the systems below, so repeated calls add up; the one taking a
// ParticleSystem assigns a scale, so it can run each frame.
TEST(ParticleSystemUtility, MultiplyingFormAppliedTwiceMultipliesTwiceAndSettingFormDoesNot)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Effect");
    ParticleSystem& child = AddQuietBurst("Sparks", &root.GetTransform(), 0, 5.f);
    child.GetTransform().SetLocalScale(Vector3(1.f, 2.f, 1.f));
    ParticleSystem& inactive = AddQuietBurst("Hidden", &root.GetTransform(), 0, 5.f);
    // A switched-off system has to be scaled as well, or it would show at its old size when it is
    // activated later.
    inactive.GetGameObject().SetActive(false);

    ParticleSystemUtility::ScaleParticleSystem(&root, 2.f);
    ParticleSystemUtility::ScaleParticleSystem(&root, 2.f);
    for (ParticleSystem* system : {&child, &inactive}) {
        EXPECT_FLOAT_EQ(system->Main().startSizeMultiplier, 4.f) << system->GetName();
        EXPECT_FLOAT_EQ(system->Main().startSpeedMultiplier, 4.f);
        EXPECT_FLOAT_EQ(system->Main().startRotationMultiplier, 4.f);
    }
    // The child is multiplied on all three axes at each call: 1 x 2 x 2 = 4 and 2 x 2 x 2 = 8. The
    // root is assigned instead, so it ends at 2 and not 4, with z held at 1.
    EXPECT_EQ(child.GetTransform().GetLocalScale(), Vector3(4.f, 8.f, 4.f));
    EXPECT_EQ(root.GetTransform().GetLocalScale(), Vector3(2.f, 2.f, 1.f));

    // Every frame, as the shoe and pirouette screens do: the result stays put.
    for (int frame = 0; frame < 10; ++frame) {
        ParticleSystemUtility::ScaleParticleSystem(&child, 1.5f);
    }
    // The earlier (4, 8, 4) is replaced and not multiplied, and z goes back to 1. Ten multiplying
    // calls would have reached 1.5 to the tenth power, about 58 times the start.
    EXPECT_EQ(child.GetTransform().GetLocalScale(), Vector3(1.5f, 1.5f, 1.f));
    EXPECT_FLOAT_EQ(child.Main().startSizeMultiplier, 4.f) << "the setting form leaves the start values";

    GameObject& plain = GameObject::Create("NoParticles");
    plain.GetTransform().SetLocalScale(Vector3(3.f));
    ParticleSystemUtility::ScaleParticleSystem(&plain, 2.f);
    EXPECT_EQ(plain.GetTransform().GetLocalScale(), Vector3(3.f)) << "an object without systems keeps its scale";
    // The casts pick the overload, since a bare nullptr would fit both. Neither call has an
    // expectation: the test passes if they return.
    ParticleSystemUtility::ScaleParticleSystem(static_cast<GameObject*>(nullptr), 2.f);
    ParticleSystemUtility::ScaleParticleSystem(static_cast<ParticleSystem*>(nullptr), 2.f);
}

TEST(VantelTool, PlaysAndStopsEveryParticleSystemBelowAnObject)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Celebration");
    ParticleSystem& first = AddQuietBurst("First", &root.GetTransform(), 3, 5.f);
    // Nested hangs below First and not below the root, so a search of direct children alone would
    // miss it.
    ParticleSystem& nested = AddQuietBurst("Nested", &first.GetTransform(), 3, 5.f);
    VantelTool::PlayParticle(&root);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(nested.IsPlaying());
    VantelTool::StopParticle(&root);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(nested.IsPlaying());
    VantelTool::PlayParticle(nullptr);
}

namespace {

// Holds a firework show with its flash image, its flash light and a row of rockets. Members are
// built in the order they are declared, so the world has to stay first and the canvas ahead of the
// image and root that hang under it.
class FireworkFixture : public ::testing::Test {
protected:
    TestWorld world;
    UiFactory ui;
    Canvas& canvas = ui.Canvas("Canvas");
    Image& flash = ui.Image(canvas.GetTransform(), "Flash", nullptr, Vector2(100.f));
    GameObject& root = GameObject::Create("Fireworks", &canvas.GetTransform());
    ParticleSystem& flashLight = AddQuietBurst("Flash", &root.GetTransform(), 1, 5.f);
    std::vector<ParticleSystem*> rockets;

    FireworkEffect& Build(int count)
    {
        // Activation is what starts a show, so the root is off while the fields are filled in. The
        // tests call SetActive(true) when they want the clock to begin.
        root.SetActive(false);
        auto& effect = root.AddComponent<FireworkEffect>();
        effect.cameraFlashLight = Handle<ParticleSystem>(flashLight);
        effect.flashWhite = Handle<Image>(flash);
        // With a 0.5 s flash and 0.25 s between rockets, rocket number i (from 0) is due about 0.5
        // + 0.25 x i seconds after activation. The stepping times in the tests are chosen from
        // this sum.
        effect.cameraTimer = 0.5f;
        effect.intervalTime = 0.25f;
        // A straight fall from 1 at time 0 to 0 at time 1.
        effect.flashWhiteAnimationCurve = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
        // Red and green differ, and alpha starts at 0, so a test can tell a change of alpha from
        // an overwrite of the whole colour.
        flash.SetColor(Color(1.f, 0.9f, 0.8f, 0.f));
        for (int i = 0; i < count; ++i) {
            ParticleSystem& rocket = AddQuietBurst("Rocket" + std::to_string(i), &root.GetTransform(), 10, 5.f);
            // Rockets are kept twice: here in creation order, and in the effect's own list, which
            // the effect reorders. Tests compare the two, so this list must not follow the
            // shuffle.
            rockets.push_back(&rocket);
            effect.fireworks.emplace_back(rocket);
        }
        return effect;
    }

    // The rockets in the order they went off, stepping frame by frame for `seconds`.
    std::vector<std::string> LaunchOrder(float seconds)
    {
        // Polls IsPlaying once a frame and notes a rocket the first time it is seen. A rocket
        // already playing at the call is noted in the first frame, and rockets that start in the
        // same frame come out in creation order. The order is therefore exact only while launches
        // are at least a frame apart; 0.25 s gives 15 frames.
        std::vector<std::string> order;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            world.Step();
            for (ParticleSystem* rocket : rockets) {
                // A rocket plays for many frames, so its name is looked up first to keep it from
                // being listed again.
                const bool seen = std::find(order.begin(), order.end(), rocket->GetName()) != order.end();
                if (rocket->IsPlaying() && !seen) {
                    order.push_back(rocket->GetName());
                }
            }
        }
        return order;
    }
};

}  // namespace

TEST_F(FireworkFixture, FlashFadesByTheCurveThenEveryRocketGoesOffOnceInAShuffledOrder)
{
    FireworkEffect& effect = Build(6);
    root.SetActive(true);
    EXPECT_TRUE(flashLight.IsPlaying());
    // Half of the 0.5 s flash. The alpha is near 0.5 here, and the wide tolerance leaves room for
    // how the first frame is counted.
    world.StepSeconds(0.25f);
    EXPECT_NEAR(flash.GetColor().a, 0.5f, 0.3f) << "part way down the curve";
    EXPECT_FLOAT_EQ(flash.GetColor().r, 1.f);
    EXPECT_FLOAT_EQ(flash.GetColor().g, 0.9f) << "only the alpha follows the curve";
    EXPECT_TRUE(std::none_of(rockets.begin(), rockets.end(), [](ParticleSystem* r) { return r->IsPlaying(); }))
        << "nothing goes off during the flash";

    // Six rockets need 0.5 + 5 x 0.25 = 1.75 s from activation. With 0.25 s already gone, two more
    // seconds reach 2.25 s.
    const std::vector<std::string> order = LaunchOrder(2.f);
    EXPECT_FALSE(flashLight.IsEmitting());
    EXPECT_NEAR(flash.GetColor().a, 0.f, 1e-4f);
    ASSERT_EQ(order.size(), 6u);
    // Sorting a copy checks that no rocket is missing whatever the shuffle gave, while the
    // unsorted order is kept for the comparison with the effect's list.
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Rocket0", "Rocket1", "Rocket2", "Rocket3", "Rocket4", "Rocket5"}));
    ASSERT_EQ(effect.fireworks.size(), 6u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(effect.fireworks[i]->GetName(), order[i]) << "the list itself is put in the launch order";
    }
}

TEST_F(FireworkFixture, RocketsGoOffIntervalApartAndEachShowingShufflesAgain)
{
    Build(8);
    root.SetActive(true);
    // One frame beyond the flash, so the first launch does not depend on how the sum of frame
    // times rounds at exactly 0.5 s.
    world.StepSeconds(0.5f + 1.f / 60.f);
    const auto playing = [this] {
        return std::count_if(rockets.begin(), rockets.end(), [](ParticleSystem* r) { return r->IsPlaying(); });
    };
    EXPECT_EQ(playing(), 1) << "the first at the end of the flash";
    world.StepSeconds(0.25f);
    EXPECT_EQ(playing(), 2);
    // Lets the other rockets go: the eighth is due at 0.5 + 7 x 0.25 = 2.25 s, so three seconds
    // also cover each full showing below.
    const std::vector<std::string> first = LaunchOrder(3.f);

    std::vector<std::vector<std::string>> orders;
    for (int showing = 0; showing < 4; ++showing) {
        // Switching the object off and on again begins a new show, flash included.
        root.SetActive(false);
        root.SetActive(true);
        for (ParticleSystem* rocket : rockets) {
            // Rockets from the last showing could still be playing, and LaunchOrder would list
            // them in its first frame in creation order. Clearing them is possible here because
            // the new flash has launched nothing yet.
            rocket->Stop(true, EParticleStopBehavior::StopEmittingAndClear);
        }
        orders.push_back(LaunchOrder(3.f));
        EXPECT_EQ(orders.back().size(), 8u);
    }
    // The first order is compared with itself too, so one of the other three has to differ. With
    // 8! = 40320 orders, a fair shuffle repeats the same one three more times about once in 40320
    // cubed runs.
    EXPECT_TRUE(std::any_of(orders.begin(), orders.end(), [&](const auto& order) { return order != orders.front(); }))
        << "four more showings, all in one order of 8! is no shuffle";
}

TEST_F(FireworkFixture, DisablingTheEffectEndsItsShowAndEnablingItStartsANewOne)
{
    FireworkEffect& effect = Build(4);
    root.SetActive(true);
    // Still inside the 0.5 s flash, so no rocket has gone when the effect is disabled.
    world.StepSeconds(0.2f);
    effect.SetEnabled(false);
    EXPECT_TRUE(LaunchOrder(2.f).empty()) << "no rocket after the show was switched off";
    effect.SetEnabled(true);
    // The fourth rocket is due at 0.5 + 3 x 0.25 = 1.25 s after enabling, within the two seconds.
    EXPECT_EQ(LaunchOrder(2.f).size(), 4u);
}

namespace {

// Holds a fly effect with its particles below the host and a separate target object. The four
// callbacks write to one list, so a single comparison checks both their order and how often they
// ran.
class FlyFixture : public ::testing::Test {
protected:
    TestWorld world;
    GameObject& host = GameObject::Create("Diamonds");
    GameObject& target = GameObject::Create("CoinIcon");
    std::vector<std::string> calls;

    ParticleFlyEffect& Build(int burst)
    {
        target.GetTransform().SetPosition(Vector3(5.f, 5.f, 0.f));
        ParticleSystem& system = AddQuietBurst("Particles", &host.GetTransform(), burst, 10.f);
        system.Main().playOnAwake = true;
        system.Main().startSize = {0.5f, 0.5f};
        // The host is off until the handles, times and callbacks are set, so the effect never
        // wakes up half wired.
        host.SetActive(false);
        auto& fly = host.AddComponent<ParticleFlyEffect>();
        fly.m_particles = Handle<GameObject>(system.GetGameObject());
        fly.m_target = Handle<Transform>(target.GetTransform());
        fly.m_moveTime = 1.f;
        fly.m_delayTime = 0.2f;
        fly.m_particleMoveDuration = 0.1f;
        // Lower than the burst of 20 used in one test, so that test can see the count being
        // capped.
        fly.m_particleCount = 8;
        fly.size = 0.1f;
        fly.OnParticleStartPlay = [this] { calls.push_back("start"); };
        fly.OnAudioPlayStart = [this] { calls.push_back("audio start"); };
        fly.OnAudioPlayEnd = [this] { calls.push_back("audio end"); };
        fly.OnParticleEndPlay = [this] { calls.push_back("end"); };
        host.SetActive(true);
        return fly;
    }
    // The argument true lets the search reach inactive objects. It is needed because the effect
    // keeps the particle object switched off between flights.
    ParticleSystem& System() { return *host.GetComponentInChildren<ParticleSystem>(true); }
};

}  // namespace

TEST_F(FlyFixture, ParticlesFlyIntoTheTargetOneAfterAnotherAndTheEffectEndsOnce)
{
    ParticleFlyEffect& fly = Build(20);
    EXPECT_FALSE(System().GetGameObject().IsActiveSelf()) << "hidden until a flight";
    fly.FlyDiamond();
    EXPECT_TRUE(System().GetGameObject().IsActiveSelf());
    world.Step();
    EXPECT_EQ(System().GetParticleCount(), 8) << "at most the effect's count";
    world.StepSeconds(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "audio start"}));

    // About 0.52 s into the flight: late enough for the leading particles to be under way, early
    // enough that all eight are still alive.
    world.StepSeconds(0.3f);
    const std::vector<Particle> midway = ReadParticles(System());
    ASSERT_EQ(midway.size(), 8u);
    const float firstDistance = glm::length(midway.front().position);
    const float lastDistance = glm::length(midway.back().position);
    EXPECT_LT(firstDistance, lastDistance) << "particle 0 leads the way";
    // The particles carry no velocity of their own in flight, so the system adds no movement to
    // the positions the effect gives them. They also shrink from their start size of 0.5.
    EXPECT_EQ(midway.front().velocity, Vector3(0.f));
    EXPECT_LT(midway.front().startSize, 0.5f);

    // Brings the total to about 1.5 s, more than the 0.2 s delay and the 1 s move time together.
    world.StepSeconds(1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "audio start", "audio end", "end"}));
    EXPECT_FALSE(System().GetGameObject().IsActiveSelf()) << "hidden once every particle arrived";
    // More time after the end shows that the closing callbacks are not raised again while the
    // effect is idle.
    world.StepSeconds(0.5f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "audio end"), 1);
}

TEST_F(FlyFixture, FlightWithNoLiveParticlesStillEndsAndHidesTheObject)
{
    // A burst of 0 means no particle ever arrives, so the end cannot depend on an arrival. The
    // same four callbacks still have to come, or a caller waiting for the end would hang.
    ParticleFlyEffect& fly = Build(0);
    fly.FlyDiamond();
    world.StepSeconds(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "audio start", "audio end", "end"}));
    EXPECT_FALSE(System().GetGameObject().IsActiveSelf());
}

TEST_F(FlyFixture, FlyingWithoutATargetIsRefusedWithALogLine)
{
    ParticleFlyEffect& fly = Build(5);
    // The target is taken away after activation, so the check has to happen when the flight is
    // asked for.
    fly.m_target = Handle<Transform>();
    fly.FlyDiamond();
    world.Step(30);
    // The refusal comes before the start callback, so listeners never see a flight that began and
    // did not end.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(world.Log().Contains("ParticleFlyEffect->FlyDiamond"));
}

TEST(ParticleTransition, ShowsEachSpriteInTurnAndRaisesTheEventAtTheKeyFrame)
{
    TestWorld world;
    UiFactory ui;
    Canvas& canvas = ui.Canvas("Canvas");
    Image& image = ui.Image(canvas.GetTransform(), "Transition", nullptr, Vector2(100.f));
    GameObject& holder = GameObject::Create("Holder");
    holder.SetActive(false);
    auto& transition = holder.AddComponent<ParticleTransition>();
    transition.image = Handle<Image>(image);
    auto texture = std::make_shared<Texture2D>(2, 2);
    // The sprites share a texture and rectangle and differ only as objects, which is how index()
    // tells them apart.
    for (int i = 0; i < 4; ++i) {
        transition.sprites.push_back(Sprite::Create(texture, Rect(0.f, 0.f, 2.f, 2.f), Vector2(0.5f)));
    }
    // With one colour in the list, the random pick has a known result.
    transition.randomColor = {Color(0.2f, 0.4f, 0.6f, 1.f)};
    transition.keyFrameNum = 2;
    transition.turnTime = 0.4f;
    transition.startDelay = 0.1f;
    holder.SetActive(true);
    world.Step();

    std::vector<int> shownAtEvent;
    // Gives the position of the shown sprite in the list, or -1 while the image shows none of
    // them.
    const auto index = [&] {
        const auto found = std::find(transition.sprites.begin(), transition.sprites.end(), image.GetSprite());
        return found == transition.sprites.end() ? -1 : static_cast<int>(found - transition.sprites.begin());
    };
    // The event belongs to the class and not to this transition, and the listener refers to local
    // variables. It is declared after them, so it is destroyed first and cannot be called once
    // they are gone.
    auto listener = ParticleTransition::transitionEvent().AddScoped([&] { shownAtEvent.push_back(index()); });
    // The routine runs up to its first wait inside this call, which is why the colour can be
    // checked before any step.
    transition.StartRoutine(transition.Transition());
    EXPECT_EQ(image.GetColor(), Color(0.2f, 0.4f, 0.6f, 1.f));
    EXPECT_EQ(index(), -1) << "nothing shown during the start delay";
    std::vector<int> shown;
    // Forty frames are about 0.67 s, longer than the 0.1 s delay plus the 0.4 s turn.
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        // Many frames show the same sprite, so only changes are kept. The list then gives the
        // order without fixing frame counts.
        if (shown.empty() || shown.back() != index()) {
            shown.push_back(index());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{-1, 0, 1, 2, 3}));
    // With keyFrameNum at 2 the listener still finds sprite 1 on the image, so the event comes
    // before the swap to sprite 2.
    EXPECT_EQ(shownAtEvent, (std::vector<int>{1})) << "raised once, just before the key sprite shows";
}

TEST(TapToPlayParticle, PressSwitchesTheTrailOn)
{
    TestWorld world;
    GameObject& hand = GameObject::Create("Hand");
    Trail& trail = hand.AddComponent<Trail>();
    trail.SetEnabled(false);
    auto& tap = hand.AddComponent<TapToPlayParticle>();
    tap.trailRenderer = Handle<Trail>(trail);
    // Frames without a press come first, to show that the press and not the component's start
    // enables the trail.
    world.Step(3);
    EXPECT_FALSE(trail.IsEnabled());
    world.Input().Tap(Vector2(100.f, 100.f));
    world.Step(2);
    EXPECT_TRUE(trail.IsEnabled());
}

TEST(CutParticle, ContactPlaysTheBurstWhichGoesTwoSecondsLater)
{
    TestWorld world;
    GameObject& blade = GameObject::Create("Blade");
    auto& cut = blade.AddComponent<CutParticle>();
    // The burst has no parent, so its removal later is the effect's doing and not a result of the
    // blade going away.
    ParticleSystem& burst = AddQuietBurst("Burst", nullptr, 12, 5.f);
    cut.cutParticle = Handle<ParticleSystem>(burst);
    GameObject& other = GameObject::Create("Thread");
    Collider& collider = other.AddComponent<BoxCollider>();

    // Called directly, so no physics step or overlap is needed; the collider only fills the
    // parameter.
    cut.OnTriggerEnter(collider);
    world.Step();
    EXPECT_EQ(burst.GetParticleCount(), 12);
    // A handle reads as empty once its object is destroyed. The reference named burst must not be
    // used after that point.
    Handle<GameObject> burstObject(burst.GetGameObject());
    world.StepSeconds(2.1f);
    EXPECT_FALSE(burstObject);
    cut.OnTriggerEnter(collider);  // nothing left to play
    world.Step();
}
