/*
 * Builds small scenes of bodies tied together by joints, steps them and judges the result from
 * transforms, sleep state, collision callbacks and the log. Each test makes its TestWorld first,
 * then the objects, and only then steps. The ragdoll is built from the pelvis outwards, because a
 * limb needs its parent's body both as transform parent and as the body its joint connects to.
 * Where each joint sits in its parent's frame is recorded before any step, so that a test can
 * later measure how far the simulation let the joint drift.
 */
#include "engine/physics/LinkJoint.h"

#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The slab is 1 high and centred at y = -0.5, so its top face is y = 0. Layer 8 gets the name that
// GroundCounter looks up, so a test that counts ground contacts has to call this first.
void Floor()
{
    Layers::SetName(8, "Ground");
    GameObject& floor = GameObject::Create("Floor");
    floor.SetLayer(8);
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<BoxCollider>().SetSize({20.f, 1.f, 20.f});
}

// Counts the moments a contact begins, not the contacts that are current: a part that lifts off
// and lands again can raise the count again. The ground is recognised by its layer's name, not by
// the object.
class GroundCounter : public Component {
public:
    int groundContacts = 0;
    void OnCollisionEnter(const Collision& c) override
    {
        if (Layers::LayerToName(c.GetGameObject().GetLayer()) == "Ground")
            ++groundContacts;
    }
};

// One part of a ragdoll: a bone object with a body, a collider and a joint to its parent part.
struct Part {
    // Both pointers are borrowed from components on the bone object. They are good only while the
    // world that the object lives in exists.
    RigidBody* body = nullptr;
    LinkJoint* joint = nullptr;
    Vector3 jointInParent{0.f};  // where the joint sits in the parent part's frame, before any step
};

RigidBody& AddBody(GameObject& object, bool kinematic)
{
    auto& body = object.AddComponent<RigidBody>();
    body.SetKinematic(kinematic);
    return body;
}

// The bone's origin is the joint itself and the capsule extends away from it, so the part turns
// about its end and not its middle. The body is added before the joint, which needs a body on its
// own object to work with.
Part Limb(const std::string& name, RigidBody& parent, const Vector3& localPosition, float length, bool kinematic)
{
    GameObject& bone = GameObject::Create(name, &parent.GetTransform());
    bone.GetTransform().SetLocalPosition(localPosition);
    auto& capsule = bone.AddComponent<CapsuleCollider>();
    // A length of 0.4 puts the centre at y = -0.2, below the joint, as for a leg. The spine passes
    // -0.35, which puts the centre at +0.175, above the joint.
    capsule.SetCenter({0.f, -length * 0.5f, 0.f});
    capsule.SetRadius(0.05f);
    capsule.SetHeight(length);
    Part part;
    part.body = &AddBody(bone, kinematic);
    part.joint = &bone.AddComponent<LinkJoint>();
    part.joint->SetConnectedBody(parent);
    // The bone is a child of the parent, so this equals localPosition apart from rounding. Being
    // in the parent's frame, it can be turned back into a world position after the parent has
    // moved and turned.
    part.jointInParent = parent.GetTransform().InverseTransformPoint(bone.GetTransform().GetPosition());
    return part;
}

// Pelvis, spine and head, two thighs and two calves, nested as a skeleton is.
struct Ragdoll {
    RigidBody* pelvis = nullptr;
    // The order is fixed by Create: left thigh, left calf, right thigh, right calf, spine, head.
    // Tests pick parts by index, so a new part belongs at the end.
    std::vector<Part> parts;

