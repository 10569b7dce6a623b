/*
 * Checks the helpers that add or remove components and that copy templates into the scene. A
 * template is registered under a path, and the tests copy it by path, by object and by component,
 * with and without a parent. They compare where the copy lands and what is returned when the
 * template or the wanted component is missing. Destruction is deferred, so a test steps the world
 * before it checks that something is gone.
 */
#include "TestWorld.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneObjects/ObjectUtil.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <vector>

using namespace Nuvo::Core;

namespace {

class Marker : public Component {};
// Is not part of the template and is not registered by name, so it stands for the component a copy
// lacks.
class Other : public Component {};

// The root's offset shows how a copy is placed, and the child "Part" shows that children are
// copied as well.
GameObject& BuildTemplate(BuildContext& ctx)
{
    GameObject& root = ctx.Create("Template");
    root.AddComponent<Marker>();
    root.GetTransform().SetLocalPosition({4.f, 0.f, 0.f});
    ctx.Create("Part", &root.GetTransform());
    return root;
}

class ObjectUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrefabRegistry::Register("Test/Template", &BuildTemplate);
        TypeRegistry::RegisterComponent<Marker>("Test.Marker");
        // The parent is moved and scaled so that the three stay options give three different local
        // positions.
        parent.GetTransform().SetPosition({10.f, 20.f, 30.f});
        parent.GetTransform().SetLocalScale(glm::vec3(2.f));
    }

    TestWorld world;
    // Declared after the world, because the object is created in it.
    GameObject& parent = GameObject::Create("Parent");
};

TEST_F(ObjectUtilTest, GetOrAddComponentAddsOnlyWhenMissing)
{
    GameObject& object = GameObject::Create("Object");
    Marker* added = ObjectUtil::GetOrAddComponent<Marker>(object);
    ASSERT_NE(added, nullptr);
    // The typed call, the call on a component and the call by registered name all find the one
    // Marker, so the object still has a single one at the end.
    EXPECT_EQ(GameObjectExtensions::GetOrAddComponent<Marker>(*added), added) << "a component stands for its object";
    EXPECT_EQ(ObjectUtil::GetOrAddComponent(object, "Test.Marker"), added);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);

    GameObject& bare = GameObject::Create("Bare");
    EXPECT_NE(dynamic_cast<Marker*>(ComponentExtensions::GetOrAddComponent(bare, "Test.Marker")), nullptr);
    // An unregistered name gives null and an error in the log, not an exception.
    EXPECT_EQ(ObjectUtil::GetOrAddComponent(bare, "Test.Unknown"), nullptr);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error,
                                     "GameObjectUtil->GetOrAddComponent: component [Test.Unknown] can NOT be added."));
}

TEST_F(ObjectUtilTest, RemoveComponentDestroysOnlyThatComponent)
{
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Marker>();
    object.AddComponent<Other>();
    ObjectUtil::RemoveComponent<Marker>(object);
    ObjectUtil::RemoveComponent<Marker>(object);  // still pending: destroyed once
    // The component is still pending until the step has run, which is why the checks come after
    // it.
    world.Step();
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_NE(object.GetComponent<Other>(), nullptr);

    object.AddComponent<Marker>();
    ObjectUtil::RemoveComponent(object, "Test.Marker");
    world.Step();
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
}

TEST_F(ObjectUtilTest, InstantiatePlacesTheCopyByStayOption)
{
    struct Case {
        const char* name;
        ObjectUtil::StayOption option;
        glm::vec3 local;
    };
    // The template's root sits at (4, 0, 0); the parent at (10, 20, 30) with scale 2.
    const std::vector<Case> cases{
        {"local", ObjectUtil::StayOption::Local, {4.f, 0.f, 0.f}},
        {"world", ObjectUtil::StayOption::World, {-3.f, -10.f, -15.f}},
        {"reset", ObjectUtil::StayOption::Reset, {0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        GameObject* copy = ObjectUtil::Instantiate("Test/Template", &parent.GetTransform(), c.option);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->GetTransform().GetParent(), &parent.GetTransform()) << c.name;
        const glm::vec3 local = copy->GetTransform().GetLocalPosition();
        EXPECT_NEAR(glm::distance(local, c.local), 0.f, 1e-4f) << c.name;

        GameObject* again = ObjectUtil::Instantiate(copy, &parent.GetTransform(), c.option);
        ASSERT_NE(again, nullptr) << c.name << ": a copy built from a template is a template too";
        EXPECT_NE(again->GetTransform().Find("Part"), nullptr) << c.name;
    }
    // The cast selects the overload that takes an object. A null template gives null back.
    EXPECT_EQ(ObjectUtil::Instantiate(static_cast<const GameObject*>(nullptr), nullptr, ObjectUtil::StayOption::Local),
              nullptr);
}

TEST_F(ObjectUtilTest, TypedInstantiateGivesTheCopysComponentOrNone)
{
    Marker* fromPath = ObjectUtil::Instantiate<Marker>("Test/Template", &parent.GetTransform(), ObjectUtil::StayOption::Local);
    ASSERT_NE(fromPath, nullptr);
    // A component stands for its whole object here: the object is copied and the matching
    // component of the copy is returned.
    Marker* fromComponent = ObjectUtil::Instantiate(fromPath, nullptr, ObjectUtil::StayOption::Local);
    ASSERT_NE(fromComponent, nullptr);
    EXPECT_NE(fromComponent, fromPath);

    EXPECT_EQ(ObjectUtil::Instantiate<Other>(&fromPath->GetGameObject(), nullptr, ObjectUtil::StayOption::Local), nullptr)
        << "the template has no Other: nothing is copied";
    // Counted after the copy made without a parent above, which is itself a root of the active
    // scene.
    const int rootsBefore = static_cast<int>(SceneManager::GetActiveScene().GetRootGameObjects().size());
    EXPECT_EQ(ObjectUtil::Instantiate<Other>("Test/Template", nullptr, ObjectUtil::StayOption::Local), nullptr);
    // From a path the missing component is found out only on the finished copy, which is then
    // destroyed. The step lets that take effect before the roots are counted again.
    world.Step();
    EXPECT_EQ(static_cast<int>(SceneManager::GetActiveScene().GetRootGameObjects().size()), rootsBefore)
        << "a copy without the component is not left behind";
}

// These calls return references, so the caller gets an object in each case: a copy where the
// template exists, otherwise a new object placed by the same parent rule.
TEST_F(ObjectUtilTest, InstantiateOrCreateFallsBackToAnEmptyObjectUnderTheParent)
{
    GameObject& created = ObjectUtil::InstantiateOrCreate("Test/Missing", &parent.GetTransform(), ObjectUtil::StayOption::Reset);
    EXPECT_EQ(created.GetName(), "GameObject");
    EXPECT_EQ(created.GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_NEAR(glm::distance(created.GetTransform().GetLocalPosition(), glm::vec3(0.f)), 0.f, 1e-5f);

    Other& withComponent = ObjectUtil::InstantiateOrCreate<Other>(static_cast<const Other*>(nullptr), &parent.GetTransform(),
                                                                  ObjectUtil::StayOption::Local);
    EXPECT_EQ(withComponent.GetTransform().GetParent(), &parent.GetTransform());

    // Where the typed Instantiate returns null for this template, this form adds the missing
    // component to the copy.
    Other& added = ObjectUtil::InstantiateOrCreate<Other>("Test/Template", nullptr, ObjectUtil::StayOption::Local);
    EXPECT_NE(added.GetGameObject().GetComponent<Marker>(), nullptr) << "the template was copied, then given an Other";
}

}  // namespace
