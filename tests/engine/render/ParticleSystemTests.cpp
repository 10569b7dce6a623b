// Particle systems stepped by the frame loop: emission by bursts and rate, the end of a cycle and
// its stop actions, spaces, particle read and write, and the model-file reader.
#include "ParticleTestSystems.h"
#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Drives particle systems through a stepped world and checks particle counts, positions, drawn
// values and the state of the owning object. The usual path is to take a stopped, empty system
// from a helper, set its modules, call Play, step the world and then read the result. Settings
// that shape new particles have to be in place before the step that emits them. Most cases pin a
// range by giving equal minimum and maximum, or set speed to zero, so that the expected numbers
// are exact. The later cases cover a system filled from a model file, and Trail, which lays points
// as its object moves.
ParticleSystem& AddSystem(const std::string& name = "Particles")
{
    GameObject& object = GameObject::Create(name);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.Stop(true, EParticleStopBehavior::StopEmittingAndClear);
    system.Main().startLifetime = {1.f, 1.f};
    system.Main().startSpeed = {1.f, 1.f};
    return system;
}

ParticleSystem& AddBurst(int count, float lifetime) { return AddQuietBurst("Burst", nullptr, count, lifetime, 0.2f); }

}  // namespace

TEST(ParticleSystem, BurstEmitsItsCountOnceThenStopsAfterTheLastParticle)
{
    TestWorld world;
    ParticleSystem& system = AddBurst(30, 1.f);
    system.Play();
    int most = 0;
    std::vector<int> counts;
    // The 50 frames must end within the particles' lifetime of one second, so none has died when
    // the states below are read; the further second then outlasts them all.
    for (int frame = 0; frame < 50; ++frame) {
        world.Step();
        counts.push_back(system.GetParticleCount());
        // The peak reveals a second burst, which would overlap the first and raise the count to
        // 60.
        most = std::max(most, system.GetParticleCount());
    }
    EXPECT_EQ(counts.front(), 30);
    EXPECT_EQ(most, 30) << "the burst fired again";
    // Playing and emitting are separate states: emission ends with the cycle, but the system
    // counts as playing until its last particle is gone.
    EXPECT_TRUE(system.IsPlaying()) << "still playing while its particles live";
    EXPECT_FALSE(system.IsEmitting());
    world.StepSeconds(1.f);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, LoopingBurstFiresOncePerCycle)
{
    TestWorld world;
    // Particles live 0.1 s in a 0.5 s cycle, so the count is back at zero before the next burst
    // and each rise marks exactly one burst.
    ParticleSystem& system = AddBurst(10, 0.1f);
    system.Main().loop = true;
    system.Main().duration = 0.5f;
    system.Play();
    int bursts = 0;
    int previous = 0;
    // The run has to end after 1.5 s and before 2 s; a different frame length could add or lose a
    // burst.
    for (int frame = 0; frame < 110; ++frame) {  // cycles start at 0, 0.5, 1 and 1.5 s
        world.Step();
        if (system.GetParticleCount() > previous) {
            ++bursts;
        }
        previous = system.GetParticleCount();
    }
    EXPECT_EQ(bursts, 4);
}

TEST(ParticleSystem, LoopingRateKeepsAboutRateTimesLifetimeAlive)
{
    struct Case {
        float rate, lifetime;
    };
    for (const Case& c : {Case{20.f, 1.f}, Case{50.f, 2.f}, Case{120.f, 0.5f}}) {
        TestWorld world;
        ParticleSystem& system = AddSystem();
        system.Main().startLifetime = {c.lifetime, c.lifetime};
        system.Emission().rateOverTime = c.rate;
        system.Play();
        // The population stops growing after one lifetime, when deaths balance births; three
        // lifetimes leave the count well settled.
        world.StepSeconds(c.lifetime * 3.f);
        const float expected = c.rate * c.lifetime;
        // The tolerance is five percent plus one particle: 20 per second for 1 s expects 20 within
        // 2, and 50 per second for 2 s expects 100 within 6.
        EXPECT_NEAR(static_cast<float>(system.GetParticleCount()), expected, expected * 0.05f + 1.f) << c.rate << " x " << c.lifetime;
        EXPECT_TRUE(system.IsPlaying());
    }
}

TEST(ParticleSystem, MostParticlesCapsEmission)
{
    TestWorld world;
    ParticleSystem& system = AddBurst(500, 1.f);
    // The cap is set before Play, so it already limits the first burst: of 500 requested particles
    // 64 are alive after one step.
    system.Main().maxParticles = 64;
    system.Play();
    world.Step();
    EXPECT_EQ(system.GetParticleCount(), 64);
}

