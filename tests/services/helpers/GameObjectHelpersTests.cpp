/*
 * Checks the helpers that find, create, copy and place scene objects, mostly against one small
 * template registered under a path. The template keeps its marker component on a child and has an
 * unusual position and scale, so a test can tell a root search from a child search and a kept
 * placement from a reset one. SetUp registers the template and the marker's type name before each
 * test, and TearDown clears the templates. Destroyed objects are looked at only after a world
 * step.
 */
#include "MathAssertions.h"
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/helpers/LoadTool.h"
#include "services/helpers/ToolUnit.h"
#include "services/helpers/TransformExtensions.h"
#include "services/helpers/VantelTool.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

// Marker can be asked for as a C++ type or by its registered name.
class Marker : public Component {};
// No object here ever carries this one, so a typed request for it has to fail.
class Unregistered : public Component {};
constexpr const char* MarkerTypeName = "Test.LoadToolMarker";

// Builds TextTip with a Label child. The position (1, 2, 3) and scale 2 differ from the defaults,
// so a reset is visible, and the marker sits on the child so that root-only lookups come back
// empty.
GameObject& BuildTip(BuildContext& ctx)
{
    GameObject& root = ctx.Create("TextTip");
    root.GetTransform().SetLocalPosition({1.f, 2.f, 3.f});
    root.GetTransform().SetLocalScale(Vector3(2.f));
    ctx.Create("Label", &root.GetTransform()).AddComponent<Marker>();
    return root;
}

class HelperFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs after the members are built, so the world already exists. It runs for every test,
        // and TearDown removes the templates but not the type, so the same type name is registered
        // repeatedly.
        PrefabRegistry::Register("album/TextTip", &BuildTip);
        TypeRegistry::RegisterComponent<Marker>(MarkerTypeName);
    }
    void TearDown() override { PrefabRegistry::Clear(); }

    TestWorld world;
    GameObject& parent = GameObject::Create("Parent");

    GameObject& Child(const std::string& name, GameObject& above) { return GameObject::Create(name, &above.GetTransform()); }
};

}  // namespace

TEST_F(HelperFixture, FindInChildrenReturnsTheChildBeforeItsNamesakesBelow)
{
    // The tree is Parent with First and a later X; First holds an X, which holds another X. Going
    // level by level would return the later X, so the expected result tells the two search orders
    // apart.
    GameObject& first = Child("First", parent);
    GameObject& outer = Child("X", first);
    Child("X", outer);
    GameObject& laterX = Child("X", parent);
    EXPECT_EQ(GameObjectUtility::FindInChildren(&parent, "X"), &outer) << "depth first, in child order";
    // Starting from the outer X gives the one inside it, because the starting object is left out.
    EXPECT_EQ(GameObjectUtility::FindInChildren(&outer, "X"), &outer.GetTransform().GetChild(0)->GetGameObject());
    EXPECT_EQ(GameObjectUtility::FindInChildren(&laterX, "X"), nullptr) << "the object itself is not searched";
    EXPECT_EQ(GameObjectUtility::FindInChildren(nullptr, "X"), nullptr);
    EXPECT_EQ(GameObjectUtility::FindInChilderWithEnd(&parent, "irst"), &first);
    EXPECT_EQ(VantelTool::GetGameobjectInChildren(&parent, "Parent"), &parent) << "this one includes the object";
}

TEST_F(HelperFixture, StayOptionsKeepOrResetThePlacement)
{
    // The parent is moved and scaled so that the three options give different results. For World,
    // (4, 2, 0) becomes ((4 - 10) / 2, 2 / 2, 0) = (-3, 1, 0) and scale 3 becomes 3 / 2 = 1.5.
    // Local keeps the numbers as they were, and Non sets position 0 and scale 1.
    parent.GetTransform().SetPosition({10.f, 0.f, 0.f});
    parent.GetTransform().SetLocalScale(Vector3(2.f));
    struct Case {
        LoadTool::TransStayOption option;
        Vector3 localPosition;
        Vector3 localScale;
    };
    for (const Case& c : std::vector<Case>{{LoadTool::TransStayOption::Non, Vector3(0.f), Vector3(1.f)},
                                           {LoadTool::TransStayOption::Local, {4.f, 2.f, 0.f}, Vector3(3.f)},
                                           {LoadTool::TransStayOption::World, {-3.f, 1.f, 0.f}, Vector3(1.5f)}}) {
        GameObject& moved = GameObject::Create("Moved");
        moved.GetTransform().SetLocalPosition({4.f, 2.f, 0.f});
        moved.GetTransform().SetLocalScale(Vector3(3.f));
        LoadTool::SetParent(&moved, &parent.GetTransform(), c.option);
        EXPECT_EQ(moved.GetTransform().GetParent(), &parent.GetTransform());
        EXPECT_TRUE(VectorsNear(moved.GetTransform().GetLocalPosition(), c.localPosition)) << static_cast<int>(c.option);
        EXPECT_TRUE(VectorsNear(moved.GetTransform().GetLocalScale(), c.localScale)) << static_cast<int>(c.option);
    }
    // A null object is accepted and nothing is expected of it.
    LoadTool::SetParent(nullptr, &parent.GetTransform(), LoadTool::TransStayOption::Non);
}

