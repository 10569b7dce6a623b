// Draws every picture the item table and the storyline table name, from the game's own models,
// headless: each item's icon, its unlock icon and the unlock icon's cover (the item's silhouette),
// each storyline card's story picture (the dancer on the card's stage), and the photoshoot's pose
// pictures (the dancer holding each pose). Run it again when the
// models change; the PNG files it writes under content/resources are committed.
//
// Usage: iconrender [content folder]     (default: the repository's content/)
#include "app/RegisterGame.h"
#include "dancer/CameraShot.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/ThumbnailFraming.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Engine.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "services/config/GLDCfgMgr.h"
#include "services/config/Items.h"
#include "services/config/StorylineText.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {
constexpr int UnlockIconSize = 300;  // the unlock popup shows its icons at their own size
constexpr int ItemIconSize = 160;
constexpr int StoryWidth = 420;
constexpr int StoryHeight = 300;
constexpr Color Transparent{0.f, 0.f, 0.f, 0.f};
constexpr Color CoverInk{0.36f, 0.27f, 0.45f, 1.f};  // the silhouette that hides an item still locked
const Vector3 StudioPlace{0.f, 0.f, 0.f};
// The level's main camera: where the stages are seen from.
const Vector3 StageEye{0.f, 1.07f, 4.5f};
const char* const GirlFigure = "girlModel/girl_figure";
const char* const BoyFigure = "boyModel/boy_figure";
constexpr float ThreeQuarterTurn = 40.f;
const char* const StoryDance = "animators/win/win_single_01";
constexpr int PoseIconSize = 160;
const char* const PoseMoves = "animators/photoshoot/photoshoot";
const char* const PosePictures = "UI/Photoshoot/pose_";
constexpr float PoseHeld = 0.5f;  // the middle of the clip, where she holds the pose
constexpr float PoseTurn = 55.f;  // turned to her side, so a raised leg shows

std::filesystem::path g_content;
int g_written = 0;

void Save(const std::string& resourcePath, const Texture2D& texture)
{
    const std::filesystem::path file = g_content / "resources" / (resourcePath + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!File::WriteAllBytesAtomic(file, texture.EncodeToPNG())) {
        Log::Error("iconrender->Save: could not write " + file.string());
        return;
    }
    ++g_written;
}

void Settle(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Engine::Current().Step();
    }
}

Camera& MakeCamera(const Color& background)
{
    GameObject& object = GameObject::Create("IconCamera");
    object.GetTransform().SetPosition(StageEye);
    object.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));  // looking back at the figure, who faces +z
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(30.f);
    camera.SetBackgroundColor(background);
    return camera;
}

std::shared_ptr<Texture2D> Shoot(Camera& camera, int width, int height)
{
    return CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)), &camera,
                                             ETextureFormat::RGBA32);
}

// The picture of `subject` alone, framed on `framed` (its bounds), with a transparent background.
std::shared_ptr<Texture2D> Portrait(GameObject& subject, const Bounds& framed, int size)
{
    Camera& camera = MakeCamera(Transparent);
    GameObject& mount = GameObject::Create("Mount", &camera.GetTransform());
    mount.GetTransform().SetPosition(StudioPlace);
    subject.GetTransform().SetParent(&mount.GetTransform(), true);
    ThumbnailFraming::Frame(camera, 1.f, mount.GetTransform(), framed, 1.15f);
    auto texture = Shoot(camera, size, size);
    subject.GetTransform().SetParent(nullptr, true);  // the caller keeps the subject
    Object::DestroyImmediate(camera.GetGameObject());
    return texture;
}

// The shape of the picture in one flat colour: how a locked item shows before it is earned.
std::shared_ptr<Texture2D> Silhouette(const Texture2D& picture, bool opaque)
{
    auto cover = std::make_shared<Texture2D>(picture.GetWidth(), picture.GetHeight(), ETextureFormat::RGBA32, false);
    std::vector<Color32> pixels = picture.GetPixels32();
    for (Color32& p : pixels) {
        const auto shade = [&p](float ink) { return static_cast<std::uint8_t>(ink * 255.f * 0.55f + (p.r + p.g + p.b) / 3.f * 0.45f * 0.35f); };
        const std::uint8_t alpha = opaque ? 255 : p.a;
        p = Color32{shade(CoverInk.r), shade(CoverInk.g), shade(CoverInk.b), alpha};
    }
    cover->SetPixels32(pixels);
    cover->Apply();
    return cover;
}

