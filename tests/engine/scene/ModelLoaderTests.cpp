/*
 * Loads models by resource name and checks the objects, components, skinning and log lines that
 * come out. Each test starts a TestWorld, which also collects the log, then builds through
 * ModelLoader, a BuildContext or PrefabRegistry and picks parts of the result by path with Child.
 * Expected values belong to the model data under ModelTests, so a change there has to be matched
 * here. Pointers are asserted non-null before further checks use them.
 */
#include "engine/scene/ModelLoader.h"

#include "MathAssertions.h"
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LinkJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

namespace {

// Wakes before the model's readers would run if the build were not batched.
class AwakeProbe : public Component {
public:
    // Looks for a box on its own object and keeps the size found at that moment, or -1 on each
    // axis when there is none.
    void Awake() override { sizeAtAwake = GetComponent<BoxCollider>() ? GetComponent<BoxCollider>()->GetSize() : Vector3(-1.f); }
    // Starts at 0, so a probe that never woke differs both from one that found no box and from the
    // size in the model.
    Vector3 sizeAtAwake{0.f};
};

// Paths are relative to root and split by slashes, so "LeftShoulder/Elbow" goes down two levels.
// The path is printed when the lookup fails.
Transform& Child(GameObject& root, std::string_view path)
{
    Transform* found = root.GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

}  // namespace

TEST(ModelLoader, BuildsTheHierarchyWithPlacementFlagsAndIncludes)
{
    TestWorld world;
    GameObject* figure = ModelLoader::Load("ModelTests/figure", nullptr);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetName(), "Figure");
    // Compared through the layer's name, so the check does not depend on which number the name
    // maps to.
    EXPECT_EQ(figure->GetLayer(), Layers::NameToLayer("Water"));
    EXPECT_EQ(figure->GetTag(), "Player");
    EXPECT_TRUE(VectorsNear(figure->GetTransform().GetLocalPosition(), {1.f, 2.f, 3.f}));
    EXPECT_TRUE(VectorsNear(figure->GetTransform().GetLocalScale(), {2.f, 2.f, 2.f}));

    // The included root takes the including node's name and placement and keeps its own children.
    Transform& shoulder = Child(*figure, "LeftShoulder");
    EXPECT_TRUE(VectorsNear(shoulder.GetLocalPosition(), {-0.1f, 1.4f, 0.f}));
    // Order matters as well as count: the child that came with the include is at index 0 and the
    // other follows it.
    ASSERT_EQ(shoulder.GetChildCount(), 2);
    EXPECT_EQ(shoulder.GetChild(0)->GetGameObject().GetName(), "Elbow");
    EXPECT_EQ(shoulder.GetChild(1)->GetGameObject().GetName(), "Extra");
    Transform& elbow = Child(*figure, "LeftShoulder/Elbow");
    EXPECT_TRUE(SameRotation(elbow.GetLocalRotation(), Quat::Euler(0.f, 0.f, 90.f)));

    GameObject& hidden = Child(*figure, "Hidden").GetGameObject();
    // IsActiveSelf reports an object's own flag. Hidden is off, yet its child still reports on,
    // because loading does not push the parent's state down into the children's flags.
    EXPECT_FALSE(hidden.IsActiveSelf());
    EXPECT_TRUE(Child(*figure, "Hidden/UnderHidden").GetGameObject().IsActiveSelf());
}