TEST_F(HelperFixture, LoadToolInstantiatesTemplatesOrMakesEmptyObjects)
{
    Marker* label = LoadTool::InstantiateOrCreateInChildren<Marker>("album/TextTip", &parent.GetTransform(),
                                                                     LoadTool::TransStayOption::Non, false);
    ASSERT_NE(label, nullptr);
    // The marker is on Label, so one step up is the root of the new copy.
    GameObject& tip = label->GetTransform().GetParent()->GetGameObject();
    EXPECT_EQ(tip.GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_EQ(tip.GetTransform().GetLocalPosition(), Vector3(0.f)) << "Non resets the placement";

    EXPECT_EQ(LoadTool::Instantiate("", nullptr, LoadTool::TransStayOption::Local), nullptr);
    // No template is registered under this path, so a new empty object is returned instead of
    // null. Callers cannot use null to detect a mistyped path here.
    GameObject* made = LoadTool::InstantiateOrCreate("album/Missing", &parent.GetTransform(), LoadTool::TransStayOption::Local);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "GameObject");
    // The first call adds a marker and the second finds it, so both pointers are the same
    // whichever is evaluated first.
    EXPECT_EQ(LoadTool::GetOrAddComponent<Marker>(made), LoadTool::GetOrAddComponent<Marker>(made));

    // Unlike InstantiateOrCreate, this form makes no empty object for an unknown path: it returns
    // null and logs an error that names the wanted type.
    EXPECT_EQ(LoadTool::InstantiateOrCreateAssets<Marker>("album/Nowhere"), nullptr);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "path is error or can not find \"Marker\" target"));
    // Every object has a Transform, so the request is met by the copy's root. The copy's name gets
    // "(Clone)" added.
    Transform* copy = LoadTool::InstantiateOrCreateAssets<Transform>("album/TextTip");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject().GetName(), "TextTip(Clone)");
}

TEST_F(HelperFixture, LoadToolTakesTheComponentTypeAsAValueWithTheSameRules)
{
    GameObject& holder = Child("Holder", parent);
    // The type is given by its registered name, and the result comes back as a plain Component
    // that must be the same object the typed lookup finds.
    Component* added = LoadTool::GetOrAddComponent(MarkerTypeName, &holder);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added, holder.GetComponent<Marker>());
    EXPECT_EQ(LoadTool::GetOrAddComponent(MarkerTypeName, added), added) << "a component stands for its object";

    const std::string missingLine = "VantelLoad->GetOrAddComponent: component [Test.Nothing] can NOT be added.";
    EXPECT_EQ(LoadTool::GetOrAddComponent("Test.Nothing", &holder), nullptr);
    EXPECT_EQ(LoadTool::GetOrAddComponentInChildren("Test.Nothing", &holder, true), nullptr);
    // Both calls write the same line, the one that searches children included, hence a count of
    // two.
    EXPECT_EQ(world.Log().CountContaining(missingLine), 2);
    EXPECT_EQ(LoadTool::GetOrAddComponent(MarkerTypeName, static_cast<GameObject*>(nullptr)), nullptr);

    // Below the object, inactive ones only when asked; else one is added to the object itself.
    GameObject& top = Child("Top", parent);
    // The only marker below Top is on an inactive object, so the last argument alone decides
    // between finding it and adding a new one to Top.
    GameObject& hidden = Child("Hidden", top);
    Marker& below = hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    EXPECT_EQ(LoadTool::GetOrAddComponentInChildren(MarkerTypeName, &top, true), &below);
    Component* onTop = LoadTool::GetOrAddComponentInChildren(MarkerTypeName, &top, false);
    EXPECT_EQ(onTop, top.GetComponent<Marker>());

    Component* label = LoadTool::Instantiate("album/TextTip", &parent.GetTransform(), LoadTool::TransStayOption::Local,
                                             MarkerTypeName);
    EXPECT_EQ(label, nullptr) << "the template's root has no marker; its child has";
    // Same template and type name as the call before, but this one searches the children and so
    // reaches Label.
    Component* made = LoadTool::InstantiateOrCreateInChildren("album/TextTip", &parent.GetTransform(),
                                                               LoadTool::TransStayOption::Local, MarkerTypeName, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().GetName(), "Label");
}

