/*
 * Casts rays down one fixed row of colliders and checks which are hit, in what order and at what
 * distance. The row mixes shapes, layers and a trigger, so that one ray can test masks, reach and
 * sorting together. Each test builds the row anew in its own TestWorld, since some tests disable
 * or destroy parts of it.
 */
#include "engine/physics/Physics.h"

#include "TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colliders along +Z from the origin: a sphere at 2 on "Ignore Raycast", a trigger box at 4, a
// capsule at 6 on layer 8 and a box at 8.
struct Lineup {
    Collider* ignored = nullptr;
    Collider* trigger = nullptr;
    Collider* capsule = nullptr;
    Collider* box = nullptr;
};

// Returns the new collider so that the caller can go on setting it up. Its size stays at the
// default, on which the distances expected in the tests depend.
template <class T>
T& Place(const std::string& name, float z, int layer = 0)
{
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition({0.f, 0.f, z});
    object.SetLayer(layer);
    return object.AddComponent<T>();
}

Lineup MakeLineup()
{
    Lineup lineup;
    lineup.ignored = &Place<SphereCollider>("Ignored", 2.f, Physics::IgnoreRaycastLayer);
    auto& trigger = Place<BoxCollider>("Trigger", 4.f);
    trigger.SetTrigger(true);
    lineup.trigger = &trigger;
    lineup.capsule = &Place<CapsuleCollider>("Capsule", 6.f, 8);
    lineup.box = &Place<BoxCollider>("Box", 8.f);
    return lineup;
}

std::vector<std::string> Names(const std::vector<RaycastHit>& hits)
{
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.collider->GetGameObject().GetName());
    return names;
}

const Ray Forward{{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};

}  // namespace

TEST(Physics, RaycastFindsTheNearestColliderOnTheMaskedLayers)
{
    TestWorld world;
    const Lineup lineup = MakeLineup();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward, hit));
    EXPECT_EQ(hit.collider, lineup.trigger) << "ignore-raycast layer skipped, triggers hit";
    // The box is centred at z = 4 and its near face is half a unit closer: 4 - 0.5 = 3.5.
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);
    EXPECT_EQ(hit.normal, Vector3(0.f, 0.f, -1.f));

    // The mask has one bit per layer, so 1 << 8 lets through layer 8 alone and the nearer trigger
    // on layer 0 is passed over.
    ASSERT_TRUE(Physics::Raycast(Forward, hit, Physics::Infinity, 1 << 8));
    EXPECT_EQ(hit.collider, lineup.capsule);
    // -1 has every bit set, including that of the layer which the default mask leaves out, so the
    // sphere at 2 is now the nearest.
    ASSERT_TRUE(Physics::Raycast(Forward, hit, Physics::Infinity, -1));
    EXPECT_EQ(hit.collider, lineup.ignored);
    EXPECT_FALSE(Physics::Raycast(Forward, hit, 3.4f)) << "beyond maxDistance";

    // Ten times as long as Forward. If the direction were used without normalizing it, the same
    // face would be reported at 0.35.
    const Ray longDirection{{0.f, 0.f, 0.f}, {0.f, 0.f, 10.f}};
    ASSERT_TRUE(Physics::Raycast(longDirection, hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.5f) << "distances are in world units, not ray lengths";
    EXPECT_FALSE(Physics::Raycast(Ray{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}}, hit)) << "no direction, no hit";
}

TEST(Physics, RaycastAllListsHitsNearestFirst)
{
    TestWorld world;
    MakeLineup();
    EXPECT_EQ(Names(Physics::RaycastAll(Forward)), (std::vector<std::string>{"Trigger", "Capsule", "Box"}));
    // A reach of 7 takes in the capsule around z = 6 but ends short of the last box, whose near
    // face is at 8 - 0.5 = 7.5.
    EXPECT_EQ(Names(Physics::RaycastAll(Forward, 7.f, -1)), (std::vector<std::string>{"Ignored", "Trigger", "Capsule"}));
    EXPECT_TRUE(Physics::RaycastAll(Ray{{0.f, 0.f, 0.f}, {0.f, 0.f, -1.f}}).empty());
}

TEST(Physics, RaycastSkipsCollidersOutOfPlay)
{
    TestWorld world;
    const Lineup lineup = MakeLineup();
    // Three ways to leave play: the component is disabled, its object is inactive, or the object
    // is destroyed. The first two take effect at once, the third only when the frame ends.
    lineup.trigger->SetEnabled(false);
    lineup.capsule->GetGameObject().SetActive(false);
    Object::Destroy(lineup.box->GetGameObject());
    EXPECT_EQ(Names(Physics::RaycastAll(Forward)), (std::vector<std::string>{"Box"})) << "destroyed at the end of the frame";
    world.Step();
    EXPECT_TRUE(Physics::RaycastAll(Forward).empty());
}
