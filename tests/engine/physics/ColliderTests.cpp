/*
 * Checks how colliders turn their local settings into world-space shapes and how they find the
 * body they belong to. The shape test hangs one child under a moved, turned and unevenly scaled
 * parent, so everything the child's colliders report comes from inherited placement. The body test
 * changes the hierarchy's components between lookups to show that the answer follows them.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <variant>

using engine::detail::BoxShape;
using engine::detail::CapsuleShape;
using engine::detail::SphereShape;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_LT(Vec3::Distance(actual, expected), 1e-5f) << what;
}

}  // namespace

TEST(Collider, ShapesFollowTheirObjectsPlacementAndScale)
{
    TestWorld world;
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({1.f, 2.f, 3.f});
    parent.GetTransform().SetRotation(Quat::Euler(0.f, 90.f, 0.f));
    // Three different scales make it visible which axis each shape takes its scale from.
    parent.GetTransform().SetLocalScale({2.f, 3.f, 4.f});
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());

    auto& box = child.AddComponent<BoxCollider>();
    box.SetCenter({0.5f, 0.f, 0.f});
    box.SetSize({1.f, 1.f, 2.f});
    // Asking the variant for the wrong shape throws, so this line also checks the shape's type.
    const auto boxShape = std::get<BoxShape>(box.GetWorldShape());
    ExpectNear(boxShape.center, {1.f, 2.f, 2.f}, "box centre: local +X turned to world -Z, scaled by 2");
    // Each half extent is size x scale / 2: 1 x 2 / 2 = 1, 1 x 3 / 2 = 1.5 and 2 x 4 / 2 = 4. They
    // stay in the box's own axes, before rotation.
    ExpectNear(boxShape.halfExtents, {1.f, 1.5f, 4.f}, "box half size in its own axes");

    auto& sphere = child.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    // A sphere can't stretch unevenly, so its radius takes the largest scale: 0.5 x 4 = 2.
    EXPECT_FLOAT_EQ(std::get<SphereShape>(sphere.GetWorldShape()).radius, 2.f) << "the largest scale";

    auto& capsule = child.AddComponent<CapsuleCollider>();
    capsule.SetDirection(ECapsuleDirection::X);
    capsule.SetRadius(0.25f);
    capsule.SetHeight(2.f);
    const auto capsuleShape = std::get<CapsuleShape>(capsule.GetWorldShape());
    EXPECT_FLOAT_EQ(capsuleShape.radius, 1.f) << "radius by the larger of the other two scales (4)";
    // The scaled height is 4, so each end lies 4 / 2 - 1 = 1 from the centre at z 3, giving 4 and
    // 2.
    ExpectNear(capsuleShape.a, {1.f, 2.f, 4.f}, "segment: half of 2 x 2 minus the radius, along world -Z");
    ExpectNear(capsuleShape.b, {1.f, 2.f, 2.f}, "segment end");

    // The quarter turn lays the box's long z axis along world x, so x runs 1 ± 4, y 2 ± 1.5 and z
    // 2 ± 1.
    const Bounds bounds = box.GetBounds();
    ExpectNear(bounds.Min(), {-3.f, 0.5f, 1.f}, "bounds min");
    ExpectNear(bounds.Max(), {5.f, 3.5f, 3.f}, "bounds max");
}

TEST(Collider, ShortCapsuleIsASphere)
{
    TestWorld world;
    auto& capsule = GameObject::Create("Capsule").AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // Half the height, 0.2, is less than the radius, so the segment's length is held at 0 rather
    // than turning negative and both ends meet.
    capsule.SetHeight(0.4f);
    const auto shape = std::get<CapsuleShape>(capsule.GetWorldShape());
    EXPECT_EQ(shape.a, shape.b);
    EXPECT_FLOAT_EQ(shape.radius, 0.5f);
}

TEST(Collider, AttachedBodyIsTheNearestOnItselfOrAbove)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Root");
    auto& rootBody = root.AddComponent<RigidBody>();
    GameObject& limb = GameObject::Create("Limb", &root.GetTransform());
    GameObject& hand = GameObject::Create("Hand", &limb.GetTransform());
    auto& handCollider = hand.AddComponent<SphereCollider>();
    EXPECT_EQ(handCollider.GetAttachedRigidBody(), &rootBody);
    // A body added later and nearer takes over from the root's, so the answer can't be fixed when
    // the collider is created.
    auto& limbBody = limb.AddComponent<RigidBody>();
    EXPECT_EQ(handCollider.GetAttachedRigidBody(), &limbBody);
    auto& scenery = GameObject::Create("Floor").AddComponent<BoxCollider>();
    EXPECT_EQ(scenery.GetAttachedRigidBody(), nullptr);
}