TEST_F(HelperFixture, LoadToolCopiesATemplateObjectOrMakesAnEmptyOne)
{
    // This copy serves as the template from here on. The overloads below take an object in place
    // of a path.
    GameObject* original = LoadTool::Instantiate("album/TextTip", nullptr, LoadTool::TransStayOption::Local);
    ASSERT_NE(original, nullptr);
    GameObject& under = Child("Under", parent);

    Marker* label = LoadTool::InstantiateOrCreateInChildren<Marker>(original, &under.GetTransform(),
                                                                     LoadTool::TransStayOption::Local, false);
    ASSERT_NE(label, nullptr);
    // The marker has to belong to the new copy. Getting the original's would mean that the
    // template itself was handed out.
    EXPECT_NE(label, original->GetComponentInChildren<Marker>());
    GameObject& copy = label->GetTransform().GetParent()->GetGameObject();
    EXPECT_EQ(copy.GetTransform().GetParent(), &under.GetTransform());
    EXPECT_EQ(copy.GetTransform().GetLocalPosition(), Vector3(1.f, 2.f, 3.f)) << "Local keeps the template's placement";

    // The cast selects the overload that takes an object, because a bare nullptr could also stand
    // for a path.
    Marker* fresh = LoadTool::InstantiateOrCreate<Marker>(static_cast<const GameObject*>(nullptr), &under.GetTransform(),
                                                          LoadTool::TransStayOption::Non);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGameObject().GetName(), "GameObject") << "no template: a new empty object with the component";
    EXPECT_EQ(fresh->GetTransform().GetParent(), &under.GetTransform());

    Component* onRoot = LoadTool::InstantiateOrCreate(original, nullptr, LoadTool::TransStayOption::Local, MarkerTypeName);
    ASSERT_NE(onRoot, nullptr);
    // The object copied was already called "TextTip(Clone)", and copying adds the suffix once
    // more. Its root had no marker, so one was added there.
    EXPECT_EQ(onRoot->GetGameObject().GetName(), "TextTip(Clone)(Clone)") << "added to the copy's root";
}

TEST_F(HelperFixture, ATypedInstantiateOfATemplateWithoutTheComponentLeavesNoCopyBehind)
{
    GameObject* original = LoadTool::Instantiate("album/TextTip", nullptr, LoadTool::TransStayOption::Local);
    ASSERT_NE(original, nullptr);
    // Counts root objects whose name begins with "TextTip", which takes in the original and any
    // copy, however many suffixes it has. rfind with position 0 can match only at the start of the
    // name.
    const auto rootsNamedTextTip = [] {
        int count = 0;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            count += root->GetName().rfind("TextTip", 0) == 0 ? 1 : 0;
        }
        return count;
    };
    // Three ways to ask for a component the root lacks: by type from an object, by type from a
    // path, and by name. Each makes a copy before it can find out, and has to remove it again.
    EXPECT_EQ(LoadTool::Instantiate<Unregistered>(original, nullptr, LoadTool::TransStayOption::Local), nullptr);
    EXPECT_EQ(LoadTool::Instantiate<Unregistered>("album/TextTip", nullptr, LoadTool::TransStayOption::Local), nullptr);
    EXPECT_EQ(LoadTool::Instantiate(original, nullptr, LoadTool::TransStayOption::Local, MarkerTypeName), nullptr)
        << "the marker is on a child, not on the copy";
    // Destroyed objects leave the scene when the frame is processed, so counting before this step
    // could still include the failed copies.
    world.Step();
    EXPECT_EQ(rootsNamedTextTip(), 1) << "each copy without the component was destroyed; the template stays";

    // Held through a handle, so that a removal during the next step would show as an empty handle
    // and not as a dangling pointer.
    const Handle<Transform> kept(LoadTool::Instantiate<Transform>(original, nullptr, LoadTool::TransStayOption::Local));
    ASSERT_TRUE(kept);
    world.Step();
    EXPECT_TRUE(kept) << "a copy with the component stays";
    EXPECT_EQ(rootsNamedTextTip(), 2);
}