TEST(ParticleSystem, DestroyStopActionRemovesTheObjectAfterItsLastParticle)
{
    TestWorld world;
    ParticleSystem& system = AddBurst(5, 0.5f);
    system.Main().stopAction = EParticleStopAction::Destroy;
    // The object is followed by handle because the system reference dangles once the stop action
    // destroys it. After the second wait only the handle may be used.
    Handle<GameObject> object(system.GetGameObject());
    system.Play();
    // 0.4 s is short of the 0.5 s lifetime and 0.6 s is past it, so the two checks sit on either
    // side of the last death.
    world.StepSeconds(0.4f);
    ASSERT_TRUE(object);
    EXPECT_EQ(system.GetParticleCount(), 5);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(object) << "gone once the last particle died";
}

TEST(ParticleSystem, StopActionWaitsForStopOnALoopAndDisableHidesTheObject)
{
    TestWorld world;
    ParticleSystem& system = AddSystem();
    system.Main().startLifetime = {0.3f, 0.3f};
    system.Main().stopAction = EParticleStopAction::Disable;
    system.Play();
    world.StepSeconds(2.f);
    EXPECT_TRUE(system.GetGameObject().IsActiveSelf()) << "a loop never ends by itself";
    // Stop without arguments ends emission and keeps the live particles. IsPlaying turns false at
    // once here, unlike after a cycle that ends by itself, yet the stop action still waits until
    // the particles, which live 0.3 s, are gone.
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_GT(system.GetParticleCount(), 0) << "stopping keeps the live particles";
    world.StepSeconds(0.5f);
    // Disable only deactivates the object, so the reference is still valid to read.
    EXPECT_FALSE(system.GetGameObject().IsActiveSelf());
}

TEST(ParticleSystem, StopActionDoesNothingForASystemNeverPlayed)
{
    TestWorld world;
    ParticleSystem& system = AddSystem();
    system.Main().stopAction = EParticleStopAction::Destroy;
    Handle<GameObject> object(system.GetGameObject());
    // A system that was never started has no particles and is not playing, just like one that has
    // run out. The stop action must tell the two apart, or a freshly set up object would vanish on
    // its first frames.
    world.Step(5);
    EXPECT_TRUE(object);
}

TEST(ParticleSystem, PlayWithChildrenReachesEverySystemBelowAndReactivationRestarts)
{
    TestWorld world;
    ParticleSystem& parent = AddBurst(3, 5.f);
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    ParticleSystem& childSystem = child.AddComponent<ParticleSystem>();
    // The child is stopped and emptied so that its four particles can come only from the parent's
    // Play. Its rate is set to zero for the same reason: the count is then the burst alone.
    childSystem.Stop(true, EParticleStopBehavior::StopEmittingAndClear);
    childSystem.Emission().rateOverTime = 0.f;
    childSystem.Emission().bursts = {ParticleBurst{0.f, 4}};
    parent.Play(true);
    world.Step();
    EXPECT_EQ(parent.GetParticleCount(), 3);
    EXPECT_EQ(childSystem.GetParticleCount(), 4);

    // False limits the call to this system, so the child keeps its particles.
    parent.Clear(false);
    EXPECT_EQ(parent.GetParticleCount(), 0);
    EXPECT_EQ(childSystem.GetParticleCount(), 4);

    // Off and on again: a system that plays on awake starts its cycle afresh.
    childSystem.Main().playOnAwake = true;
    // Deactivating the object drops its particles at once, without waiting for a step.
    child.SetActive(false);
    EXPECT_EQ(childSystem.GetParticleCount(), 0);
    child.SetActive(true);
    world.Step();
    // The burst sits at time 0 of the cycle. Had the cycle resumed where it left off, that moment
    // would have passed and the count would stay at zero.
    EXPECT_EQ(childSystem.GetParticleCount(), 4);
}

TEST(ParticleSystem, StartMultipliersScaleNewParticles)
{
    TestWorld world;
    ParticleSystem& system = AddBurst(4, 5.f);
    system.Main().startSize = {0.5f, 0.5f};
    system.Main().startSpeed = {2.f, 2.f};
    system.Main().startRotation = {10.f, 10.f};
    // The multipliers apply on top of the start values at birth: size 0.5 * 3 = 1.5, speed 2 * 2 =
    // 4, rotation 10 * 4 = 40.
    system.Main().startSizeMultiplier = 3.f;
    system.Main().startSpeedMultiplier = 2.f;
    system.Main().startRotationMultiplier = 4.f;
    system.Play();
    world.Step();
    for (const Particle& particle : ReadParticles(system)) {
        EXPECT_FLOAT_EQ(particle.startSize, 1.5f);
        // The direction depends on the emitter shape, so only the length of the velocity is
        // compared.
        EXPECT_NEAR(glm::length(particle.velocity), 4.f, 1e-3f);
        EXPECT_FLOAT_EQ(particle.rotation, 40.f);
    }
}

