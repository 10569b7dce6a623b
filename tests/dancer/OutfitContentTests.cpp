#include "dancer/BodyMaskTool.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/DescendantSearch.h"
#include "TestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/core/File.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "services/config/BodyMask.h"
#include "services/items/ItemManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {
GameObject& Figure(std::string_view templatePath)
{
    const auto prefab = PrefabRegistry::Find(templatePath);
    GameObject* figure = prefab != nullptr ? Object::Instantiate(*prefab) : nullptr;
    EXPECT_NE(figure, nullptr) << templatePath;
    return figure != nullptr ? *figure : GameObject::Create("missing");
}

bool IsPartnerItem(EItemType type) { return type == EItemType::Boy_Cloth || type == EItemType::Boy_Hair || type == EItemType::Boy_Shoe; }

bool IsWorn(EItemType type)
{
    return type == EItemType::Model || type == EItemType::Cloth || type == EItemType::Shoe || type == EItemType::Shoe_Bandage ||
           IsPartnerItem(type);
}

// The body part a bone carries in the body mask ("" for skin that is never hidden).
std::string RegionOf(const std::string& bone)
{
    struct Rule {
        const char* contains;
        const char* region;
    };
    for (const Rule& rule : {Rule{"Clavicle", "shoulder_01"}, Rule{"Spine2", "top_01"}, Rule{"Spine", "top_02"}, Rule{"UpperArm", "top_03"},
                             Rule{"Forearm", "top_04"}, Rule{"Pelvis", "bottom_01"}, Rule{"Thigh", "bottom_02"}, Rule{"Calf", "bottom_03"},
                             Rule{"Foot", "foot_01"}}) {
        if (bone.find(rule.contains) != std::string::npos) {
            return rule.region;
        }
    }
    return "";
}

std::vector<SkinnedMeshRenderer*> WornMeshes(GameObject& dancer, EItemType type)
{
    Transform* slot = FindDescendant(dancer.GetTransform(), ToString(type));
    return slot != nullptr ? slot->GetGameObject().GetComponentsInChildren<SkinnedMeshRenderer>() : std::vector<SkinnedMeshRenderer*>{};
}
}  // namespace

// Every item a dancer wears loads, puts meshes into its slot bound to the wearer's own bones and
// takes its material; the mini-game props and shoe sets load as models. Nothing is logged.
TEST(OutfitContent, EveryItemModelLoadsAndDressesItsWearer)
{
    TestWorld world(GameWorldOptions());
    GameObject& girl = Figure("girlModel/girl_character");
    GameObject& boy = Figure("boyModel/boy_pose");
    int worn = 0;
    for (int id : ItemManager::Instance()->GetAllItemIDs()) {
        const Items_Data& item = *ItemManager::Instance()->GetItemDataById(id);
        if (item.item_type == EItemType::Environment) {
            continue;  // the stage's
        }
        ASSERT_FALSE(item.model_path.empty()) << id;
        if (!IsWorn(item.item_type)) {
            GameObject* model = ModelLoader::Load(item.model_path, nullptr);
            ASSERT_NE(model, nullptr) << item.model_path;
            EXPECT_FALSE(model->GetComponentsInChildren<Renderer>().empty()) << item.model_path;
            Object::Destroy(*model);
            continue;
        }
        GameObject& wearer = IsPartnerItem(item.item_type) ? boy : girl;
        CharacterSuitFactory::GenerateByItemType(wearer, item.item_type, id);
        world.StepSeconds(0.2f);
        const std::vector<SkinnedMeshRenderer*> meshes = WornMeshes(wearer, item.item_type);
        ASSERT_FALSE(meshes.empty()) << item.model_path;
        for (const SkinnedMeshRenderer* mesh : meshes) {
            EXPECT_GT(mesh->GetSharedMesh()->GetVertexCount(), 0) << item.model_path;
            for (const Handle<Transform>& bone : mesh->GetBones()) {
                ASSERT_TRUE(bone) << item.model_path;
                EXPECT_TRUE(bone->IsChildOf(wearer.GetTransform())) << item.model_path;
            }
            if (!item.material_path.empty()) {
                EXPECT_EQ(mesh->GetSharedMaterial()->GetName(), item.material_path.substr(item.material_path.rfind('/') + 1) + "(Clone)");
            }
        }
        ++worn;
    }
    EXPECT_GE(worn, 60);
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}

