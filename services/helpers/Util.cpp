/*
 * Turns loose input into plain values: text into integers, object lists into the active entry,
 * textures into render textures and back. Both integer readers go through one strict parser and
 * differ in what they strip first and whether they log a failure. The texture conversions switch
 * the engine's active render texture and leave it switched, so code that draws next has to select
 * its own target.
 */
#include "services/helpers/Util.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace {
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text must leave here, since substr with npos as its start would throw.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text)
{
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number in int range: "12a" stops at the a and "99999999999"
    // overflows, so both give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

float Util::animClipLength(const Animator* animator, std::string_view clipName)
{
    if (animator == nullptr || !animator->GetController()) {
        return 0.f;
    }
    for (const auto& clip : animator->GetController()->GetAnimationClips()) {
        if (clip && clip->GetName() == clipName) {
            return clip->GetLength();
        }
    }
    return 0.f;
}

std::string Util::ToUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

int Util::ParseToMinInt2(std::string_view text)
{
    std::string digits(text);
    // from_chars refuses a leading plus sign, so "+12" would otherwise end in the error.
    std::erase(digits, '+');
    if (const auto value = ParseInt(digits)) {
        return *value;
    }
    Log::Error("Util->ParseToMinInt2: \"" + std::string(text) + "\" is not a number");
    return 0;
}

GameObject* Util::GetActiveGameObject(const std::vector<GameObject*>& objects)
{
    for (GameObject* object : objects) {
        // Only the parent's own flag counts, not the object's; null entries and objects without a
        // parent are passed over.
        const Transform* parent = object != nullptr ? object->GetTransform().GetParent() : nullptr;
        if (parent != nullptr && parent->GetGameObject().IsActiveSelf()) {
            return object;
        }
    }
    return nullptr;
}

GameObject* Util::GetActiveGameObject(const Transform& transform)
{
    for (Transform* child : transform.Children()) {
        if (child->GetGameObject().IsActiveSelf()) {
            return &child->GetGameObject();
        }
    }
    return nullptr;
}

// Unlike ParseToMinInt2 this keeps plus signs, so "+12" gives 0, and a failure is silent.
int Util::ConvertStringToInt32(std::string_view text) { return ParseInt(text).value_or(0); }

std::shared_ptr<Texture2D> Util::RenderTexture2Texture2D(const std::shared_ptr<RenderTexture>& source)
{
    if (!source) {
        return nullptr;
    }
    // ReadPixels is given no source and copies from the active render texture, so this has to come
    // first.
    RenderTexture::SetActive(source);
    auto texture = std::make_shared<Texture2D>(source->GetWidth(), source->GetHeight(), ETextureFormat::ARGB32, false);
    texture->ReadPixels(Rect{0.f, 0.f, static_cast<float>(source->GetWidth()), static_cast<float>(source->GetHeight())}, 0, 0);
    texture->SetWrapMode(ETextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

std::shared_ptr<RenderTexture> Util::Texture2D2RenderTexture(const std::shared_ptr<Texture2D>& source)
{
    if (!source) {
        return nullptr;
    }
    auto target = std::make_shared<RenderTexture>(source->GetWidth() / 2, source->GetHeight() / 2, 0);
    RenderTexture::SetActive(target);
    Graphics::Blit(source, target);
    return target;
}