    static Ragdoll Create(bool kinematic)
    {
        Ragdoll ragdoll;
        GameObject& pelvis = GameObject::Create("Pelvis");
        pelvis.GetTransform().SetPosition({0.f, 1.f, 0.f});
        pelvis.GetTransform().SetRotation(Quat::Euler(10.f, 0.f, 20.f));  // leaning, so that it topples
        pelvis.AddComponent<BoxCollider>().SetSize({0.3f, 0.15f, 0.15f});
        ragdoll.pelvis = &AddBody(pelvis, kinematic);
        for (float side : {-1.f, 1.f}) {
            // With side = -1 the hip joint is at x = -0.1, with side = 1 at x = 0.1. The calf
            // below starts at y = -0.4 in the thigh's frame, which is where a thigh of length 0.4
            // ends.
            const Part thigh = Limb(side < 0.f ? "LThigh" : "RThigh", *ragdoll.pelvis, {0.1f * side, -0.05f, 0.f}, 0.4f, kinematic);
            ragdoll.parts.push_back(thigh);
            ragdoll.parts.push_back(Limb(side < 0.f ? "LCalf" : "RCalf", *thigh.body, {0.f, -0.4f, 0.f}, 0.4f, kinematic));
        }
        const Part spine = Limb("Spine", *ragdoll.pelvis, {0.f, 0.08f, 0.f}, -0.35f, kinematic);
        ragdoll.parts.push_back(spine);
        GameObject& head = GameObject::Create("Head", &spine.body->GetTransform());
        // The spine's length, so the neck joint sits at its far end. The skull's centre is one
        // radius above the joint, so the sphere just reaches down to it.
        head.GetTransform().SetLocalPosition({0.f, 0.35f, 0.f});
        auto& skull = head.AddComponent<SphereCollider>();
        skull.SetCenter({0.f, 0.1f, 0.f});
        skull.SetRadius(0.1f);
        Part headPart;
        headPart.body = &AddBody(head, kinematic);
        headPart.joint = &head.AddComponent<LinkJoint>();
        headPart.joint->SetConnectedBody(*spine.body);
        headPart.jointInParent = spine.body->GetTransform().InverseTransformPoint(head.GetTransform().GetPosition());
        ragdoll.parts.push_back(headPart);
        return ragdoll;
    }

    // One part still awake is enough to make this false, so it marks the moment when the whole
    // ragdoll has settled.
    [[nodiscard]] bool AllAsleep() const
    {
        bool asleep = pelvis->IsSleeping();
        for (const Part& part : parts)
            asleep = asleep && part.body->IsSleeping();
        return asleep;
    }

    // The pelvis comes first and the rest follow in the order of parts. Two results can therefore
    // be compared element by element, and index 0 is the pelvis.
    [[nodiscard]] std::vector<Vector3> Positions() const
    {
        std::vector<Vector3> positions{pelvis->GetTransform().GetPosition()};
        for (const Part& part : parts)
            positions.push_back(part.body->GetTransform().GetPosition());
        return positions;
    }

    void SetKinematic(bool kinematic)
    {
        pelvis->SetKinematic(kinematic);
        for (const Part& part : parts)
            part.body->SetKinematic(kinematic);
    }
};

std::vector<Vector3> FallAndSettle(TestWorld& world, Ragdoll& ragdoll)
{
    // A fatal assertion needs a function that returns void, so a ragdoll that doesn't settle
    // within 1500 steps fails the test here but its positions are still returned.
    EXPECT_TRUE(world.StepUntil([&] { return ragdoll.AllAsleep(); }, 1500));
    return ragdoll.Positions();
}

}  // namespace

// The arm starts level, with its origin on the anchor and its free end at x = 1. Let go, it should
// swing through the lowest point, rise on the other side and at last hang still.
TEST(LinkJoint, PendulumSwingsDownOnItsPinnedJoint)
{
    TestWorld world;
    GameObject& anchor = GameObject::Create("Anchor");
    anchor.GetTransform().SetPosition({0.f, 2.f, 0.f});
    RigidBody& anchorBody = AddBody(anchor, true);
    GameObject& arm = GameObject::Create("Arm");
    arm.GetTransform().SetPosition({0.f, 2.f, 0.f});
    auto& capsule = arm.AddComponent<CapsuleCollider>();
    capsule.SetDirection(ECapsuleDirection::X);
    capsule.SetCenter({0.5f, 0.f, 0.f});
    capsule.SetRadius(0.05f);
    capsule.SetHeight(1.f);
    RigidBody& armBody = AddBody(arm, false);
    arm.AddComponent<LinkJoint>().SetConnectedBody(anchorBody);

    float farthestBack = 1.f;
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        // The free end swings back again, so the smallest x of all 120 frames is kept. Looking
        // only at the last frame could catch the arm anywhere on its path.
        farthestBack = std::min(farthestBack, arm.GetTransform().TransformPoint({1.f, 0.f, 0.f}).x);
    }
    EXPECT_LT(farthestBack, -0.5f) << "swings through the bottom and up the other side";
    ASSERT_TRUE(world.StepUntil([&] { return armBody.IsSleeping(); }, 3000));
    EXPECT_LT(Vec3::Distance(arm.GetTransform().GetPosition(), {0.f, 2.f, 0.f}), 1e-4f) << "held at the joint";
    const Vector3 end = arm.GetTransform().TransformPoint({1.f, 0.f, 0.f});
    // The anchor is at y = 2 and the arm is 1 long, so the free end of a hanging arm is at y = 1.
    EXPECT_LT(Vec3::Distance(end, {0.f, 1.f, 0.f}), 0.03f) << "hangs straight down at full length";
    EXPECT_TRUE(anchorBody.IsSleeping());
}