// The dancer and every figure the levels dress carry a body mask with the base and the nine part
// masks, all of one size; the figures that play clips have an animator, and both avatars load.
TEST(OutfitContent, DressableFiguresCarryTheirBodyMask)
{
    TestWorld world(GameWorldOptions());
    for (const char* path : {"girlModel/girl_character", "girlModel/girl_pose_origin", "girlModel/girl_final", "boyModel/boy_pose",
                             "boyModel/boy_final"}) {
        GameObject& figure = Figure(path);
        EXPECT_NE(figure.GetComponent<Animator>(), nullptr) << path;
        auto* tool = figure.GetComponentInChildren<BodyMaskTool>();
        ASSERT_NE(tool, nullptr) << path;
        ASSERT_NE(tool->m_FaceUpdatedTexture, nullptr) << path;
        ASSERT_TRUE(tool->m_meshRender) << path;
        ASSERT_EQ(tool->Bodymask.size(), BodyMaskTool::PartNames.size()) << path;
        for (std::size_t i = 0; i < tool->Bodymask.size(); ++i) {
            const auto& part = tool->Bodymask[i].Mask;
            ASSERT_NE(part, nullptr) << path << " " << BodyMaskTool::PartNames[i];
            EXPECT_EQ(part->GetName(), BodyMaskTool::PartNames[i]);
            EXPECT_EQ(part->GetWidth(), tool->m_FaceUpdatedTexture->GetWidth());
            EXPECT_EQ(part->GetHeight(), tool->m_FaceUpdatedTexture->GetHeight());
        }
    }
    EXPECT_NE(Resources::Load<Avatar>("avatars/girl"), nullptr);
    EXPECT_NE(Resources::Load<Avatar>("avatars/boy"), nullptr);
    EXPECT_TRUE(world.Log().Lines().empty()) << world.Log().Dump();
}

// Each outfit has its row of "BodyMaskConfig", and every body part that row hides is covered by
// the outfit: a part hidden with nothing over it would leave a hole in the dancer. Skin the row
// keeps is drawn, so the mask is clear exactly where the body parts are hidden.
TEST(OutfitContent, OutfitsCoverEverySkinPartTheirMaskHides)
{
    TestWorld world(GameWorldOptions());
    GameObject& girl = Figure("girlModel/girl_character");
    GameObject& boy = Figure("boyModel/boy_pose");
    const auto table = BodyMaskTool::GetBodyMaskConfig();
    ASSERT_NE(table, nullptr);
    for (EItemType type : {EItemType::Cloth, EItemType::Boy_Cloth}) {
        GameObject& wearer = type == EItemType::Cloth ? girl : boy;
        BodyMaskTool& tool = *wearer.GetComponentInChildren<BodyMaskTool>();
        for (const Items_Data* item : ItemManager::Instance()->GetItemsByItemType(type, false)) {
            CharacterSuitFactory::GenerateByItemType(wearer, type, item->id);
            world.StepSeconds(0.2f);
            std::set<std::string> covered;
            for (const SkinnedMeshRenderer* mesh : WornMeshes(wearer, type)) {
                for (const Handle<Transform>& bone : mesh->GetBones()) {
                    covered.insert(RegionOf(bone->GetGameObject().GetName()));
                }
            }
            int hidden = 0;
            for (const mask& part : tool.Bodymask) {
                if (part.turn) {
                    ++hidden;
                    EXPECT_TRUE(covered.count(part.Mask->GetName()) == 1) << item->model_path << " hides " << part.Mask->GetName() << " uncovered";
                }
            }
            EXPECT_GT(hidden, 0) << item->model_path << " has no mask row";
            // The body's skin (head, neck, hands) is never hidden.
            ASSERT_NE(tool.mask01, nullptr);
            EXPECT_EQ(tool.mask01->GetPixel(8, 8).a, 1.f) << item->model_path;
        }
    }
}

// Dressed, the dancer looks different in different outfits: a tutu and a gown change the frame,
// and the gown's mask keeps her skin from showing through it.
TEST(OutfitContent, DressingChangesWhatIsDrawn)
{
    TestWorld world(GameWorldOptions(GameContent(), true));
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context";
    }
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0.f, 0.95f, 3.2f});
    cameraObject.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    cameraObject.AddComponent<Camera>().SetBackgroundColor(Color(0.1f, 0.1f, 0.12f, 1.f));
    GameObject::Create("Key Light").AddComponent<Light>();
    GameObject& girl = Figure("girlModel/girl_character");

    const auto frame = [&](int clothId, const char* name) {
        CharacterSuitFactory::GenerateCharacter(girl, 30000010, clothId, 70000002);
        world.StepSeconds(0.2f);
        const Texture2D image = world.RenderScreen();
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(File::WriteAllBytesAtomic(folder / name, image.EncodeToPNG()));
        return image.GetPixels32();
    };
    const std::vector<Color32> tutu = frame(10000002, "outfit_pink_tutu.png");
    const std::vector<Color32> gown = frame(10000019, "outfit_ball_gown.png");
    int changed = 0;
    for (std::size_t i = 0; i < tutu.size(); ++i) {
        changed += tutu[i] == gown[i] ? 0 : 1;
    }
    EXPECT_GT(changed, static_cast<int>(tutu.size() / 100));
}