bool IsBoyItem(EItemType type) { return type == EItemType::Boy_Cloth || type == EItemType::Boy_Shoe || type == EItemType::Boy_Hair; }

bool IsWorn(EItemType type)
{
    switch (type) {
        case EItemType::Model:
        case EItemType::Cloth:
        case EItemType::Shoe:
        case EItemType::Shoe_Bandage:
        case EItemType::Shoe_Equip:
            return true;
        default:
            return IsBoyItem(type);
    }
}

// The bounds of what the item put on the figure: the meshes in the slots it filled.
std::optional<Bounds> WornBounds(GameObject& figure, EItemType type)
{
    std::optional<Bounds> total;
    for (EItemType slot : type == EItemType::Shoe_Equip ? std::vector<EItemType>{EItemType::Shoe, EItemType::Shoe_Bandage}
                                                        : std::vector<EItemType>{type}) {
        Transform* found = figure.GetTransform().Find(ToString(slot));
        if (found == nullptr) {
            continue;
        }
        if (const auto bounds = ThumbnailFraming::BoundsOf(found->GetGameObject())) {
            if (!total) {
                total = bounds;
            } else {
                total->Encapsulate(*bounds);
            }
        }
    }
    return total;
}

// A worn item on a figure of the dancer or her partner, framed on the item.
std::shared_ptr<Texture2D> WornIcon(const Items_Data& item, int size)
{
    GameObject* figure = Object::Instantiate(*PrefabRegistry::Find(IsBoyItem(item.item_type) ? BoyFigure : GirlFigure));
    if (figure == nullptr) {
        return nullptr;
    }
    // Hair and shoes are seen from three quarters: a bun at the back shows, and a shoe's length.
    if (item.item_type != EItemType::Cloth && item.item_type != EItemType::Boy_Cloth) {
        figure->GetTransform().SetRotation(Quat::Euler(0.f, ThreeQuarterTurn, 0.f));
    }
    CharacterSuitFactory::GenerateItem(*figure, item.item_type, item.id, 0);
    Settle(12);  // the model's remains go, the meshes are bound
    const auto bounds = WornBounds(*figure, item.item_type);
    std::shared_ptr<Texture2D> icon = bounds ? Portrait(*figure, *bounds, size) : nullptr;
    Object::DestroyImmediate(*figure);
    return icon;
}

// A prop or a stage set, shown as it is built.
std::shared_ptr<Texture2D> ModelIcon(const Items_Data& item, int size, bool stage)
{
    const auto prefab = PrefabRegistry::Find(item.model_path);
    GameObject* model = prefab != nullptr ? Object::Instantiate(*prefab) : nullptr;
    if (model == nullptr) {
        return nullptr;
    }
    Settle(2);
    std::shared_ptr<Texture2D> icon;
    if (stage) {
        Camera& camera = MakeCamera(Color(0.1f, 0.06f, 0.14f, 1.f));
        icon = Shoot(camera, size, size);
        Object::DestroyImmediate(camera.GetGameObject());
    } else if (const auto bounds = ThumbnailFraming::BoundsOf(*model)) {
        icon = Portrait(*model, *bounds, size);
    }
    Object::DestroyImmediate(*model);
    return icon;
}

void DrawItem(const Items_Data& item)
{
    const bool stage = item.item_type == EItemType::Environment;
    const auto render = [&item, stage](int size) {
        return IsWorn(item.item_type) ? WornIcon(item, size) : ModelIcon(item, size, stage);
    };
    const std::shared_ptr<Texture2D> unlock = render(UnlockIconSize);
    const std::shared_ptr<Texture2D> small = render(ItemIconSize);
    if (unlock == nullptr || small == nullptr) {
        Log::Error("iconrender->DrawItem: nothing to draw for item " + std::to_string(item.id) + " (" + item.model_path + ")");
        return;
    }
    Save(item.unlock_icon_path, *unlock);
    Save(item.mask_unlock_icon_path, *Silhouette(*unlock, stage));
    Save(item.ui_path, *small);
}

