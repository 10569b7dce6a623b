// The dancer's body as the content draws it: one skin whose uv cells follow the body parts the
// masks hide, a mouth that smiles and frowns, and gowns whose skirts the legs never pass through.
#include "dancer/CharacterSuitFactory.h"
#include "dancer/DescendantSearch.h"
#include "TestWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "services/items/ItemManager.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
GameObject& Dancer()
{
    const auto prefab = PrefabRegistry::Find("girlModel/girl_character");
    GameObject* figure = prefab != nullptr ? Object::Instantiate(*prefab) : nullptr;
    EXPECT_NE(figure, nullptr);
    return figure != nullptr ? *figure : GameObject::Create("missing");
}

SkinnedMeshRenderer& MeshOf(GameObject& dancer, const char* name)
{
    Transform* object = FindDescendant(dancer.GetTransform(), name);
    SkinnedMeshRenderer* mesh = object != nullptr ? object->GetGameObject().GetComponent<SkinnedMeshRenderer>() : nullptr;
    EXPECT_NE(mesh, nullptr) << name;
    return *mesh;
}

// The mask cell (column, row of the 4 x 4 grid) a bone's skin lies in.
std::pair<int, int> CellOf(const std::string& bone)
{
    struct Rule {
        const char* contains;
        int column;
        int row;
    };
    for (const Rule& rule : {Rule{"Clavicle", 1, 0}, Rule{"Spine2", 2, 0}, Rule{"Spine", 3, 0}, Rule{"UpperArm", 0, 1},
                             Rule{"Forearm", 1, 1}, Rule{"Pelvis", 2, 1}, Rule{"Thigh", 3, 1}, Rule{"Calf", 0, 2}, Rule{"Foot", 1, 2},
                             Rule{"Toe", 1, 2}}) {
        if (bone.find(rule.contains) != std::string::npos) {
            return {rule.column, rule.row};
        }
    }
    return {0, 0};  // head, neck and hands: skin no cloth hides
}

// The name of the renderer's bone with that index ("" for none).
std::string BoneName(const SkinnedMeshRenderer& mesh, int index)
{
    const auto& bones = mesh.GetBones();
    const Transform* bone = index >= 0 && static_cast<std::size_t>(index) < bones.size() ? bones[static_cast<std::size_t>(index)].Get() : nullptr;
    return bone != nullptr ? bone->GetGameObject().GetName() : "";
}

std::vector<std::pair<int, float>> Influences(const BoneWeight& w)
{
    std::vector<std::pair<int, float>> out;
    for (const auto& influence : {std::pair{w.boneIndex0, w.weight0}, std::pair{w.boneIndex1, w.weight1}, std::pair{w.boneIndex2, w.weight2},
                                  std::pair{w.boneIndex3, w.weight3}}) {
        if (influence.second > 0.f) {
            out.push_back(influence);
        }
    }
    return out;
}

// How many times the closed surfaces of the mesh wind around the point (solid angles summed):
// about 1 inside one closed surface, 0 outside all of them.
float WindingNumber(const Mesh& mesh, const Vector3& point)
{
    const auto& v = mesh.GetVertices();
    double total = 0.0;
    for (int sub = 0; sub < mesh.GetSubMeshCount(); ++sub) {
        const auto& t = mesh.GetTriangles(sub);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const glm::dvec3 a = glm::dvec3(v[static_cast<std::size_t>(t[i])] - point);
            const glm::dvec3 b = glm::dvec3(v[static_cast<std::size_t>(t[i + 1])] - point);
            const glm::dvec3 c = glm::dvec3(v[static_cast<std::size_t>(t[i + 2])] - point);
            const double la = glm::length(a), lb = glm::length(b), lc = glm::length(c);
            const double numerator = glm::dot(a, glm::cross(b, c));
            const double denominator = la * lb * lc + glm::dot(a, b) * lc + glm::dot(b, c) * la + glm::dot(c, a) * lb;
            total += 2.0 * std::atan2(numerator, denominator);
        }
    }
    return static_cast<float>(total / (4.0 * glm::pi<double>()));
}

// The shipped pose clips the levels put the dancer in.
std::vector<std::string> PoseClips()
{
    std::vector<std::string> clips;
    for (const auto& entry : std::filesystem::directory_iterator(GameContent() / "resources/animators/poses")) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = ".anim.json";
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            clips.push_back("animators/poses/" + name.substr(0, name.size() - suffix.size()));
        }
    }
    std::sort(clips.begin(), clips.end());
    return clips;
}
}  // namespace