TEST_F(HelperFixture, InstantiateGameObejctKeepsTheTemplatesNameAndPlacesIt)
{
    const auto prefab = PrefabRegistry::Find("album/TextTip");
    ASSERT_TRUE(prefab);
    // Without a parent the template's placement is left alone, and the name comes out without the
    // "(Clone)" that LoadTool's copies get.
    GameObject* loose = GameObjectUtility::InstantiateGameObejct(*prefab);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetName(), "TextTip");
    EXPECT_EQ(loose->GetTransform().GetLocalScale(), Vector3(2.f)) << "the template's own placement";

    // Under a parent the template's position and scale do not carry over: position and rotation
    // come from the arguments, the angles in degrees, and scale becomes 1.
    GameObject* placed =
        GameObjectUtility::InstantiateGameObejct(*prefab, &parent.GetTransform(), {1.f, 0.f, 0.f}, {0.f, 90.f, 0.f});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetName(), "TextTip");
    EXPECT_EQ(placed->GetTransform().GetLocalPosition(), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(placed->GetTransform().GetLocalScale(), Vector3(1.f)) << "reset under the parent";
    EXPECT_TRUE(SameRotation(placed->GetTransform().GetLocalRotation(), Quat::Euler(0.f, 90.f, 0.f)));

    // The source may also be an object in the scene, and the name is kept in that case too.
    GameObject* copy = GameObjectUtility::InstantiateGameObejct(*loose, &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "TextTip");
}

TEST_F(HelperFixture, TransformExtensionsReplaceOneCoordinateAndRemoveChildren)
{
    // The child starts at local zero, so its world position equals the parent's (1, 2, 3). Set_X
    // and Set_Y work on world values and give (10, 20, 3). SetLocal_X(0) then puts x back on the
    // parent, which is 1 in world terms, and leaves y at 20.
    parent.GetTransform().SetPosition({1.f, 2.f, 3.f});
    GameObject& child = Child("Child", parent);
    TransformExtensions::Set_X(child.GetTransform(), 10.f);
    TransformExtensions::Set_Y(child.GetTransform(), 20.f);
    EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(10.f, 20.f, 3.f));
    TransformExtensions::SetLocal_X(child.GetTransform(), 0.f);
    EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(1.f, 20.f, 3.f));

    // Handles, because after the removal the references to both children are no longer valid.
    Handle<GameObject> first(child);
    Handle<GameObject> second(Child("Second", parent));
    TransformExtensions::RemoveAllChildren(&parent.GetTransform());
    TransformExtensions::RemoveAllChildren(nullptr);
    // The removal takes effect with the step, so the handles are checked after it.
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(HelperFixture, PointerOverInterfaceIsAnInterfaceRayCast)
{
    Canvas& canvas = MakeTestCanvas("Canvas");
    // The box covers 100 by 100 units from the corner at zero, so (50, 50) hits it and (500, 500)
    // hits nothing.
    MakeBox(canvas.GetTransform(), "Button", {0.f, 0.f}, {100.f, 100.f});
    EXPECT_TRUE(GameObjectUtility::IsPointerOverUIObject({50.f, 50.f}));
    EXPECT_FALSE(GameObjectUtility::IsPointerOverUIObject({500.f, 500.f}));
    // This one takes no point. It depends on a touch, and none was made, even though a box is
    // present.
    EXPECT_FALSE(ToolUnit::IsUITouched()) << "no touch";
}

TEST_F(HelperFixture, ImageAlphaNeverReachesZeroAndAMissingImageIsLogged)
{
    Canvas& canvas = MakeTestCanvas("Canvas");
    Image& image = MakeBox(canvas.GetTransform(), "Icon", {0.f, 0.f}, {10.f, 10.f});
    VantelTool::SetImageAlpha(&image, 0.f);
    // An alpha of 0 is raised to 0.004, while 0.5 and 0.25 below pass through unchanged. Code that
    // compares the alpha with exactly 0 after this call will not match.
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.004f);
    VantelTool::SetImageAlpha(&image, 0.5f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
    // Takes the object that holds the image, not the image itself.
    VantelTool::SetImageOpacity(&image.GetGameObject(), 0.25f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.25f);
    VantelTool::SetImageAlpha(nullptr, 1.f);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "找不到图片"));
}
