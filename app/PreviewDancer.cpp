/*
 * Creates a dancer without any model file: a hierarchy of bone objects from a table, one skinned
 * mesh merged from simple shapes, and a pose. Rest matrices are summed up from the table first;
 * they place each shape in the dancer's space, and their inverses become the bind poses. The
 * renderer then gets mesh, bones and material, and only at the end are some bones turned. Bone
 * numbers tie it all together: the table, the enum, the bind poses and the renderer's bone list
 * share one order.
 */
#include "app/PreviewDancer.h"

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <array>
#include <memory>
#include <vector>

namespace {

// One row of the skeleton table. A parent must stand in an earlier row, because the build loop
// looks up the parent's transform and matrix while it is still filling those lists. A parent of -1
// hangs the bone directly under the dancer's root object.
struct BoneSpec {
    const char* name;
    int parent;
    Vector3 offset;   // rest position in the parent, metres
};

// Standing, legs straight down, arms straight out; the dancer faces +Z and her left is -X.
constexpr std::array<BoneSpec, 27> Skeleton{{
    {"Bip001", -1, {0.f, 0.92f, 0.f}},
    {"Bip001 Pelvis", 0, {0.f, 0.f, 0.f}},
    {"Bip001 Spine", 1, {0.f, 0.09f, 0.f}},
    {"Bip001 Spine1", 2, {0.f, 0.11f, 0.f}},
    {"Bip001 Spine2", 3, {0.f, 0.11f, 0.f}},
    {"Bip001 Neck", 4, {0.f, 0.13f, 0.f}},
    {"Bip001 Head", 5, {0.f, 0.07f, 0.f}},
    {"Bip001 L Clavicle", 5, {-0.03f, -0.02f, 0.f}},
    {"Bip001 L UpperArm", 7, {-0.13f, 0.f, 0.f}},
    {"Bip001 L Forearm", 8, {-0.25f, 0.f, 0.f}},
    {"Bip001 L Hand", 9, {-0.22f, 0.f, 0.f}},
    {"Bip001 L Finger2", 10, {-0.08f, 0.f, 0.f}},
    {"Bip001 R Clavicle", 5, {0.03f, -0.02f, 0.f}},
    {"Bip001 R UpperArm", 12, {0.13f, 0.f, 0.f}},
    {"Bip001 R Forearm", 13, {0.25f, 0.f, 0.f}},
    {"Bip001 R Hand", 14, {0.22f, 0.f, 0.f}},
    {"Bip001 R Finger2", 15, {0.08f, 0.f, 0.f}},
    {"Bip001 L Thigh", 1, {-0.085f, -0.04f, 0.f}},
    {"Bip001 L Calf", 17, {0.f, -0.41f, 0.005f}},
    {"Bip001 L Foot", 18, {0.f, -0.40f, -0.005f}},
    {"Bip001 L Toe0", 19, {0.f, -0.05f, 0.09f}},
    {"Bip001 L Toe01", 20, {0.f, 0.f, 0.04f}},
    {"Bip001 R Thigh", 1, {0.085f, -0.04f, 0.f}},
    {"Bip001 R Calf", 22, {0.f, -0.41f, 0.005f}},
    {"Bip001 R Foot", 23, {0.f, -0.40f, -0.005f}},
    {"Bip001 R Toe0", 24, {0.f, -0.05f, 0.09f}},
    {"Bip001 R Toe01", 25, {0.f, 0.f, 0.04f}},
}};

// Row numbers in Skeleton, listing only the bones used by name here: LUpperArm is 8 because
// "Bip001 L UpperArm" is row 8, counted from 0. Inserting or moving a row means renumbering these
// values and the parent column together.
enum Bone {
    Pelvis = 1, Spine = 2, Spine2 = 4, Neck = 5, Head = 6,
    LUpperArm = 8, LForearm = 9, LHand = 10, RUpperArm = 13, RForearm = 14, RHand = 15,
    LThigh = 17, LCalf = 18, LFoot = 19, LToe = 20, RThigh = 22, RCalf = 23, RFoot = 24, RToe = 25,
};

const Color Skin{0.96f, 0.8f, 0.69f, 1.f};
const Color Tights{0.98f, 0.86f, 0.86f, 1.f};
const Color Leotard{0.82f, 0.42f, 0.64f, 1.f};
const Color Tutu{0.98f, 0.72f, 0.84f, 1.f};
const Color Hair{0.28f, 0.16f, 0.1f, 1.f};
const Color Shoe{0.98f, 0.74f, 0.78f, 1.f};
const Color Eye{0.12f, 0.08f, 0.08f, 1.f};
const Color Lips{0.82f, 0.32f, 0.38f, 1.f};

// Collects parts placed in bone space, rigidly bound to their bone, and remembers where the
// mouth's vertices land so its blend shape can be written after the merge.
class BodyBuilder {
public:
    // Keeps a reference to the rest matrices, so the caller's vector must outlive the builder.
    explicit BodyBuilder(const std::vector<glm::mat4>& restInRoot) : m_rest(restInRoot) {}