TEST(ModelLoader, FillsComponentsAndResolvesNamedObjects)
{
    TestWorld world;
    GameObject* figure = ModelLoader::Load("ModelTests/figure", nullptr);
    ASSERT_NE(figure, nullptr);
    // Kept for the joint check at the end, which needs the address of this very body.
    auto* body = figure->GetComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FLOAT_EQ(body->GetMass(), 3.f);
    auto* box = figure->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(VectorsNear(box->GetCenter(), {0.f, 0.8f, 0.f}));
    EXPECT_TRUE(VectorsNear(box->GetSize(), {0.4f, 1.6f, 0.3f}));

    auto* capsule = Child(*figure, "LeftShoulder/Elbow").GetGameObject().GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->GetRadius(), 0.04f);
    EXPECT_EQ(capsule->GetDirection(), ECapsuleDirection::X);

    // Added to a bone of the include from the including model.
    GameObject& elbowObject = Child(*figure, "LeftShoulder/Elbow").GetGameObject();
    EXPECT_EQ(elbowObject.GetLayer(), 4);
    ASSERT_NE(elbowObject.GetComponent<SphereCollider>(), nullptr);
    EXPECT_FLOAT_EQ(elbowObject.GetComponent<SphereCollider>()->GetRadius(), 0.02f);
    EXPECT_TRUE(VectorsNear(Child(*figure, "LeftShoulder/Elbow/Wrist").GetLocalPosition(), {0.2f, 0.f, 0.f}));
    // A descendants entry that matches nothing costs a log line, not the load: the figure is still
    // returned with its other parts filled in.
    EXPECT_TRUE(world.Log().Contains("descendants names no object \"NoSuchObject\""));

    auto* joint = Child(*figure, "LeftShoulder").GetGameObject().GetComponent<LinkJoint>();
    ASSERT_NE(joint, nullptr);
    // Compares addresses, so the joint on the shoulder must be linked to the body of this figure's
    // root and not to an equal body elsewhere.
    EXPECT_EQ(joint->GetConnectedBody(), body);
    EXPECT_TRUE(VectorsNear(joint->GetAnchor(), {0.f, 0.1f, 0.f}));
}

TEST(ModelLoader, ComponentsWakeAfterTheirFieldsAreRead)
{
    TestWorld world;
    AwakeProbe* probe = nullptr;
    {
        // The inner braces matter: build is destroyed at the closing one, and the probe is read
        // only after that, when the batch has ended.
        BuildContext build;
        GameObject* figure = build.LoadModel("ModelTests/figure", nullptr);
        ASSERT_NE(figure, nullptr);
        // Goes on the root because the box is there and Awake searches only its own object. The
        // pointer is held outside the braces so it can be read after them.
        probe = &figure->AddComponent<AwakeProbe>();
    }
    EXPECT_TRUE(VectorsNear(probe->sizeAtAwake, {0.4f, 1.6f, 0.3f}));
}

TEST(ModelLoader, SkinnedPartsFollowTheirBones)
{
    TestWorld world;
    GameObject* figure = ModelLoader::Load("ModelTests/figure", nullptr);
    ASSERT_NE(figure, nullptr);
    auto* skin = Child(*figure, "Skin").GetGameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->GetBones().size(), 2u);
    // Bones are checked by address and in order, so the names in the model must resolve to
    // transforms of this instance. The first bone is also the root bone.
    EXPECT_EQ(skin->GetBones()[0].Get(), &Child(*figure, "LeftShoulder"));
    EXPECT_EQ(skin->GetBones()[1].Get(), &Child(*figure, "LeftShoulder/Elbow"));
    EXPECT_EQ(skin->GetRootBone().Get(), &Child(*figure, "LeftShoulder"));
    EXPECT_EQ(skin->GetSharedMaterial()->GetColor(), Color(1.f, 0.f, 0.f, 1.f));

    // The sphere sits 0.1 along the elbow's own x; turning the elbow carries it round.
    const auto sphereCentre = [&] {
        // Bakes the current pose into a new mesh on every call, so the second call sees the
        // elbow's new rotation.
        Mesh baked;
        skin->BakeMesh(baked);
        const auto& vertices = baked.GetVertices();
        // The bounds start inside out, at plus and minus infinity, so the first vertex sets both
        // of them.
        Vector3 low(INFINITY), high(-INFINITY);
        for (std::size_t v = 24; v < vertices.size(); ++v) {  // the box has 24 vertices
            low = glm::min(low, vertices[v]);
            high = glm::max(high, vertices[v]);
        }
        // The middle of the bounds is the centre of a symmetric shape. It is in the renderer's
        // space and must go to world space to be compared with a point taken from the elbow.
        return skin->GetTransform().TransformPoint((low + high) * 0.5f);
    };
    Transform& elbow = Child(*figure, "LeftShoulder/Elbow");
    EXPECT_TRUE(VectorsNear(sphereCentre(), elbow.TransformPoint({0.1f, 0.f, 0.f}), 1e-3f));
    // The elbow's x axis swings from the shoulder's +y to its -z. Vertices that ignored their bone
    // would stay behind and fail the second comparison.
    elbow.SetLocalRotation(Quat::Euler(0.f, 90.f, 0.f));
    EXPECT_TRUE(VectorsNear(sphereCentre(), elbow.TransformPoint({0.1f, 0.f, 0.f}), 1e-3f));

    // The blend shape bends only the box, upwards towards its sides.
    const Mesh& mesh = *skin->GetSharedMesh();
    ASSERT_EQ(mesh.GetBlendShapeIndex("Lift"), 0);
    const BlendShape& lift = mesh.GetBlendShape(0);
    float boxLift = 0.f, sphereLift = 0.f;
    // Sums the vertical offsets in two groups split at vertex 24. Untouched vertices add exact
    // zeros, so the sphere's sum can be compared without a tolerance.
    for (std::size_t v = 0; v < lift.deltaVertices.size(); ++v) {
        (v < 24 ? boxLift : sphereLift) += lift.deltaVertices[v].y;
    }
    EXPECT_GT(boxLift, 0.f);
    EXPECT_EQ(sphereLift, 0.f);
}

