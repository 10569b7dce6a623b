/*
 * Wraps engine calls for sprites, colours, camera positions, time stamps and object trees in
 * static functions that keep no state of their own. Edits to an object's materials run through
 * ForEachMaterial, and lookups of the main camera through MainCamera, which logs when there is
 * none so that callers can fall back to zero. Time travels as whole Unix seconds; ConvertDateTime
 * and StringConverToDateTime translate between those and local calendar fields. SetImageSprite
 * builds on GetSprite, which in turn builds on TextureToSprite.
 */
#include "services/helpers/VantelTool.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/File.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTicks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/helpers/ToolUnit.h"
#include "services/helpers/TransformExtensions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float ColorTolerance = 0.004f;
constexpr float LowestImageAlpha = 0.004f;
constexpr int LowDeviceMemoryMb = 600;

// The operation name only serves the warning, so that the log tells which helper lacked its
// camera. Callers must still test the result for null.
const Camera* MainCamera(std::string_view operation)
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        Log::Warning("VantelTool->" + std::string(operation) + ": no main camera");
    }
    return camera;
}

// Looks for the renderer on the object itself, not on its children. A missing object or renderer
// makes the call a silent no-op, and empty material slots are skipped, so the change function can
// take a reference.
template <class Change>
void ForEachMaterial(GameObject* object, Change change)
{
    auto* renderer = object != nullptr ? object->GetComponent<MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        return;
    }
    for (const auto& material : renderer->GetMaterials()) {
        if (material) {
            change(*material);
        }
    }
}

}  // namespace

std::shared_ptr<Sprite> VantelTool::TextureToSprite(const std::shared_ptr<Texture2D>& texture)
{
    return texture ? Sprite::Create(texture) : nullptr;
}

std::shared_ptr<Sprite> VantelTool::GetSprite(const std::filesystem::path& path, bool /*makeNoLongerReadable*/)
{
    if (!File::Exists(path)) {
        return nullptr;
    }
    const auto bytes = File::ReadAllBytes(path);
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!bytes || !texture->LoadImage(*bytes)) {
        return nullptr;
    }
    return TextureToSprite(texture);
}

bool VantelTool::SetImageSprite(Image* image, const std::filesystem::path& path, Vector2 boxSize)
{
    if (image == nullptr) {
        return false;
    }
    auto sprite = GetSprite(path);
    if (!sprite) {
        return false;
    }
    // The picture's size is needed for the fit below. The sprite is set even when the fit is
    // skipped for a zero size, and the result is then still true.
    const Vector2 picture = sprite->GetRect().Size();
    image->SetSprite(sprite);
    if (RectTransform* rect = image->GetRectTransform(); rect != nullptr && picture.x > 0.f && picture.y > 0.f &&
                                                        boxSize.y > 0.f) {
        // Compares proportions to find the side that limits the picture. For a 200 by 100 picture,
        // a 300 by 100 box is wider (3 against 2), so height limits and the result is 200 by 100.
        // In a 100 by 100 box width limits, giving 100 by 50.
        const bool boxIsWider = boxSize.x / boxSize.y > picture.x / picture.y;
        rect->SetSizeDelta(boxIsWider ? Vector2(boxSize.y * picture.x / picture.y, boxSize.y)
                                      : Vector2(boxSize.x, boxSize.x * picture.y / picture.x));
    }
    return true;
}

