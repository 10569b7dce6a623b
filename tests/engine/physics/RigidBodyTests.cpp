/*
 * Steps single bodies through falling, resting, sliding and sleeping, and compares them with
 * values worked out by hand. Floor and Ball set the scene after a TestWorld has been made, and the
 * test then steps it a fixed number of times or until a condition holds. Resting heights are
 * expected to be lower by PhysicsSystem::ContactSlop, the overlap a resting contact keeps. Sleep
 * is the sign that a body has settled, so many tests wait for it before they measure.
 */
#include "engine/physics/RigidBody.h"

#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The length of one world step. The free-fall figures are worked out from it, so it has to match
// the step that TestWorld takes.
constexpr float Dt = 1.f / 60.f;

// A floor slab whose top face is y = 0.
BoxCollider& Floor()
{
    GameObject& floor = GameObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    auto& box = floor.AddComponent<BoxCollider>();
    box.SetSize({20.f, 1.f, 20.f});
    return box;
}

// The position is the sphere's centre, so a ball that just touches the floor has its height equal
// to its radius.
RigidBody& Ball(const Vector3& position, float radius = 0.5f)
{
    GameObject& ball = GameObject::Create("Ball");
    ball.GetTransform().SetPosition(position);
    ball.AddComponent<SphereCollider>().SetRadius(radius);
    return ball.AddComponent<RigidBody>();
}

float Height(const RigidBody& body) { return body.GetTransform().GetPosition().y; }

}  // namespace

TEST(RigidBody, FallsUnderGravityAndComesToRestOnTheFloor)
{
    TestWorld world;
    Floor();
    RigidBody& ball = Ball({0.f, 3.f, 0.f});
    world.Step();
    // Velocity is updated first and the new velocity then moves the body, so the first step
    // already drops it by 9.81 / 3600, about 0.0027. Using the old velocity would leave it at 3.
    EXPECT_NEAR(Height(ball), 3.f - 9.81f * Dt * Dt, 1e-5f) << "one semi-implicit Euler step";
    EXPECT_NEAR(ball.GetVelocity().y, -9.81f * Dt, 1e-5f);

    // From 3 down to 0.6 takes about 0.7 s, or some 42 steps, so the limit of 120 leaves plenty of
    // room.
    ASSERT_TRUE(world.StepUntil([&] { return Height(ball) < 0.6f; }, 120)) << "falls about 2.5 m in under 2 s";
    EXPECT_FALSE(ball.IsSleeping());
    ASSERT_TRUE(world.StepUntil([&] { return ball.IsSleeping(); }, 120));
    EXPECT_NEAR(Height(ball), 0.5f - PhysicsSystem::ContactSlop, 1e-3f) << "resting on the top face";
    EXPECT_EQ(ball.GetVelocity(), Vec3::Zero);
    const Vector3 rest = ball.GetTransform().GetPosition();
    world.Step(10);
    // Compared exactly: a body that was still being simulated could creep by tiny amounts, a
    // sleeping one must not change at all.
    EXPECT_EQ(ball.GetTransform().GetPosition(), rest) << "asleep: not moved";
}

TEST(RigidBody, ShapesRestOnTheirLowestPoint)
{
    struct Case {
        const char* name;
        std::function<void(GameObject&)> addCollider;
        float restHeight;  // of the object's origin
    };
    // The rest height is half the vertical extent: 0.4 / 2 = 0.2 for the box, the radius 0.1 for
    // the lying capsule and 0.8 / 2 = 0.4 for the standing one. The last shows that a capsule's
    // height includes its round caps.
    const std::vector<Case> cases{
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>().SetSize({1.f, 0.4f, 1.f}); }, 0.2f},
        {"lying capsule",
         [](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetDirection(ECapsuleDirection::Z);
             capsule.SetRadius(0.1f);
             capsule.SetHeight(0.8f);
         },
         0.1f},
        {"standing capsule",
         [](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetRadius(0.1f);
             capsule.SetHeight(0.8f);
         },
         0.4f},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, so that no body from the case before is in the way.
        TestWorld world;
        Floor();
        GameObject& object = GameObject::Create(c.name);
        object.GetTransform().SetPosition({0.f, 2.f, 0.f});
        c.addCollider(object);
        RigidBody& body = object.AddComponent<RigidBody>();
        ASSERT_TRUE(world.StepUntil([&] { return body.IsSleeping(); }, 300)) << c.name;
        EXPECT_NEAR(Height(body), c.restHeight - PhysicsSystem::ContactSlop, 1e-3f) << c.name;
    }
}