TEST(ParticleSystem, ShapesEmitWhereTheySay)
{
    TestWorld world;
    struct Case {
        EParticleShape shape;
        float radius;
        Vector3 box;
    };
    for (const Case& c : {Case{EParticleShape::Cone, 0.5f, Vector3(1.f)}, Case{EParticleShape::Sphere, 2.f, Vector3(1.f)},
                          Case{EParticleShape::Box, 1.f, Vector3(2.f, 4.f, 6.f)}}) {
        ParticleSystem& system = AddBurst(200, 5.f);
        system.Shape().shape = c.shape;
        system.Shape().radius = c.radius;
        system.Shape().boxSize = c.box;
        system.Shape().angle = 30.f;
        // With no speed, the particles are still at their birth positions when they are read after
        // the step.
        system.Main().startSpeed = {0.f, 0.f};
        system.Play();
        world.Step();
        system.Main().startSpeed = {1.f, 1.f};
        for (const Particle& particle : ReadParticles(system)) {
            const Vector3 p = particle.position;
            switch (c.shape) {
            case EParticleShape::Cone:
                // Dropping z leaves the distance from the cone's axis: particles start on its base
                // disc of radius 0.5, at z = 0.
                EXPECT_LE(glm::length(Vector2(p)), c.radius + 1e-4f);
                EXPECT_FLOAT_EQ(p.z, 0.f);
                break;
            case EParticleShape::Sphere:
                EXPECT_LE(glm::length(p), c.radius + 1e-4f);
                break;
            case EParticleShape::Box:
                // The box is centered on the emitter, so each axis is limited to half its size: 1,
                // 2 and 3 for a box of 2 x 4 x 6.
                EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p), c.box * 0.5f + 1e-4f)));
                break;
            }
        }
        // The cases share one world, so the finished system is removed before the next one is
        // added.
        Object::DestroyImmediate(system.GetGameObject());
    }
}

