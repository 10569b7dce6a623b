/*
 * Checks the arithmetic between local and world placement, reparenting in both modes, sibling
 * order and Euler angle conversion. The scenes are tiny hierarchies whose results can be worked
 * out by hand, compared within a small tolerance.
 */
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {
// Compares each axis on its own, within 0.0001, to absorb float rounding from the rotations.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
}  // namespace

TEST(Transform, ChildPlacementFollowsItsParent)
{
    TestWorld world;
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("Child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // Scale applies first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), yaw turns it
    // to (2, 0, 0), and adding 10 gives 12.
    ExpectNear(child.GetPosition(), {12, 0, 0}, "forward of a yawed, scaled parent is +X");
    ExpectNear(child.GetForward(), {1, 0, 0}, "child forward turns with the parent");

    child.SetPosition({10, 4, 0});
    // The world offset is (0, 4, 0). Yaw leaves y alone and the scale of 2 halves it.
    ExpectNear(child.GetLocalPosition(), {0, 2, 0}, "world to local divides the scale");
    ExpectNear(parent.InverseTransformPoint(child.GetPosition()), child.GetLocalPosition(), "inverse point");
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocalValues)
{
    TestWorld world;
    Transform& a = GameObject::Create("A").GetTransform();
    a.SetPosition({1, 2, 3});
    Transform& b = GameObject::Create("B").GetTransform();
    b.SetPosition({5, 5, 5});

    b.SetParent(&a, true);
    ExpectNear(b.GetPosition(), {5, 5, 5}, "world position stays");
    // 5-1, 5-2 and 5-3, since the parent is neither rotated nor scaled.
    ExpectNear(b.GetLocalPosition(), {4, 3, 2}, "local becomes relative");

    Transform& c = GameObject::Create("C").GetTransform();
    c.SetLocalPosition({1, 0, 0});
    c.SetParent(&a, false);
    // The local (1, 0, 0) is now measured from A at (1, 2, 3), so the world position changes.
    ExpectNear(c.GetPosition(), {2, 2, 3}, "local values kept");
    EXPECT_EQ(a.GetChildCount(), 2);
    EXPECT_EQ(a.Find("C"), &c);
    // New children are appended, so C comes after B until it is moved to the front.
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    c.SetAsFirstSibling();
    EXPECT_EQ(a.GetChild(0), &c);

    // C is already a child of A. The refusal logs an error and leaves A a root.
    a.SetParent(&c);  // a cycle is refused
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "cannot become its own descendant"));
    EXPECT_EQ(a.GetParent(), nullptr);
}

TEST(Transform, EulerAnglesRoundTrip)
{
    TestWorld world;
    Transform& t = GameObject::Create("T").GetTransform();
    for (const glm::vec3& euler : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(350, 45, 5)}) {
        t.SetLocalEulerAngles(euler);
        const glm::quat back = Quat::Euler(t.GetLocalEulerAngles());
        // Compares rotations, not angles, because different angle triples can describe the same
        // turn. The absolute value is needed since q and -q are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(back, t.GetLocalRotation())), 1.f, 1e-5f);
    }
}