TEST(RigidBody, KinematicDisabledAndInactiveBodiesSleepAtOnceAndStayPut)
{
    struct Case {
        const char* name;
        std::function<void(RigidBody&)> setUp;
    };
    // In the last case the body's own object stays active and only its parent is switched off, so
    // the state has to be taken from the whole hierarchy.
    const std::vector<Case> cases{
        {"kinematic", [](RigidBody& b) { b.SetKinematic(true); }},
        {"disabled", [](RigidBody& b) { b.SetEnabled(false); }},
        {"inactive object", [](RigidBody& b) { b.GetGameObject().SetActive(false); }},
        {"inactive parent",
         [](RigidBody& b) {
             GameObject& parent = GameObject::Create("Parent");
             b.GetTransform().SetParent(&parent.GetTransform());
             parent.SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        TestWorld world;
        RigidBody& body = Ball({0.f, 3.f, 0.f});
        c.setUp(body);
        // Asked before any step, so the answer must follow from the body's state at once and not
        // wait for the simulation to notice.
        EXPECT_TRUE(body.IsSleeping()) << c.name << ": before any step";
        world.Step(5);
        EXPECT_TRUE(body.IsSleeping()) << c.name;
        EXPECT_FLOAT_EQ(Height(body), 3.f) << c.name;
    }
}

// A kinematic body counts as asleep. If the change back to dynamic didn't wake it, it would hang
// in the air, since sleeping bodies aren't moved.
TEST(RigidBody, BecomingDynamicWakesTheBody)
{
    TestWorld world;
    RigidBody& body = Ball({0.f, 3.f, 0.f});
    body.SetKinematic(true);
    world.Step(3);
    body.SetKinematic(false);
    EXPECT_FALSE(body.IsSleeping());
    world.Step();
    EXPECT_LT(Height(body), 3.f);
}

TEST(RigidBody, StillBodySleepsAfterThirtyStepsAndWakesOnDemand)
{
    TestWorld world;
    Floor();
    // Starts at the depth where a ball comes to rest, so it is still from the first step and the
    // count towards sleep isn't delayed by a fall.
    RigidBody& ball = Ball({0.f, 0.5f - PhysicsSystem::ContactSlop, 0.f});
    // One step short of the limit, so the single step that follows must be the one that puts the
    // ball to sleep.
    world.Step(RigidBody::SleepSteps - 1);
    EXPECT_FALSE(ball.IsSleeping());
    world.Step();
    EXPECT_TRUE(ball.IsSleeping());

    ball.WakeUp();
    EXPECT_FALSE(ball.IsSleeping());
    ball.Sleep();
    EXPECT_TRUE(ball.IsSleeping());
    // The force has to wake the body by itself, as a sleeping one would not be moved by the next
    // step.
    ball.AddForce({0.f, 600.f, 0.f});  // about 10 m/s upwards after one step
    EXPECT_FALSE(ball.IsSleeping());
    world.Step();
    EXPECT_GT(ball.GetVelocity().y, 0.f);
}

TEST(RigidBody, SlidingBodySlowsToAStop)
{
    TestWorld world;
    Floor();
    RigidBody& ball = Ball({0.f, 0.5f - PhysicsSystem::ContactSlop, 0.f});
    ball.SetVelocity({2.f, 0.f, 0.f});
    world.Step();
    EXPECT_GT(ball.GetTransform().GetPosition().x, 0.f);
    ASSERT_TRUE(world.StepUntil([&] { return ball.IsSleeping(); }, 300));
    const float stoppedAt = ball.GetTransform().GetPosition().x;
    // Steady slowing from 2 m/s stops a body after 2 * 2 / (2a) metres. The range of 0.1 to 1 m
    // thus accepts a deceleration a between 20 and 2 m/s², without tying the test to one friction
    // value.
    EXPECT_GT(stoppedAt, 0.1f);
    EXPECT_LT(stoppedAt, 1.f);
}

TEST(RigidBody, KinematicBodiesAreScenery)
{
    TestWorld world;
    GameObject& platform = GameObject::Create("Platform");
    platform.AddComponent<BoxCollider>().SetSize({2.f, 0.2f, 2.f});
    platform.AddComponent<RigidBody>().SetKinematic(true);
    RigidBody& ball = Ball({0.f, 2.f, 0.f}, 0.25f);
    ASSERT_TRUE(world.StepUntil([&] { return ball.IsSleeping(); }, 300));
    // The platform is 0.2 high and centred at y = 0, so its top is at 0.1 and the ball's centre
    // one radius of 0.25 above that. The platform carries the ball without giving way or falling
    // itself.
    EXPECT_NEAR(Height(ball), 0.1f + 0.25f - PhysicsSystem::ContactSlop, 1e-3f);
}

TEST(RigidBody, RejectsAMassThatIsNotPositive)
{
    TestWorld world;
    RigidBody& body = Ball({0.f, 0.f, 0.f});
    body.SetMass(2.f);
    body.SetMass(0.f);
    body.SetMass(-1.f);
    // Zero and -1 are each refused with a message, and the last valid mass stays in force.
    EXPECT_FLOAT_EQ(body.GetMass(), 2.f);
    EXPECT_EQ(world.Log().CountContaining("RigidBody->SetMass"), 2);
}