TEST(ParticleSystem, ShapeRotationTurnsTheEmitterNotTheObject)
{
    TestWorld world;
    ParticleSystem& system = AddBurst(5, 5.f);
    // Zero angle and zero radius shrink the cone to a single line along +Z, so all particles have
    // the same direction. Turning it -90 degrees about X takes (0, 0, 2) to (0, 2, 0).
    system.Shape().angle = 0.f;
    system.Shape().radius = 0.f;
    system.Shape().rotation = Vector3(-90.f, 0.f, 0.f);
    system.Main().startSpeed = {2.f, 2.f};
    system.Play();
    world.Step();
    for (const Particle& particle : ReadParticles(system)) {
        EXPECT_NEAR(particle.velocity.x, 0.f, 1e-4f);
        EXPECT_NEAR(particle.velocity.y, 2.f, 1e-4f) << "a cone along +Z turned to face up";
        EXPECT_NEAR(particle.velocity.z, 0.f, 1e-4f);
    }
    // The glm constructor takes w first, so this is the identity rotation: the shape's turn must
    // not leak into the transform.
    EXPECT_EQ(system.GetTransform().GetLocalRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
}

TEST(ParticleSystem, WorldParticlesStayBehindAMovingEmitterAndLocalOnesFollowIt)
{
    TestWorld world;
    for (const auto space : {EParticleSimulationSpace::World, EParticleSimulationSpace::Local}) {
        ParticleSystem& system = AddBurst(1, 5.f);
        system.Main().simulationSpace = space;
        system.Main().startSpeed = {0.f, 0.f};
        // Without a shape, the particle is born exactly at the emitter's origin.
        system.Shape().enabled = false;
        system.Play();
        world.Step();
        // The emitter moves after the particle is born, and no step follows. The drawn x therefore
        // shows only how the space is applied: 0 when stored in the world, 5 when stored relative
        // to the emitter.
        system.GetTransform().SetPosition(Vector3(5.f, 0.f, 0.f));
        std::vector<DrawnParticle> drawn;
        system.GetDrawnParticles(drawn, ParticleSystem::EFrame::World);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_FLOAT_EQ(drawn[0].center.x, space == EParticleSimulationSpace::World ? 0.f : 5.f);
        Object::DestroyImmediate(system.GetGameObject());
    }
}

TEST(ParticleSystem, CustomSpaceKeepsParticlesRelativeToItsTransform)
{
    TestWorld world;
    GameObject& target = GameObject::Create("Target");
    target.GetTransform().SetPosition(Vector3(10.f, 0.f, 0.f));
    ParticleSystem& system = AddBurst(1, 5.f);
    system.Main().simulationSpace = EParticleSimulationSpace::Custom;
    // The custom space needs both the setting above and this transform to refer to.
    system.SetCustomSimulationSpace(&target.GetTransform());
    system.Main().startSpeed = {0.f, 0.f};
    system.Shape().enabled = false;
    system.Play();
    world.Step();
    ASSERT_EQ(system.GetParticleCount(), 1);
    // The emitter is at x = 0 and the target at 10, so the stored position is 0 - 10 = -10. With
    // the target moved to 12, the same particle is drawn at 12 - 10 = 2.
    EXPECT_FLOAT_EQ(ReadParticles(system)[0].position.x, -10.f) << "the emitter's origin, seen from the target";
    target.GetTransform().SetPosition(Vector3(12.f, 0.f, 0.f));
    std::vector<DrawnParticle> drawn;
    system.GetDrawnParticles(drawn, ParticleSystem::EFrame::World);
    EXPECT_FLOAT_EQ(drawn[0].center.x, 2.f) << "moves with the target";
}

TEST(ParticleSystem, ParticlesWrittenBackAreWhatIsSimulatedAndDrawn)
{
    TestWorld world;
    ParticleSystem& system = AddBurst(3, 5.f);
    system.Main().maxParticles = 2;
    system.Play();
    world.Step();
    std::vector<Particle> particles = ReadParticles(system);
    ASSERT_EQ(particles.size(), 2u);
    particles[0].position = Vector3(7.f, 0.f, 0.f);
    // Zero velocity keeps the written position through the next step, so an exact 7 is expected.
    // The check also relies on the particle keeping its index.
    particles[0].velocity = Vector3(0.f);
    particles[0].startSize = 0.25f;
    particles.push_back(particles[1]);  // one more than the most is dropped
    system.SetParticles(particles);
    EXPECT_EQ(system.GetParticleCount(), 2);
    world.Step();
    const std::vector<Particle> after = ReadParticles(system);
    EXPECT_FLOAT_EQ(after[0].position.x, 7.f);
    EXPECT_FLOAT_EQ(after[0].startSize, 0.25f);
}

TEST(ParticleSystem, OverLifetimeModulesShapeWhatIsDrawn)
{
    TestWorld world;
    ParticleSystem& system = AddBurst(1, 1.f);
    system.Main().startSize = {2.f, 2.f};
    system.SizeOverLifetime().enabled = true;
    system.SizeOverLifetime().size = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    system.ColorOverLifetime().enabled = true;
    system.ColorOverLifetime().color = Gradient({}, {GradientAlphaKey{1.f, 0.f}, GradientAlphaKey{0.f, 1.f}});
    system.Play();
    // Half of the one second lifetime: the curve is at 0.5, so size 2 is drawn as 1, and alpha has
    // fallen from 1 to 0.5. The tolerances absorb the frame in which the particle was born.
    world.StepSeconds(0.5f);
    std::vector<DrawnParticle> drawn;
    system.GetDrawnParticles(drawn, ParticleSystem::EFrame::Local);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].size, 1.f, 0.05f);
    EXPECT_NEAR(drawn[0].color.a, 0.5f, 0.03f);
}

TEST(ParticleSystem, SeededRunsRepeat)
{
    std::vector<Vector3> first;
    for (int run = 0; run < 2; ++run) {
        // Each run gets a fresh world, so nothing carries over from the first. The positions are
        // then compared exactly and in order, so a change in how many random values are drawn, or
        // when, can show up here only if it differs between runs.
        TestWorld world;
        ParticleSystem& system = AddBurst(20, 5.f);
        system.Shape().shape = EParticleShape::Sphere;
        system.Play();
        world.Step(3);
        std::vector<Vector3> positions;
        for (const Particle& particle : ReadParticles(system)) {
            positions.push_back(particle.position);
        }
        if (run == 0) {
            first = positions;
        } else {
            EXPECT_EQ(positions, first);
        }
    }
}