    // Returns the number of vertices added before this part, which is the part's first index in
    // the merged mesh as long as parts are merged in the order they were added. All parts must go
    // through here, or the count goes wrong.
    int Add(int bone, const Mesh& part, const glm::mat4& inBone, const Color& color)
    {
        MeshBuilder::Part how;
        how.bone = bone;
        how.color = color;
        // The right-hand matrix applies first: the shape is placed relative to its bone, then
        // carried to where that bone rests in the dancer's space.
        how.placement = m_rest[static_cast<std::size_t>(bone)] * inBone;
        m_builder.Add(part, how);
        const int first = m_vertexCount;
        m_vertexCount += part.GetVertexCount();
        return first;
    }
    // A limb segment from the bone to its child.
    void Limb(int bone, int child, float radius0, float radius1, const Color& color)
    {
        // The child's offset gives both direction and length, so child must be a direct child of
        // bone. From LCalf to LFoot it is (0, -0.40, -0.005): a capsule about 0.40 long, turned
        // from +Y to point almost straight down.
        const Vector3 along = Skeleton[static_cast<std::size_t>(child)].offset;
        const glm::mat4 turn = glm::mat4_cast(Quat::FromToRotation(Vector3(0.f, 1.f, 0.f), along));
        Add(bone, MeshBuilder::Capsule(radius0, radius1, glm::length(along), 10), turn, color);
    }
    [[nodiscard]] Mesh Build(std::vector<glm::mat4> bindPoses) const { return m_builder.Build("Body", std::move(bindPoses)); }

private:
    const std::vector<glm::mat4>& m_rest;
    MeshBuilder m_builder;
    int m_vertexCount = 0;
};

glm::mat4 At(const Vector3& position, const Vector3& euler = Vector3(0.f))
{
    return Mat4::TRS(position, Quat::Euler(euler), Vector3(1.f));
}

Mesh BuildBody(const std::vector<glm::mat4>& rest, std::vector<glm::mat4> bindPoses)
{
    BodyBuilder body(rest);
    body.Add(Pelvis, MeshBuilder::Ellipsoid(Vector3(0.12f, 0.1f, 0.085f)), At(Vector3(0.f, 0.f, 0.f)), Leotard);
    body.Add(Spine, MeshBuilder::Ellipsoid(Vector3(0.095f, 0.13f, 0.07f)), At(Vector3(0.f, 0.08f, 0.f)), Leotard);
    body.Add(Spine2, MeshBuilder::Ellipsoid(Vector3(0.12f, 0.12f, 0.08f)), At(Vector3(0.f, 0.02f, 0.f)), Leotard);
    body.Limb(Neck, Head, 0.03f, 0.03f, Skin);
    body.Add(Head, MeshBuilder::Sphere(0.1f, 16), At(Vector3(0.f, 0.09f, 0.f)), Skin);
    body.Add(Head, MeshBuilder::Ellipsoid(Vector3(0.104f, 0.1f, 0.104f), 16), At(Vector3(0.f, 0.11f, -0.02f)), Hair);
    body.Add(Head, MeshBuilder::Sphere(0.055f), At(Vector3(0.f, 0.16f, -0.08f)), Hair);
    for (float side : {-1.f, 1.f}) {
        body.Add(Head, MeshBuilder::Ellipsoid(Vector3(0.012f, 0.016f, 0.006f)), At(Vector3(0.035f * side, 0.1f, 0.095f)), Eye);
    }
    // The mouth: a thin strip in front of the face; "Happy" lifts its corners into a smile.
    const Mesh mouth = MeshBuilder::Plane(Vector2(0.05f, 0.008f), 6);
    // The quarter turn stands the flat strip upright. At this height the head sphere's surface is
    // at about z = 0.092 (the root of 0.1² - 0.04²), so 0.097 keeps the strip some 5 mm in front
    // of the skin. The returned index is needed for the blend shape below.
    const int mouthFirst = body.Add(Head, mouth, At(Vector3(0.f, 0.05f, 0.097f), Vector3(90.f, 0.f, 0.f)), Lips);

    // The last number is the side: -1 pushes the left hand's shape outwards along -X, 1 the right
    // hand's along +X.
    for (const auto [upper, fore, hand, toward] : {std::array<int, 4>{LUpperArm, LForearm, LHand, -1},
                                                   std::array<int, 4>{RUpperArm, RForearm, RHand, 1}}) {
        body.Add(upper, MeshBuilder::Sphere(0.045f), glm::mat4(1.f), Leotard);
        body.Limb(upper, fore, 0.04f, 0.034f, Skin);
        body.Limb(fore, hand, 0.032f, 0.026f, Skin);
        body.Add(hand, MeshBuilder::Ellipsoid(Vector3(0.05f, 0.018f, 0.03f)), At(Vector3(0.04f * static_cast<float>(toward), 0.f, 0.f)), Skin);
    }
    for (const auto [thigh, calf, foot, toe] : {std::array<int, 4>{LThigh, LCalf, LFoot, LToe},
                                                std::array<int, 4>{RThigh, RCalf, RFoot, RToe}}) {
        body.Limb(thigh, calf, 0.065f, 0.05f, Tights);
        body.Limb(calf, foot, 0.05f, 0.035f, Tights);
        body.Limb(foot, toe, 0.035f, 0.03f, Shoe);
        body.Add(toe, MeshBuilder::Ellipsoid(Vector3(0.032f, 0.03f, 0.05f)), At(Vector3(0.f, 0.f, 0.02f)), Shoe);
    }
    body.Add(Pelvis, MeshBuilder::Cone(0.3f, 0.07f, 24), At(Vector3(0.f, -0.07f, 0.f)), Tutu);
    body.Add(Pelvis, MeshBuilder::Cone(0.25f, 0.07f, 24), At(Vector3(0.f, -0.04f, 0.f)), Tutu);

    Mesh mesh = body.Build(std::move(bindPoses));
    // The shape holds one delta for each vertex of the merged mesh; those outside the mouth stay
    // zero and don't move.
    BlendShape happy{"Happy", std::vector<Vector3>(static_cast<std::size_t>(mesh.GetVertexCount()), Vector3(0.f)), {}};
    for (int i = 0; i < mouth.GetVertexCount(); ++i) {
        // The strip is 0.05 wide, so dividing by half of that gives -1 to 1. The turn about X
        // leaves x unchanged, which is why the unplaced mouth's vertices can be used.
        const float x = mouth.GetVertices()[static_cast<std::size_t>(i)].x / 0.025f;   // -1 .. 1 along the mouth
        // The square lifts both corners alike: 0.012 at the ends, 0.003 halfway and nothing in the
        // middle. The rest matrices hold no rotation, so +Y is up here as well.
        happy.deltaVertices[static_cast<std::size_t>(mouthFirst + i)] = Vector3(0.f, 0.012f * x * x, 0.f);
    }
    mesh.AddBlendShape(std::move(happy));
    return mesh;
}

// Overwrites local rotations, which loses nothing because these bones are created without any. The
// arms point opposite ways, so the same sign about Z acts differently: -70 raises the left arm,
// -35 lowers the right one.
void Pose(std::vector<Transform*>& bones)
{
    bones[LUpperArm]->SetLocalRotation(Quat::AngleAxis(-70.f, Vector3(0.f, 0.f, 1.f)));
    bones[LForearm]->SetLocalRotation(Quat::AngleAxis(-25.f, Vector3(0.f, 0.f, 1.f)));
    // The right-hand factor applies first: the arm swings about Y, then drops about Z.
    bones[RUpperArm]->SetLocalRotation(Quat::AngleAxis(-35.f, Vector3(0.f, 0.f, 1.f)) * Quat::AngleAxis(-20.f, Vector3(0.f, 1.f, 0.f)));
    bones[RForearm]->SetLocalRotation(Quat::AngleAxis(-20.f, Vector3(0.f, 1.f, 0.f)));
    bones[Head]->SetLocalRotation(Quat::AngleAxis(8.f, Vector3(0.f, 0.f, 1.f)));
    bones[RThigh]->SetLocalRotation(Quat::AngleAxis(12.f, Vector3(0.f, 0.f, 1.f)));
}

}  // namespace