TEST(ModelLoader, BadPartsAreSkippedWithALogLineAndTheRestIsBuilt)
{
    TestWorld world;
    GameObject* broken = ModelLoader::Load("ModelTests/broken", nullptr);
    ASSERT_NE(broken, nullptr);
    // Each entry is a fragment of one expected message, so one load has to report all of these
    // problems instead of stopping at the first. The whole log is printed if one is absent.
    for (const char* expected : {"unknown component type NoSuchComponent", "a component without a \"type\"", "RigidBody",
                                 "include ModelTests/missing is missing or not a model", "include cycle through ModelTests/loop",
                                 "a child that is not an object", "names no object \"NoSuchBone\"", "unknown shape \"teapot\""}) {
        EXPECT_TRUE(world.Log().Contains(expected)) << expected << "\n" << world.Log().Dump();
    }
    EXPECT_FLOAT_EQ(broken->GetComponent<RigidBody>()->GetMass(), 1.f);
    auto* skin = Child(*broken, "Skin").GetGameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // The skin survives with what could be resolved: one bone, and 24 vertices, which is exactly
    // one box.
    EXPECT_EQ(skin->GetBones().size(), 1u);
    EXPECT_EQ(skin->GetSharedMesh()->GetVertexCount(), 24);
    // Cutting the include cycle leaves the Loop object itself in the tree.
    EXPECT_NE(broken->GetTransform().Find("Loop"), nullptr);

    // When the model itself cannot be loaded the result is null, not an empty object.
    EXPECT_EQ(ModelLoader::Load("ModelTests/nothing_here", nullptr), nullptr);
    EXPECT_EQ(ModelLoader::Load("ModelTests/notjson", nullptr), nullptr);
    EXPECT_TRUE(world.Log().Contains("ModelTests/nothing_here"));
}

TEST(ModelLoader, AModelFileIsATemplateWhenNoBuilderIsRegistered)
{
    TestWorld world;
    EXPECT_TRUE(PrefabRegistry::Has("ModelTests/arm"));
    const auto prefab = PrefabRegistry::Find("ModelTests/arm");
    ASSERT_NE(prefab, nullptr);
    // Instantiating twice from one template must give two separate objects, each named after the
    // model's root with "(Clone)" added and each with its own children.
    GameObject* first = Object::Instantiate(*prefab);
    GameObject* second = Object::Instantiate(*prefab);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetName(), "Shoulder(Clone)");
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetTransform().Find("Elbow"), nullptr);
    // Falling back to model files does not make every name valid: one with neither a builder nor a
    // model is still unknown.
    EXPECT_FALSE(PrefabRegistry::Has("ModelTests/nothing_here"));
}