TEST(LinkJoint, RagdollFallsToTheFloorInOnePiece)
{
    TestWorld world;
    Floor();
    Ragdoll ragdoll = Ragdoll::Create(false);
    // Index 1 is the left calf. The counter is added before the first step, so that it is there
    // when the calf first touches down.
    auto& calfContacts = ragdoll.parts[1].body->GetGameObject().AddComponent<GroundCounter>();
    const float startHeight = ragdoll.pelvis->GetTransform().GetPosition().y;
    FallAndSettle(world, ragdoll);

    EXPECT_LT(ragdoll.pelvis->GetTransform().GetPosition().y, startHeight - 0.5f) << "down on the floor";
    for (const Part& part : ragdoll.parts) {
        const Transform& bone = part.body->GetTransform();
        const Transform& parent = part.joint->GetConnectedBody()->GetTransform();
        // Carries the recorded joint point along with the parent's present pose and compares it
        // with where the bone really is. The difference is how far the joint has been pulled
        // apart, at most 1 cm.
        EXPECT_LT(Vec3::Distance(bone.GetPosition(), parent.TransformPoint(part.jointInParent)), 0.01f)
            << bone.GetGameObject().GetName() << " stays on its joint";
        // The floor's top is y = 0. The allowance of 0.02 leaves room for the slight overlap in
        // which bodies come to rest.
        for (Collider* collider : bone.GetGameObject().GetComponents<Collider>())
            EXPECT_GT(collider->GetBounds().Min().y, -0.02f) << bone.GetGameObject().GetName() << " above the floor";
    }
    EXPECT_GE(calfContacts.groundContacts, 1);
}

TEST(LinkJoint, RagdollFallIsTheSameEachRun)
{
    // Declared outside the block so that it outlives the first world, which is destroyed before
    // the second one is built.
    std::vector<Vector3> first;
    {
        TestWorld world;
        Floor();
        Ragdoll ragdoll = Ragdoll::Create(false);
        first = FallAndSettle(world, ragdoll);
    }
    TestWorld world;
    Floor();
    Ragdoll ragdoll = Ragdoll::Create(false);
    // Compared without tolerance: the same start must give the very same floats, so even a change
    // in the order of calculations between runs would show.
    EXPECT_EQ(FallAndSettle(world, ragdoll), first);
}

// Kinematic parts must not move at all, joints included, so the pose is compared exactly. After
// the release the same ragdoll has to start falling without any further call to wake it.
TEST(LinkJoint, KinematicRagdollHoldsItsPoseUntilReleased)
{
    TestWorld world;
    Floor();
    Ragdoll ragdoll = Ragdoll::Create(true);
    const std::vector<Vector3> pose = ragdoll.Positions();
    world.Step(20);
    EXPECT_TRUE(ragdoll.AllAsleep());
    EXPECT_EQ(ragdoll.Positions(), pose);

    ragdoll.SetKinematic(false);
    world.Step(20);
    EXPECT_LT(ragdoll.pelvis->GetTransform().GetPosition().y, pose[0].y - 0.1f);
}

TEST(LinkJoint, JointWithoutItsOwnBodyIsReportedOnce)
{
    TestWorld world;
    GameObject& anchor = GameObject::Create("Anchor");
    RigidBody& anchorBody = AddBody(anchor, true);
    // The object gets a joint but no body, which the joint can only report when it is stepped.
    // Three steps with one message show that the report isn't repeated on each step.
    GameObject::Create("Loose").AddComponent<LinkJoint>().SetConnectedBody(anchorBody);
    world.Step(3);
    EXPECT_EQ(world.Log().CountContaining("LinkJoint->Step: the joint on Loose"), 1);
}
