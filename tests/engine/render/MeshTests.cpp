// Meshes, primitives, the part combiner and skinned deformation (CPU side, no render context).
#include "TestWorld.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

// Builds small meshes and renderers in memory and compares vertices, normals, bounds, bone weights
// and materials with values worked out by hand. The helpers serve the shape checks: ExpectNear
// allows 1e-4 per axis, and WindsOutward judges triangle order against a chosen point. The
// combiner and skinning cases feed quads through MeshBuilder to get a mesh bound to bones, then
// bake it with SkinnedMeshRenderer into a plain mesh whose vertices can be read. Cases that create
// game objects first construct a TestWorld and keep it alive while they use them.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// True when every triangle's cross(b - a, c - a) points away from `inside`.
bool WindsOutward(const Mesh& mesh, const glm::vec3& inside)
{
    const auto& v = mesh.GetVertices();
    const auto& t = mesh.GetTriangles();
    // Indices are read in threes, so the list length has to be a multiple of three. A mesh without
    // triangles passes.
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const glm::vec3 a = v[static_cast<std::size_t>(t[i])];
        const glm::vec3 face = glm::cross(v[static_cast<std::size_t>(t[i + 1])] - a, v[static_cast<std::size_t>(t[i + 2])] - a);
        // The face normal is compared with the direction from the inside point to the triangle's
        // centroid, and a negative dot product means the winding is reversed. Triangles with
        // almost no area are skipped, because their cross product gives no usable direction. The
        // answer holds only for shapes whose faces can all be seen from that point, such as convex
        // ones.
        if (glm::length(face) > 1e-9f && glm::dot(face, (a + v[static_cast<std::size_t>(t[i + 1])] + v[static_cast<std::size_t>(t[i + 2])]) / 3.f - inside) < 0.f) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(MeshBuilder, PrimitivesHaveTheirSizeNormalsAndOutwardWinding)
{
    // The center doubles as the inside point for the winding check, so it has to lie within the
    // solid. Extents are half sizes: the capsule has radius 0.2 around y = 0 and 0.1 around y = 1,
    // so it spans -0.2 to 1.1, which gives center 0.45 and extent 0.65.
    struct Case { const char* name; Mesh mesh; glm::vec3 center; glm::vec3 extents; };
    for (const Case& c : std::vector<Case>{
             {"capsule", MeshBuilder::Capsule(0.2f, 0.1f, 1.f), {0.f, 0.45f, 0.f}, {0.2f, 0.65f, 0.2f}},
             {"sphere", MeshBuilder::Sphere(0.5f), {0.f, 0.f, 0.f}, {0.5f, 0.5f, 0.5f}},
             {"ellipsoid", MeshBuilder::Ellipsoid({0.3f, 0.2f, 0.1f}), {0.f, 0.f, 0.f}, {0.3f, 0.2f, 0.1f}},
             {"box", MeshBuilder::Box({1.f, 2.f, 3.f}), {0.f, 0.f, 0.f}, {0.5f, 1.f, 1.5f}},
             {"cone", MeshBuilder::Cone(0.5f, 1.f), {0.f, 0.5f, 0.f}, {0.5f, 0.5f, 0.5f}}}) {
        ExpectNear(c.mesh.GetBounds().center, c.center, c.name);
        ExpectNear(c.mesh.GetBounds().extents, c.extents, c.name);
        EXPECT_TRUE(WindsOutward(c.mesh, c.center)) << c.name;
        for (const glm::vec3& n : c.mesh.GetNormals()) {
            ASSERT_NEAR(glm::length(n), 1.f, 1e-4f) << c.name;
        }
    }
    // Flat shapes: quads and discs face -Z, planes +Y.
    EXPECT_EQ(MeshBuilder::Quad({2.f, 1.f}).GetNormals()[0], glm::vec3(0.f, 0.f, -1.f));
    EXPECT_EQ(MeshBuilder::Disc(1.f).GetNormals()[0], glm::vec3(0.f, 0.f, -1.f));
    // A flat shape has no inside, so a point behind it stands in: with the point at +Z, only
    // triangles facing -Z count as outward.
    EXPECT_TRUE(WindsOutward(MeshBuilder::Quad({2.f, 1.f}), {0.f, 0.f, 1.f}));
    EXPECT_TRUE(WindsOutward(MeshBuilder::Disc(1.f), {0.f, 0.f, 1.f}));
    const Mesh plane = MeshBuilder::Plane({4.f, 2.f}, 4);
    // Four cells along each side need five vertices along each side, so 5 x 5 = 25.
    EXPECT_EQ(plane.GetVertexCount(), 25);
    EXPECT_TRUE(WindsOutward(plane, {0.f, -1.f, 0.f}));
    ExpectNear(plane.GetBounds().extents, {2.f, 0.f, 1.f}, "plane");
}

TEST(MeshBuilder, CombinesPlacedColouredPartsBoundToBones)
{
    MeshBuilder builder;
    MeshBuilder::Part left;
    left.placement = glm::translate(glm::mat4(1.f), glm::vec3(-1.f, 0.f, 0.f));
    left.color = Color::Red;
    left.bone = 0;
    // The region squeezes the part's own 0 to 1 uvs into the left half of the texture; the right
    // part takes the other half.
    left.uvRegion = Rect{0.f, 0.f, 0.5f, 1.f};
    MeshBuilder::Part right;
    right.placement = glm::translate(glm::mat4(1.f), glm::vec3(1.f, 0.f, 0.f));
    right.bone = 1;
    right.uvRegion = Rect{0.5f, 0.f, 0.5f, 1.f};
    right.subMesh = 1;
    builder.Add(MeshBuilder::Quad({1.f, 1.f}), left);
    builder.Add(MeshBuilder::Quad({1.f, 1.f}), right);
    builder.Add(MeshBuilder::Quad({1.f, 1.f}), MeshBuilder::Part{});   // no bone
    // One bind pose for each of the bone indices 0 and 1 used by the parts. Identity means that
    // the bones rest at the mesh origin.
    const Mesh mesh = builder.Build("Pair", {glm::mat4(1.f), glm::mat4(1.f)});

    // Three quads of four vertices, appended in the order they were added: left is 0 to 3, right 4
    // to 7 and the unbound one 8 to 11. The indices below rely on that order.
    ASSERT_EQ(mesh.GetVertexCount(), 12);
    EXPECT_EQ(mesh.GetBoneWeights()[8].weight0, 0.f) << "an unbound part follows the renderer";
    EXPECT_EQ(mesh.GetSubMeshCount(), 2);
    // Sub-mesh 1 holds only the right quad, whose indices are shifted by the four vertices already
    // present, so its first index 0 becomes 4.
    EXPECT_EQ(mesh.GetTriangles(1).front(), 4);
    EXPECT_EQ(mesh.GetColors()[0], Color::Red);
    EXPECT_EQ(mesh.GetColors()[4], Color::White);
    EXPECT_EQ(mesh.GetBoneWeights()[5].boneIndex0, 1);
    EXPECT_EQ(mesh.GetBoneWeights()[5].weight0, 1.f);
    // Vertex 3 of a quad has uv (1, 1). The left region maps it to (0 + 1 * 0.5, 0 + 1 * 1) =
    // (0.5, 1), and the right region maps vertex 7 to (0.5 + 0.5, 1).
    EXPECT_EQ(mesh.GetUv()[3], glm::vec2(0.5f, 1.f)) << "the left part's top right uv";
    EXPECT_EQ(mesh.GetUv()[7], glm::vec2(1.f, 1.f));
    // The outer quads are centered at x = -1 and 1 and are one unit wide, so together they reach
    // from -1.5 to 1.5.
    ExpectNear(mesh.GetBounds().extents, {1.5f, 0.5f, 0.f}, "all parts");
}

TEST(Mesh, RefusesTrianglesOutsideItsVerticesAndBadBlendShapes)
{
    LogCapture log;
    Mesh mesh = MeshBuilder::Quad({1.f, 1.f});
    // This is a copy, so it still holds the old indices if a refused call were to change the mesh.
    const auto triangles = mesh.GetTriangles();
    // The two refusals differ: index 9 is past the quad's four vertices, while the next list is
    // not a whole triangle. Both leave the old triangles in place and log once each.
    mesh.SetTriangles({0, 1, 9});
    mesh.SetTriangles({0, 1});
    EXPECT_EQ(mesh.GetTriangles(), triangles);
    EXPECT_EQ(log.CountContaining("Mesh->SetTriangles"), 2);
    // A shape needs one offset per vertex; one offset for four vertices is refused, so the name is
    // not found and its index is -1.
    mesh.AddBlendShape(BlendShape{"Short", {glm::vec3(0.f)}, {}});
    EXPECT_EQ(mesh.GetBlendShapeCount(), 0);
    EXPECT_EQ(mesh.GetBlendShapeIndex("Short"), -1);
    EXPECT_TRUE(log.Contains("Mesh->AddBlendShape"));
}

TEST(SkinnedMeshRenderer, BakesBlendShapesAndBonesIntoItsOwnSpace)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Face");
    root.GetTransform().SetPosition(glm::vec3(10.f, 0.f, 0.f));
    GameObject& head = GameObject::Create("Head", &root.GetTransform());
    MeshBuilder builder;
    MeshBuilder::Part part;
    part.bone = 0;
    builder.Add(MeshBuilder::Quad({1.f, 1.f}), part);
    auto mesh = std::make_shared<Mesh>(builder.Build("Mouth", {glm::mat4(1.f)}));
    mesh->AddBlendShape(BlendShape{"Happy", std::vector<glm::vec3>(4, glm::vec3(0.f, 1.f, 0.f)), {}});
    SkinnedMeshRenderer& skin = root.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    // The head sits at the root's origin and its bind pose is identity, so at rest the bone moves
    // nothing and any later local move carries over to the vertices unchanged.
    skin.SetBones({Handle<Transform>(head.GetTransform())});

    // Weights run on a scale of 100, so 50 applies half of the shape's offset.
    skin.SetBlendShapeWeight(0, 50.f);
    skin.SetBlendShapeWeight(3, 100.f);   // no such shape: ignored
    skin.SetBlendShapeWeight(-1, 100.f);
    EXPECT_EQ(skin.GetBlendShapeWeight(0), 50.f);
    EXPECT_EQ(skin.GetBlendShapeWeight(3), 0.f);
    head.GetTransform().SetLocalPosition(glm::vec3(0.f, 0.f, 2.f));

    Mesh baked;
    // The result is relative to the renderer's own object, so the root's x = 10 does not show in
    // the vertices, although it does in the world bounds below.
    skin.BakeMesh(baked);
    ASSERT_EQ(baked.GetVertexCount(), 4);
    // Quad corner (-0.5, -0.5, 0) + half the shape (0, 0.5, 0) + the bone's (0, 0, 2).
    ExpectNear(baked.GetVertices()[0], {-0.5f, 0.f, 2.f}, "baked in the renderer's space");
    // The shape is already worked into the baked vertices; carrying it along as well would allow
    // it to be applied twice.
    EXPECT_EQ(baked.GetBlendShapeCount(), 0);
    ExpectNear(skin.GetBounds().center, {10.f, 0.5f, 2.f}, "bounds are in world space");
}