TEST(ParticleSystem, ModelFileFillsTheModulesAndTheLook)
{
    TestWorld world;
    GameObject* spark = ModelLoader::Load("ParticleTests/spark", nullptr);
    ASSERT_NE(spark, nullptr);
    auto* system = spark->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    const ParticleSystem::MainModule& main = system->Main();
    EXPECT_FLOAT_EQ(main.duration, 0.5f);
    EXPECT_FALSE(main.loop);
    // A minimum and maximum that differ give a range to pick from; the equal pair for the speed
    // below is a fixed value.
    EXPECT_FLOAT_EQ(main.startLifetime.min, 0.4f);
    EXPECT_FLOAT_EQ(main.startLifetime.max, 0.6f);
    EXPECT_FLOAT_EQ(main.startSpeed.min, 2.f);
    EXPECT_FLOAT_EQ(main.startSpeed.max, 2.f);
    EXPECT_EQ(main.startColor, Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(main.startColorMax, Color(1.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(main.simulationSpace, EParticleSimulationSpace::World);
    EXPECT_EQ(main.stopAction, EParticleStopAction::Destroy);
    EXPECT_EQ(main.maxParticles, 40);
    EXPECT_FALSE(main.playOnAwake);
    ASSERT_EQ(system->Emission().bursts.size(), 1u);
    EXPECT_EQ(system->Emission().bursts[0].count, 25);
    EXPECT_EQ(system->Shape().shape, EParticleShape::Sphere);
    EXPECT_TRUE(system->ColorOverLifetime().enabled);
    EXPECT_TRUE(system->SizeOverLifetime().enabled);
    // A quarter of the way is a telling point: a symmetric eased curve meets the straight line at
    // the middle but not here.
    EXPECT_NEAR(system->SizeOverLifetime().size.Evaluate(0.25f), 0.75f, 1e-4f) << "keys joined by straight lines";

    const auto* renderer = spark->GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetShader(), "Particle");
    EXPECT_TRUE(renderer->GetSharedMaterial()->IsAdditive());
    EXPECT_NE(renderer->GetSharedMaterial()->GetMainTexture(), nullptr);
    // Adding a particle system can bring its own renderer, so the one with the look from the file
    // has to be recognised rather than doubled.
    EXPECT_EQ(spark->GetComponents<ParticleSystemRenderer>().size(), 1u) << "no second renderer added on waking";

    EXPECT_TRUE(world.Log().Contains("Sideways")) << "an unknown space is named in the log";
    auto* glow = spark->GetTransform().GetChild(0)->GetGameObject().GetComponent<ParticleSystem>();
    ASSERT_NE(glow, nullptr);
    // The unknown space name does not stop the load: the child is still built and falls back to
    // local space.
    EXPECT_EQ(glow->Main().simulationSpace, EParticleSimulationSpace::Local);

    system->Play(false);
    world.Step();
    // The burst of 25 fits under the file's limit of 40, so its full count appears.
    EXPECT_EQ(system->GetParticleCount(), 25);
}

TEST(Trail, LaysPointsWhereItsObjectMovedAndForgetsOldOnes)
{
    TestWorld world;
    GameObject& hand = GameObject::Create("Hand");
    Trail& trail = hand.AddComponent<Trail>();
    trail.GetSettings().time = 0.5f;
    trail.GetSettings().minVertexDistance = 0.1f;
    world.Step();
    // The first step lays a point even though the object has not moved.
    EXPECT_EQ(trail.GetPositionCount(), 1);
    world.Step(5);
    EXPECT_EQ(trail.GetPositionCount(), 1) << "standing still lays nothing";
    for (int frame = 1; frame <= 10; ++frame) {
        hand.GetTransform().SetPosition(Vector3(0.2f * static_cast<float>(frame), 0.f, 0.f));
        world.Step();
    }
    // Each move of 0.2 exceeds the minimum distance of 0.1, so ten moves add ten points to the
    // first one. The whole run has to stay within the 0.5 s lifetime, or the oldest points would
    // already be missing.
    EXPECT_EQ(trail.GetPositionCount(), 11);
    // With emission off nothing new is laid, and 0.6 s outlasts the 0.5 s that points are kept.
    trail.GetSettings().emitting = false;
    world.StepSeconds(0.6f);
    EXPECT_EQ(trail.GetPositionCount(), 0);
    trail.GetSettings().emitting = true;
    world.Step();
    // Clear takes effect at once; the count is read without another step, which could lay a new
    // point.
    trail.Clear();
    EXPECT_EQ(trail.GetPositionCount(), 0);
}
