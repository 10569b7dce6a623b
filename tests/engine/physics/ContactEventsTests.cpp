/*
 * Checks which contact callbacks reach which objects, and how often, as pairs of colliders begin
 * touching, stay together and part. A recorder component turns each callback into a line of text,
 * and the tests step the world, then take and compare those lines. Solid contacts use a shared
 * scene of a ball on a floor, while trigger contacts build their own. Taking the lines empties the
 * recorder, so each expectation covers just the steps since the previous take.
 */
#include "engine/physics/ContactEvents.h"

#include "TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Records every contact callback as "<hook> <other object> <other layer>".
class ContactRecorder : public Component {
public:
    Events events;
    // Lets a test change the scene from within the callback, while contacts are being delivered.
    std::function<void()> onTriggerEnter;

    void OnCollisionEnter(const Collision& c) override { Record("CollisionEnter", c.GetGameObject()); }
    void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c.GetGameObject()); }
    void OnTriggerEnter(Collider& other) override
    {
        // Recording comes first, so the enter line precedes anything the hook below causes.
        Record("TriggerEnter", other.GetGameObject());
        if (onTriggerEnter)
            onTriggerEnter();
    }
    void OnTriggerStay(Collider& other) override { Record("TriggerStay", other.GetGameObject()); }
    void OnTriggerExit(Collider& other) override { Record("TriggerExit", other.GetGameObject()); }

    // Leaves an empty list behind, so an event can't be counted by two expectations.
    Events Take() { return std::exchange(events, {}); }

private:
    void Record(const char* hook, const GameObject& other)
    {
        events.push_back(std::string(hook) + " " + other.GetName() + " " + Layers::LayerToName(other.GetLayer()));
    }
};

constexpr int GroundLayer = 8;

// Plain pointers to objects the scene owns. They must not be followed once a test has destroyed
// the object behind them.
struct BallScene {
    GameObject* floor = nullptr;
    ContactRecorder* floorEvents = nullptr;
    RigidBody* ball = nullptr;
    ContactRecorder* ballEvents = nullptr;
};

// A ball resting on a floor on layer "Ground", both recording their callbacks.
BallScene BallOnFloor()
{
    Layers::SetName(GroundLayer, "Ground");
    BallScene scene;
    scene.floor = &GameObject::Create("Floor");
    scene.floor->SetLayer(GroundLayer);
    // The box is 1 high, so centring it at -0.5 puts its top at y 0. The ball's centre starts half
    // a unit above that.
    scene.floor->GetTransform().SetPosition({0.f, -0.5f, 0.f});
    scene.floor->AddComponent<BoxCollider>().SetSize({20.f, 1.f, 20.f});
    scene.floorEvents = &scene.floor->AddComponent<ContactRecorder>();
    GameObject& ball = GameObject::Create("Ball");
    ball.GetTransform().SetPosition({0.f, 0.5f, 0.f});
    ball.AddComponent<SphereCollider>();
    scene.ball = &ball.AddComponent<RigidBody>();
    scene.ballEvents = &ball.AddComponent<ContactRecorder>();
    return scene;
}

}  // namespace

TEST(ContactEvents, CollisionsReachBothSidesOnceWithTheOtherLayer)
{
    TestWorld world;
    BallScene scene = BallOnFloor();
    // Several steps with a single expected line show that a lasting contact doesn't enter again.
    world.Step(3);
    EXPECT_EQ(scene.ballEvents->Take(), (Events{"CollisionEnter Floor Ground"}));
    EXPECT_EQ(scene.floorEvents->Take(), (Events{"CollisionEnter Ball Default"}));

    world.Step(40);  // resting, then asleep: the contact holds
    ASSERT_TRUE(scene.ball->IsSleeping());
    // Falling asleep must not look like the end of the contact, so no exit is expected.
    EXPECT_TRUE(scene.ballEvents->Take().empty());

    // The upward velocity has to take effect on a sleeping body for the ball to leave the floor.
    scene.ball->SetVelocity({0.f, 5.f, 0.f});
    world.Step(3);
    EXPECT_EQ(scene.ballEvents->Take(), (Events{"CollisionExit Floor Ground"}));
    EXPECT_EQ(scene.floorEvents->Take(), (Events{"CollisionExit Ball Default"}));
}