// A body skin blends up to four bones per vertex; an item mesh binds each vertex to one bone. Two
// bones start together and one moves: each vertex moves by its weighted share of the moves.
TEST(SkinnedMeshRenderer, BlendsUpToFourBonesAndKeepsRigidBinding)
{
    // The weight lists four bone indices and then their four weights. Unused slots name bone 0
    // with weight 0 and must add nothing. For a quarter each, the moves sum to (2, 4, 8), so the
    // vertex ends at (0.5, 1, 2). Weights 0.2 and 0.2 are scaled to a half each, giving (1, 2, 0);
    // unscaled they would give only (0.4, 0.8, 0).
    struct Case {
        const char* what;
        BoneWeight weight;
        glm::vec3 expected;  // the vertex starts at the origin
    };
    const glm::vec3 thighMove(0.f, 0.f, 0.f);
    const glm::vec3 calfMove(2.f, 0.f, 0.f);
    const glm::vec3 footMove(0.f, 4.f, 0.f);
    for (const Case& c : {Case{"rigid to the calf", {1, 0, 0, 0, 1.f, 0.f, 0.f, 0.f}, calfMove},
                          Case{"rigid to the thigh", {0, 0, 0, 0, 1.f, 0.f, 0.f, 0.f}, thighMove},
                          Case{"half thigh, half calf", {0, 1, 0, 0, 0.5f, 0.5f, 0.f, 0.f}, (thighMove + calfMove) * 0.5f},
                          Case{"a quarter to each of four bones", {0, 1, 2, 3, 0.25f, 0.25f, 0.25f, 0.25f},
                               (thighMove + calfMove + footMove + glm::vec3(0.f, 0.f, 8.f)) * 0.25f},
                          Case{"weights that do not sum to one are normalised", {1, 2, 0, 0, 0.2f, 0.2f, 0.f, 0.f},
                               (calfMove + footMove) * 0.5f}}) {
        TestWorld world;
        GameObject& root = GameObject::Create("Body");
        std::vector<Handle<Transform>> bones;
        for (const char* name : {"Thigh", "Calf", "Foot", "Toe"}) {
            bones.emplace_back(GameObject::Create(name, &root.GetTransform()).GetTransform());
        }
        auto mesh = std::make_shared<Mesh>();
        // One vertex and no triangles is enough, since baking is checked on positions alone.
        mesh->SetVertices({glm::vec3(0.f)});
        mesh->SetBoneWeights({c.weight});
        mesh->SetBindPoses(std::vector<Matrix4x4>(4, glm::mat4(1.f)));
        SkinnedMeshRenderer& skin = root.AddComponent<SkinnedMeshRenderer>();
        skin.SetSharedMesh(mesh);
        skin.SetBones(bones);
        // The bones move after binding, so the bake has to read their current transforms. The
        // thigh stays put, which makes its share of a blend pull the vertex back towards the
        // origin.
        bones[1]->SetLocalPosition(calfMove);
        bones[2]->SetLocalPosition(footMove);
        bones[3]->SetLocalPosition(glm::vec3(0.f, 0.f, 8.f));

        Mesh baked;
        skin.BakeMesh(baked);
        ASSERT_EQ(baked.GetVertexCount(), 1) << c.what;
        ExpectNear(baked.GetVertices()[0], c.expected, c.what);
    }
}

