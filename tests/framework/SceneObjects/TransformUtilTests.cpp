/*
 * Checks the transform helpers on a live parent and child, comparing the results with coordinates
 * worked out by hand. The fixture places the parent at (10, 20, 30) with scale 2 and no rotation,
 * so a world position under it is the parent's position plus twice the local one. Position and
 * parenting checks run from tables whose rows name the call and the expected result, while layers,
 * reset and child removal are followed step by step. A world step stands between removing children
 * and checking that they are gone.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "framework/SceneObjects/TransformUtil.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <vector>

using namespace Nuvo::Core;

namespace {

// Compares axis by axis within 1e-4 to absorb float rounding. The expectations are non-fatal, so
// one call can report several wrong axes, and the label tells which table row they came from.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what)
{
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << what << " axis " << axis;
    }
}

class TransformUtilTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the world has to exist before objects are
    // created in it, and the parent before the child that takes its transform.
    TestWorld world;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());

    void SetUp() override
    {
        // On x the child ends at 10 + 2 * 1 = 12; y and z follow the same sum.
        parent.GetTransform().SetPosition({10.f, 20.f, 30.f});
        parent.GetTransform().SetLocalScale(glm::vec3(2.f));
        child.GetTransform().SetLocalPosition({1.f, 2.f, 3.f});  // world (12, 24, 36)
    }
};

TEST_F(TransformUtilTest, AxisSettersAndAddersTouchOneCoordinate)
{
    using Op = void (*)(Transform&, float);
    struct Case {
        const char* name;
        Op op;
        float value;
        glm::vec3 world;
    };
    // World setters land on the value itself, local ones pass through the parent: SetLocalPosX(0)
    // gives 10 + 2 * 0 = 10, AddPosX(1) gives 12 + 1 = 13, and AddLocalPosX(1) gives 10 + 2 * (1 +
    // 1) = 14.
    const std::vector<Case> cases{
        {"SetPosX", &TransformExtensions::SetPosX, 0.f, {0.f, 24.f, 36.f}},
        {"SetPosY", &TransformExtensions::SetPosY, 0.f, {12.f, 0.f, 36.f}},
        {"SetPosZ", &TransformExtensions::SetPosZ, 0.f, {12.f, 24.f, 0.f}},
        {"SetLocalPosX", &TransformExtensions::SetLocalPosX, 0.f, {10.f, 24.f, 36.f}},
        {"SetLocalPosY", &TransformExtensions::SetLocalPosY, 0.f, {12.f, 20.f, 36.f}},
        {"SetLocalPosZ", &TransformExtensions::SetLocalPosZ, 0.f, {12.f, 24.f, 30.f}},
        {"AddPosX", &TransformExtensions::AddPosX, 1.f, {13.f, 24.f, 36.f}},
        {"AddPosY", &TransformExtensions::AddPosY, 1.f, {12.f, 25.f, 36.f}},
        {"AddPosZ", &TransformExtensions::AddPosZ, 1.f, {12.f, 24.f, 37.f}},
        {"AddLocalPosX", &TransformExtensions::AddLocalPosX, 1.f, {14.f, 24.f, 36.f}},
        {"AddLocalPosY", &TransformExtensions::AddLocalPosY, 1.f, {12.f, 26.f, 36.f}},
        {"AddLocalPosZ", &TransformExtensions::AddLocalPosZ, 1.f, {12.f, 24.f, 38.f}},
    };
    for (const Case& c : cases) {
        // Every row moves the same child, so the start position is restored first; otherwise the
        // expected values would depend on row order.
        child.GetTransform().SetLocalPosition({1.f, 2.f, 3.f});
        c.op(child.GetTransform(), c.value);
        ExpectNear(child.GetTransform().GetPosition(), c.world, c.name);
    }
}

TEST_F(TransformUtilTest, LayersOfChildrenOrOfSelfAndChildren)
{
    // A second level below the parent shows that the layer reaches all descendants, not just
    // direct children.
    GameObject& grandChild = GameObject::Create("GrandChild", &child.GetTransform());
    TransformUtil::SetChildLayer(parent.GetTransform(), 8);
    EXPECT_EQ(parent.GetLayer(), 0);
    EXPECT_EQ(child.GetLayer(), 8);
    EXPECT_EQ(grandChild.GetLayer(), 8);

    TransformUtil::SetSelfAndChildLayer(parent.GetTransform(), 9);
    EXPECT_EQ(parent.GetLayer(), 9);
    EXPECT_EQ(grandChild.GetLayer(), 9);
}

TEST_F(TransformUtilTest, SetParentPlacesByStayOption)
{
    // Local keeps the numbers, so x becomes 10 + 2 * 4 = 18 in the world. World keeps the place,
    // so the local position becomes ((4 - 10) / 2, (0 - 20) / 2, (0 - 30) / 2) = (-3, -10, -15)
    // and the scale 1 / 2. Reset drops the object onto the parent's origin.
    struct Case {
        const char* name;
        TransformUtil::StayOption option;
        glm::vec3 local, world, localScale;
    };
    // A root at (4, 0, 0) moves under the parent at (10, 20, 30) with scale 2.
    const std::vector<Case> cases{
        {"local", TransformUtil::StayOption::Local, {4.f, 0.f, 0.f}, {18.f, 20.f, 30.f}, glm::vec3(1.f)},
        {"world", TransformUtil::StayOption::World, {-3.f, -10.f, -15.f}, {4.f, 0.f, 0.f}, glm::vec3(0.5f)},
        {"reset", TransformUtil::StayOption::Reset, {0.f, 0.f, 0.f}, {10.f, 20.f, 30.f}, glm::vec3(1.f)},
    };
    for (const Case& c : cases) {
        Transform& moved = GameObject::Create(c.name).GetTransform();
        moved.SetPosition({4.f, 0.f, 0.f});
        moved.SetLocalEulerAngles({0.f, 30.f, 0.f});
        TransformUtil::SetParent(moved, &parent.GetTransform(), c.option);
        EXPECT_EQ(moved.GetParent(), &parent.GetTransform()) << c.name;
        ExpectNear(moved.GetLocalPosition(), c.local, c.name);
        ExpectNear(moved.GetPosition(), c.world, c.name);
        ExpectNear(moved.GetLocalScale(), c.localScale, c.name);
    }
    Transform& defaulted = GameObject::Create("Defaulted").GetTransform();
    defaulted.SetPosition({4.f, 0.f, 0.f});
    // With no option given, a local x of 4 rules out the other two modes, which would give -3 or
    // 0.
    TransformExtensions::SetParent(defaulted, &parent.GetTransform());
    ExpectNear(defaulted.GetLocalPosition(), {4.f, 0.f, 0.f}, "the default keeps local values");
}

TEST_F(TransformUtilTest, ResetAndRemoveAllChildren)
{
    child.GetTransform().SetLocalEulerAngles({10.f, 20.f, 30.f});
    child.GetTransform().SetLocalScale(glm::vec3(3.f));
    TransformExtensions::Reset(child.GetTransform());
    ExpectNear(child.GetTransform().GetLocalPosition(), glm::vec3(0.f), "position");
    ExpectNear(child.GetTransform().GetLocalScale(), glm::vec3(1.f), "scale");
    // A unit quaternion with w = 1 has no rotation left in it.
    EXPECT_FLOAT_EQ(child.GetTransform().GetLocalRotation().w, 1.f);

    // With two children, removal has to cope with more than one entry.
    GameObject::Create("Second", &parent.GetTransform());
    // The handle is taken while the child still exists, so it can report afterwards that the
    // object is gone.
    const Handle<GameObject> first(child);
    TransformUtil::RemoveAllChildren(parent.GetTransform());
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0);
    EXPECT_TRUE(Handle<GameObject>(parent)) << "the transform's own object stays";
}

}  // namespace