int VantelTool::RandomByWeight(const std::vector<int>& weightList)
{
    int total = 0;
    for (int weight : weightList) {
        total += weight;
    }
    // Also keeps the range below from being empty.
    if (total <= 0) {
        return 0;
    }
    // Picks a point on a line where each entry covers its weight. Weights 1, 3 and 6 total 10:
    // pick 0 gives index 0, picks 1 to 3 index 1, picks 4 to 9 index 2. The strict comparison
    // below means that a zero weight never wins, as it does not move the sum past the pick.
    const int pick = Random::Range(0, total);
    int sum = 0;
    for (std::size_t i = 0; i < weightList.size(); ++i) {
        sum += weightList[i];
        if (sum > pick) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

bool VantelTool::RandomBool() { return Random::Value() * 2.f >= 1.f; }

bool VantelTool::ColorEqual(const Color& a, const Color& b)
{
    // One step of an 8-bit channel is about 0.0039 and still counts as equal; two steps, about
    // 0.0078, do not.
    return std::abs(a.r - b.r) <= ColorTolerance && std::abs(a.g - b.g) <= ColorTolerance &&
           std::abs(a.b - b.b) <= ColorTolerance;
}

Color VantelTool::Color255To1(const Color& color) { return color * (1.f / 255.f); }

Color VantelTool::Color1To255(const Color& color)
{
    // Halves go to the even neighbour: 0.5 becomes 127.5 and then 128.
    return {Math::RoundHalfEven(color.r * 255.f), Math::RoundHalfEven(color.g * 255.f),
            Math::RoundHalfEven(color.b * 255.f), Math::RoundHalfEven(color.a * 255.f)};
}

Color VantelTool::StringToColor(std::string_view text)
{
    if (text.empty()) {
        return Color::White;
    }
    // The "#" is added here, so the text is expected without one, as in "FF0000".
    return Color::FromHtml("#" + std::string(text)).value_or(Color::White);
}

std::string VantelTool::ColorToString(const Color& color) { return color.ToHtmlRGBA(); }

void VantelTool::SetOpacity(GameObject* object, std::string_view colorName, float opacity)
{
    ForEachMaterial(object, [colorName, opacity](Material& material) {
        // The colour is read back first so that red, green and blue survive the change of alpha.
        Color color = material.GetColor(colorName);
        color.a = opacity;
        material.SetColor(colorName, color);
    });
}

void VantelTool::SetColor(GameObject* object, const Color& color)
{
    ForEachMaterial(object, [&color](Material& material) { material.SetColor(color); });
}

void VantelTool::SetImageOpacity(GameObject* object, float opacity)
{
    // Both branches yield an Image pointer, so this reaches the overload for images and does not
    // call itself.
    SetImageOpacity(object != nullptr ? object->GetComponent<Image>() : nullptr, opacity);
}

void VantelTool::SetImageOpacity(Image* image, float opacity) { ToolUnit::SetGraphicAlpha(image, opacity); }

void VantelTool::SetImageAlpha(Image* image, float alpha)
{
    if (image == nullptr) {
        Log::Error("找不到图片");
        return;
    }
    ToolUnit::SetGraphicAlpha(image, alpha <= 0.f ? LowestImageAlpha : alpha);
}

void VantelTool::SetMaterialAlpha(Material* material, float alpha)
{
    if (material != nullptr) {
        Color color = material->GetColor();
        color.a = std::clamp(alpha, 0.f, 1.f);
        material->SetColor(color);
    }
}

Vector3 VantelTool::GetSceneToScreenPos(const Vector3& world)
{
    const Camera* camera = MainCamera("GetSceneToScreenPos");
    return camera != nullptr ? camera->WorldToScreenPoint(world) : Vector3(0.f);
}

Vector3 VantelTool::GetScreenToUIWorldPos(const Vector3& screen)
{
    const Camera* camera = MainCamera("GetScreenToUIWorldPos");
    return camera != nullptr ? camera->ScreenToWorldPoint(screen) : Vector3(0.f);
}

Vector3 VantelTool::GetSceneToUIWorldPos(const Vector3& world)
{
    // Goes from world to screen and back through the same main camera. Without a camera each of
    // the two steps logs its own warning, and the point ends up as zero.
    Vector3 point = GetScreenToUIWorldPos(GetSceneToScreenPos(world));
    point.z = 0.f;
    return point;
}

Vector2 VantelTool::GetSceneSize(float z) { return GetSceneSize(MainCamera("GetSceneSize"), z); }

Vector2 VantelTool::GetSceneSize(const Camera* camera, float z)
{
    if (camera == nullptr) {
        return Vector2(0.f);
    }
    // An orthographic camera sees the same height at every depth, so z has no effect in that case.
    float height = 2.f * camera->GetOrthographicSize();
    if (!camera->IsOrthographic()) {
        const Transform& eye = camera->GetTransform();
        // Distance measured along the view direction, so a tilted camera is handled too. A camera
        // at (0, 0, -10) looking along +z has depth 10 for z = 0; with a 60 degree field of view
        // the height is 2 * 10 * tan(30°), about 11.55.
        const float depth = glm::dot(Vector3(0.f, 0.f, z) - eye.GetPosition(), eye.GetForward());
        height = 2.f * depth * std::tan(glm::radians(camera->GetFieldOfView()) * 0.5f);
    }
    return {height * camera->GetAspect(), height};
}

std::string VantelTool::Vector3ToString(const Vector3& vector) { return Format("({0}, {1}, {2})", vector.x, vector.y, vector.z); }

float VantelTool::GetAnimLength(const GameObject* object, std::string_view name)
{
    const auto* animation = object != nullptr ? object->GetComponent<Animation>() : nullptr;
    if (animation == nullptr) {
        return 0.f;
    }
    const auto clip = name.empty() ? animation->GetDefaultClip() : animation->GetClip(name);
    return clip ? clip->GetLength() : 0.f;
}

std::int64_t VantelTool::GetTime()
{
    return DateTicks::ToUnixSeconds(Engine::Current().Clock().UtcNowTicks());
}

std::int64_t VantelTool::ConvertDateTime(const std::tm& localDate)
{
    // mktime normalises the fields it is given, so it works on a copy.
    std::tm copy = localDate;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    copy.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&copy));
}