// The stage of each card: the studio for the school's story, each ballet's own stage for its own.
const std::map<int, std::string>& CardStages()
{
    static const std::map<int, std::string> stages{
        {1, "environments/env_001"},  {2, "environments/env_002"},  {3, "environments/env_003"},  {4, "environments/env_005"},
        {5, "environments/env_006"},  {6, "environments/env_008"},  {7, "environments/env_008"},  {8, "environments/env_001"},
        {9, "environments/show_012"}, {10, "environments/show_013"}, {11, "environments/show_011"}, {12, "environments/show_014"},
        {13, "environments/show_015"}, {14, "environments/show_011"}, {15, "environments/show_013"}, {16, "environments/show_012"}};
    return stages;
}

void DrawStory(const StorylineText_Data& card)
{
    const auto stage = CardStages().find(card.id);
    const auto set = stage != CardStages().end() ? PrefabRegistry::Find(stage->second) : nullptr;
    GameObject* environment = set != nullptr ? Object::Instantiate(*set) : nullptr;
    GameObject* girl = Object::Instantiate(*PrefabRegistry::Find(GirlFigure));
    if (girl == nullptr) {
        return;
    }
    CharacterSuitFactory::GenerateCharacter(*girl);
    Animator* animator = girl->GetComponent<Animator>();
    if (animator == nullptr) {
        animator = &girl->AddComponent<Animator>();
    }
    animator->SetController(Resources::Load<AnimatorController>(StoryDance));
    Settle(40);  // into the dance
    Camera& camera = MakeCamera(Color(0.1f, 0.06f, 0.14f, 1.f));
    camera.GetTransform().SetPosition(StageEye + Vector3(0.f, -0.1f, -0.6f));
    const auto picture = Shoot(camera, StoryWidth, StoryHeight);
    Save(card.desc_image, *picture);
    Object::DestroyImmediate(camera.GetGameObject());
    Object::DestroyImmediate(*girl);
    if (environment != nullptr) {
        Object::DestroyImmediate(*environment);
    }
}

// The photoshoot's pose cells: the dancer in her own first outfit holding each pose.
void DrawPoses()
{
    for (const std::string& clip : MiniGame_Photoshoot::PoseClips) {
        GameObject* girl = Object::Instantiate(*PrefabRegistry::Find(GirlFigure));
        if (girl == nullptr) {
            return;
        }
        girl->GetTransform().SetRotation(Quat::Euler(0.f, PoseTurn, 0.f));
        CharacterSuitFactory::GenerateCharacter(*girl);
        Animator* animator = girl->GetComponent<Animator>();
        if (animator == nullptr) {
            animator = &girl->AddComponent<Animator>();
        }
        animator->SetController(Resources::Load<AnimatorController>(PoseMoves));
        animator->Play(clip, 0, PoseHeld);
        animator->SetSpeed(0.f);
        Settle(12);
        if (const auto bounds = ThumbnailFraming::BoundsOf(*girl)) {
            Save(PosePictures + clip, *Portrait(*girl, *bounds, PoseIconSize));
        }
        Object::DestroyImmediate(*girl);
    }
}

void BuildStudio(BuildContext& context)
{
    RenderSettings::SetAmbientLight(Color(0.45f, 0.42f, 0.48f, 1.f));
    GameObject& sun = context.Create("Directional Light");
    sun.GetTransform().SetForward(Vector3(0.35f, -0.6f, -0.72f));
    sun.AddComponent<Light>().SetIntensity(0.85f);
}
}  // namespace

int main(int argc, char** argv)
{
    g_content = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(CONTENT_SOURCE_DIR);
    EngineConfig config;
    config.headless = true;
    config.rendering = true;
    config.contentDir = g_content;
    config.dataDir = std::filesystem::temp_directory_path() / "iconrender";
    Engine engine(std::move(config));
    RegisterGame();
    SceneRegistry::Register("IconStudio", &BuildStudio);
    SceneManager::LoadScene("IconStudio");
    Settle(1);

    const auto items = GLDCfgMgr::Instance().GetConfigData<Items>("Items");
    const auto cards = GLDCfgMgr::Instance().GetConfigData<StorylineText>("StorylineText");
    if (!items || !cards) {
        std::fprintf(stderr, "iconrender: no item or storyline table under %s\n", g_content.string().c_str());
        return 1;
    }
    for (const Items_Data& item : items->_datas) {
        DrawItem(item);
    }
    for (const StorylineText_Data& card : cards->_datas) {
        DrawStory(card);
    }
    DrawPoses();
    std::printf("iconrender: wrote %d pictures under %s\n", g_written, (g_content / "resources").string().c_str());
    return 0;
}