// Every vertex of the skin maps into the mask cell of a bone it moves with, so a cloth's mask hides
// exactly the skin of the body parts it covers; the cells keep their margins inside the grid.
TEST(DancerBody, SkinKeepsTheMaskCellsOfItsBodyParts)
{
    TestWorld world(GameWorldOptions());
    SkinnedMeshRenderer& body = MeshOf(Dancer(), "girl_body");
    const Mesh& mesh = *body.GetSharedMesh();
    ASSERT_EQ(mesh.GetBoneWeights().size(), static_cast<std::size_t>(mesh.GetVertexCount()));
    int blended = 0;
    for (int i = 0; i < mesh.GetVertexCount(); ++i) {
        const Vector2 uv = mesh.GetUv()[static_cast<std::size_t>(i)];
        const int column = static_cast<int>(std::floor(uv.x * 4.f));
        const int row = static_cast<int>(std::floor(uv.y * 4.f));
        ASSERT_GE(std::min(uv.x * 4.f - static_cast<float>(column), uv.y * 4.f - static_cast<float>(row)), 0.1f) << "vertex " << i;
        ASSERT_LE(std::max(uv.x * 4.f - static_cast<float>(column), uv.y * 4.f - static_cast<float>(row)), 0.9f) << "vertex " << i;
        const auto influences = Influences(mesh.GetBoneWeights()[static_cast<std::size_t>(i)]);
        blended += influences.size() > 1 ? 1 : 0;
        const bool ofItsBone = std::any_of(influences.begin(), influences.end(), [&](const std::pair<int, float>& influence) {
            return CellOf(BoneName(body, influence.first)) == std::pair{column, row};
        });
        ASSERT_TRUE(ofItsBone) << "vertex " << i << " lies in cell " << column << "," << row << " but moves with " << BoneName(body, influences.empty() ? -1 : influences[0].first) << " index " << (influences.empty() ? -1 : influences[0].first) << " of " << body.GetBones().size() << " weight " << (influences.empty() ? 0.f : influences[0].second);
    }
    EXPECT_GT(blended, mesh.GetVertexCount() / 5) << "the joints bend smoothly";
}

// At full weight the smile lifts the mouth's corners, the frown lowers them.
TEST(DancerBody, SmileAndFrownBendTheMouth)
{
    TestWorld world(GameWorldOptions());
    SkinnedMeshRenderer& face = MeshOf(Dancer(), "girl_face_001");
    const auto mouthBend = [&](int shape) {
        Mesh rest;
        face.BakeMesh(rest);
        face.SetBlendShapeWeight(shape, 100.f);
        Mesh bent;
        face.BakeMesh(bent);
        face.SetBlendShapeWeight(shape, 0.f);
        float corners = 0.f;  // the largest lift: the bend is zero mid-mouth and most at the corners
        for (int i = 0; i < rest.GetVertexCount(); ++i) {
            const float lift = bent.GetVertices()[static_cast<std::size_t>(i)].y - rest.GetVertices()[static_cast<std::size_t>(i)].y;
            corners = std::abs(lift) > std::abs(corners) ? lift : corners;
        }
        return corners;
    };
    ASSERT_EQ(face.GetSharedMesh()->GetBlendShapeCount(), 2);
    EXPECT_EQ(face.GetSharedMesh()->GetBlendShape(0).name, "Smile");
    EXPECT_GT(mouthBend(0), 0.008f);
    EXPECT_LT(mouthBend(1), -0.008f);
}

// In every shipped pose, the legs stay inside each gown that covers them standing: sampled leg
// vertices that lie inside the skirt at rest are still inside its closed surfaces when posed.
TEST(DancerBody, LegsNeverPassThroughAGownInAnyPose)
{
    TestWorld world(GameWorldOptions());
    GameObject& dancer = Dancer();
    SkinnedMeshRenderer& body = MeshOf(dancer, "girl_body");
    const Mesh& skin = *body.GetSharedMesh();
    std::vector<int> legVertices;
    for (int i = 0; i < skin.GetVertexCount(); i += 7) {
        const BoneWeight& w = skin.GetBoneWeights()[static_cast<std::size_t>(i)];
        const std::string bone = BoneName(body, w.boneIndex0);
        if (bone.find("Thigh") != std::string::npos || bone.find("Calf") != std::string::npos) {
            legVertices.push_back(i);
        }
    }
    ASSERT_GT(legVertices.size(), 40u);
    const std::vector<std::string> clips = PoseClips();
    ASSERT_GT(clips.size(), 20u);
    int gowns = 0;
    for (const Items_Data* item : ItemManager::Instance()->GetItemsByItemType(EItemType::Cloth, false)) {
        if (!item->hide_shoe) {
            continue;  // the long gowns
        }
        ++gowns;
        CharacterSuitFactory::GenerateByItemType(dancer, EItemType::Cloth, item->id);
        world.StepSeconds(0.2f);
        Transform* slot = FindDescendant(dancer.GetTransform(), ToString(EItemType::Cloth));
        ASSERT_NE(slot, nullptr);
        const std::vector<SkinnedMeshRenderer*> gown = slot->GetGameObject().GetComponentsInChildren<SkinnedMeshRenderer>();
        ASSERT_EQ(gown.size(), 1u) << item->model_path;
        const auto covered = [&](const Mesh& legs, const Mesh& cloth) {
            std::vector<int> inside;
            for (int v : legVertices) {
                if (WindingNumber(cloth, legs.GetVertices()[static_cast<std::size_t>(v)]) > 0.5f) {
                    inside.push_back(v);
                }
            }
            return inside;
        };
        Mesh restLegs, restGown;
        body.BakeMesh(restLegs);
        gown[0]->BakeMesh(restGown);
        const std::vector<int> underSkirt = covered(restLegs, restGown);
        ASSERT_GT(underSkirt.size(), legVertices.size() / 3) << item->model_path << " covers the legs";
        for (const std::string& path : clips) {
            const auto clip = Resources::Load<AnimationClip>(path);
            ASSERT_NE(clip, nullptr) << path;
            clip->SampleAnimation(dancer, 0.f);
            Mesh legs, cloth;
            body.BakeMesh(legs);
            gown[0]->BakeMesh(cloth);
            for (int v : underSkirt) {
                EXPECT_GT(WindingNumber(cloth, legs.GetVertices()[static_cast<std::size_t>(v)]), 0.5f)
                    << item->model_path << " in " << path << ": leg vertex " << v << " passes through the skirt";
            }
        }
    }
    EXPECT_GE(gowns, 2);
}