std::string VantelTool::RecordCurTime() { return std::to_string(GetTime()); }

std::tm VantelTool::StringConverToDateTime(std::string_view seconds)
{
    // Empty text keeps this 0 without a log line, while text that stoll rejects is logged and also
    // keeps it, so both give the local time of the epoch.
    std::int64_t count = 0;
    if (!seconds.empty()) {
        try {
            count = std::stoll(std::string(seconds));
        } catch (const std::exception&) {
            Log::Error("VantelTool->StringConverToDateTime: \"" + std::string(seconds) + "\" is not a number");
        }
    }
    const auto stamp = static_cast<std::time_t>(count);
    std::tm local{};
    // Writes into the caller's struct, unlike localtime, which shares one static buffer.
    localtime_r(&stamp, &local);
    return local;
}

std::string VantelTool::DateToStirng(const std::tm& date)
{
    // tm counts years from 1900 and months from 0, hence the two offsets.
    return Format("{0}年{1}月{2}日{3}时{4}分{5}秒", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour,
                  date.tm_min, date.tm_sec);
}

std::string VantelTool::RankSuffix(int n)
{
    const char* suffix = "th";
    if (n < 11 || n > 20) {
        // Beyond the teens the last digit decides: 22 leaves 2 and takes "nd". The absolute value
        // lets negative numbers find their suffix too.
        switch (std::abs(n) % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return Format("{0}{1}", n, suffix);
}

void VantelTool::RemoveAllChildren(GameObject* object)
{
    TransformExtensions::RemoveAllChildren(object != nullptr ? &object->GetTransform() : nullptr);
}

GameObject* VantelTool::GetGameobjectInChildren(GameObject* object, std::string_view name)
{
    if (object == nullptr) {
        return nullptr;
    }
    if (object->GetName() == name) {
        return object;
    }
    // Searches depth first: a child's whole subtree is finished before its next sibling is looked
    // at. A match deep under the first child therefore wins over a direct second child of that
    // name.
    for (Transform* child : object->GetTransform().Children()) {
        if (GameObject* found = GetGameobjectInChildren(&child->GetGameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

void VantelTool::PlayParticle(GameObject* object)
{
    if (object != nullptr) {
        // The list already reaches below the object, so each system is started on its own.
        for (ParticleSystem* system : ParticleSystem::InHierarchy(*object)) {
            system->Play(false);
        }
    }
}

void VantelTool::StopParticle(GameObject* object)
{
    if (object != nullptr) {
        for (ParticleSystem* system : ParticleSystem::InHierarchy(*object)) {
            system->Stop(false);
        }
    }
}

void VantelTool::DestroyObject(Object* object)
{
    if (object != nullptr) {
        Object::Destroy(*object);
    }
}

bool VantelTool::JSContainsKey(const nlohmann::ordered_json* value, std::string_view key)
{
    // Arrays, plain values and a null pointer all answer false; a key that is present with a JSON
    // null as its value answers true.
    return value != nullptr && value->is_object() && value->contains(key);
}

// The limit itself is not low: 599 is, 600 is not.
bool VantelTool::IsLowDevice() { return Application::SystemMemorySize() < LowDeviceMemoryMb; }