GameObject& BuildPreviewDancer(Transform* parent)
{
    GameObject& root = GameObject::Create("PreviewDancer", parent);
    std::vector<Transform*> bones;
    std::vector<glm::mat4> rest;   // each bone's rest placement in the dancer's space
    for (const BoneSpec& spec : Skeleton) {
        Transform* boneParent = spec.parent < 0 ? &root.GetTransform() : bones[static_cast<std::size_t>(spec.parent)];
        GameObject& bone = GameObject::Create(spec.name, boneParent);
        bone.GetTransform().SetLocalPosition(spec.offset);
        const glm::mat4 local = glm::translate(glm::mat4(1.f), spec.offset);
        // Offsets add up along the chain since there are only translations: the head rests at 0.92
        // + 0.09 + 0.11 + 0.11 + 0.13 + 0.07 = 1.43 above the root.
        rest.push_back(spec.parent < 0 ? local : rest[static_cast<std::size_t>(spec.parent)] * local);
        bones.push_back(&bone.GetTransform());
    }
    std::vector<glm::mat4> bindPoses;
    std::vector<Handle<Transform>> boneHandles;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // The inverse takes a vertex from the dancer's space back into its bone's space, so a bone
        // at rest leaves its vertices where they were built.
        bindPoses.push_back(glm::inverse(rest[i]));
        boneHandles.emplace_back(bones[i]);
    }
    SkinnedMeshRenderer& body = root.AddComponent<SkinnedMeshRenderer>();
    body.SetSharedMesh(std::make_shared<Mesh>(BuildBody(rest, std::move(bindPoses))));
    body.SetBones(std::move(boneHandles));
    body.SetRootBone(Handle<Transform>(bones.front()));
    body.SetSharedMaterial(std::make_shared<Material>("Lit", "DancerBody"));
    // Index 0 is "Happy", the only shape BuildBody adds.
    body.SetBlendShapeWeight(0, 100.f);
    Pose(bones);
    return root;
}