TEST(ContactEvents, ContactEndsWhenEitherSideLeavesPlay)
{
    struct Case {
        const char* name;
        std::function<void(BallScene&)> end;
        int ballExits, floorExits;  // a side that leaves play hears nothing more
    };
    // Disabling only the collider leaves the floor's recorder in play, so both sides hear the
    // exit. Deactivating or destroying an object silences its own recorder, and only the other
    // side is told. A kinematic ball no longer collides with static scenery, which ends the
    // contact for both.
    const std::vector<Case> cases{
        {"floor collider disabled", [](BallScene& s) { s.floor->GetComponent<BoxCollider>()->SetEnabled(false); }, 1, 1},
        {"floor deactivated", [](BallScene& s) { s.floor->SetActive(false); }, 1, 0},
        {"floor destroyed", [](BallScene& s) { Object::Destroy(*s.floor); }, 1, 0},
        {"ball made kinematic", [](BallScene& s) { s.ball->SetKinematic(true); }, 1, 1},
        {"ball destroyed", [](BallScene& s) { Object::Destroy(s.ball->GetGameObject()); }, 0, 1},
    };
    for (const Case& c : cases) {
        TestWorld world;
        BallScene scene = BallOnFloor();
        world.Step(2);
        // Drops the enter lines, so the counts below hold exits alone.
        scene.ballEvents->Take();
        scene.floorEvents->Take();
        // Some cases destroy a recorder, which would leave the scene's pointer dangling. The
        // handle can be tested before each use instead.
        Handle<ContactRecorder> ballEvents(scene.ballEvents);
        Handle<ContactRecorder> floorEvents(scene.floorEvents);
        Events ballSeen, floorSeen;
        c.end(scene);
        // Looking over three frames catches an exit that is sent twice, as well as one that
        // arrives a step late.
        for (int frame = 0; frame < 3; ++frame) {
            world.Step();
            // Pairs each handle with its own list by pointer, so lines are added to the outer
            // lists and not to copies.
            for (auto [handle, seen] : {std::pair{&ballEvents, &ballSeen}, std::pair{&floorEvents, &floorSeen}}) {
                if (*handle) {
                    for (const std::string& e : (*handle)->Take())
                        seen->push_back(e);
                }
            }
        }
        EXPECT_EQ(static_cast<int>(ballSeen.size()), c.ballExits) << c.name;
        EXPECT_EQ(static_cast<int>(floorSeen.size()), c.floorExits) << c.name;
        // The exit must still carry the floor's name and layer, even in the case where the floor
        // has been destroyed.
        for (const std::string& e : ballSeen)
            EXPECT_EQ(e, "CollisionExit Floor Ground") << c.name;
    }
}

TEST(ContactEvents, TriggersEnterStayAndExit)
{
    TestWorld world;
    GameObject& zone = GameObject::Create("Zone");
    zone.AddComponent<BoxCollider>().SetTrigger(true);
    auto& zoneEvents = zone.AddComponent<ContactRecorder>();
    GameObject& mover = GameObject::Create("Mover");
    mover.GetTransform().SetPosition({3.f, 0.f, 0.f});
    mover.AddComponent<SphereCollider>().SetRadius(0.25f);
    mover.AddComponent<RigidBody>().SetKinematic(true);  // a kinematic body counts
    auto& moverEvents = mover.AddComponent<ContactRecorder>();
    // The rock shares the zone's position, so the two overlap from the start. The empty list after
    // the first step shows that a pair without a body is not reported.
    GameObject& rock = GameObject::Create("Rock");  // scenery never triggers scenery
    rock.AddComponent<SphereCollider>();

    world.Step();
    EXPECT_TRUE(zoneEvents.Take().empty());
    // Moves the mover into the zone by its transform alone; the next step has to pick up the new
    // position.
    mover.GetTransform().SetPosition({0.5f, 0.f, 0.f});
    world.Step();
    EXPECT_EQ(zoneEvents.Take(), (Events{"TriggerEnter Mover Default"}));
    EXPECT_EQ(moverEvents.Take(), (Events{"TriggerEnter Zone Default"}));
    // Two steps give exactly two stay lines on each side: one per step, with no second enter.
    world.Step(2);
    EXPECT_EQ(zoneEvents.Take(), (Events{"TriggerStay Mover Default", "TriggerStay Mover Default"}));
    EXPECT_EQ(moverEvents.Take(), (Events{"TriggerStay Zone Default", "TriggerStay Zone Default"}));
    mover.GetTransform().SetPosition({3.f, 0.f, 0.f});
    world.Step();
    EXPECT_EQ(zoneEvents.Take(), (Events{"TriggerExit Mover Default"}));
    EXPECT_EQ(moverEvents.Take(), (Events{"TriggerExit Zone Default"}));
}

TEST(ContactEvents, ColliderDisabledInsideItsOwnCallbackEndsThePairOnce)
{
    TestWorld world;
    GameObject& zone = GameObject::Create("Zone");
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    GameObject& mover = GameObject::Create("Mover");
    mover.AddComponent<SphereCollider>().SetRadius(0.25f);
    // Without gravity the mover stays inside the zone, so the exit can come only from the trigger
    // being disabled.
    mover.AddComponent<RigidBody>().SetUseGravity(false);
    auto& moverEvents = mover.AddComponent<ContactRecorder>();
    moverEvents.onTriggerEnter = [&trigger] { trigger.SetEnabled(false); };
    // The extra steps would show a stay line or a repeated exit if the pair outlived the callback.
    world.Step(3);
    EXPECT_EQ(moverEvents.Take(), (Events{"TriggerEnter Zone Default", "TriggerExit Zone Default"}));
}

TEST(ContactEvents, OnlyActiveEnabledComponentsHearContacts)
{
    TestWorld world;
    BallScene scene = BallOnFloor();
    // Only the recorder is switched off, not the ball's collider, so the contact still happens and
    // the floor's side still hears it.
    scene.ballEvents->SetEnabled(false);
    world.Step(2);
    EXPECT_TRUE(scene.ballEvents->Take().empty());
    EXPECT_EQ(scene.floorEvents->Take(), (Events{"CollisionEnter Ball Default"}));
}