TEST(Renderer, GetMaterialMakesOneOwnCopyUntilASharedMaterialIsSet)
{
    TestWorld world;
    MeshRenderer& renderer = GameObject::Create("Prop").AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.GetMaterial(), nullptr);
    auto shared = std::make_shared<Material>("Lit", "Wood");
    // Both slots hold the same material, which shows that a copy made for the first slot does not
    // replace the material in the second.
    renderer.SetSharedMaterials({shared, shared});
    const auto own = renderer.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->GetName(), "Wood(Clone)");
    EXPECT_EQ(renderer.GetMaterial(), own) << "one copy, reused";
    EXPECT_EQ(renderer.GetSharedMaterials()[1], shared) << "other slots stay shared";
    // Asking for the whole list copies the slots that are still shared and keeps the first slot's
    // existing copy.
    const auto all = renderer.GetMaterials();
    EXPECT_EQ(all[0], own);
    EXPECT_EQ(all[1]->GetName(), "Wood(Clone)");
    renderer.SetSharedMaterial(shared);
    EXPECT_EQ(renderer.GetSharedMaterial(), shared);
    // The local variable still holds the earlier copy, so its address cannot be reused and a
    // different pointer really means a new object.
    EXPECT_NE(renderer.GetMaterial(), own) << "a new shared material gets a new copy";
}
