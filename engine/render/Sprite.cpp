/*
 * Builds sprites from an image file, with an optional JSON file beside it, or straight from a
 * texture. LoadFromFile decodes the texture, reads the settings and passes them to Create, which
 * limits the rectangle to the texture and copies the texture's name. Malformed settings do not
 * fail the load: the sprite then covers the whole texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/File.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Reads up to N numbers of a JSON array into `out`; false (out untouched) for anything else.
template<int N, class V>
bool ReadNumbers(const nlohmann::json& json, const char* key, V& out)
{
    // An absent key counts as success and leaves the caller's default in place. A key that is
    // present must hold exactly N numbers.
    if (!json.contains(key)) {
        return true;
    }
    const nlohmann::json& value = json[key];
    if (!value.is_array() || value.size() != N ||
        !std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    std::shared_ptr<Texture2D> texture = Texture2D::LoadFromFile(file, std::move(bytes));
    if (!texture) {
        return nullptr;
    }
    texture->SetName(file.stem().string());
    std::filesystem::path sidecar = file;
    sidecar.replace_extension(".sprite.json");
    if (!File::Exists(sidecar)) {
        return Create(std::move(texture));
    }
    const auto text = File::ReadAllText(sidecar);
    // With exceptions off, bad text parses to a discarded value, and an unreadable file gives a
    // null one; neither is an object, so both end in the error branch below.
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    glm::vec4 rect(0.f, 0.f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    Vector2 pivot(0.5f);
    Vector4 border(0.f);
    const bool valid = json.is_object() && ReadNumbers<4>(json, "rect", rect) && ReadNumbers<2>(json, "pivot", pivot) &&
                       ReadNumbers<4>(json, "border", border);
    if (!valid) {
        Log::Error("Sprite->LoadFromFile: malformed " + sidecar.string() + ", the whole texture is used");
        return Create(std::move(texture));
    }
    const float pixelsPerUnit = json.value("pixelsPerUnit", 100.f);
    return Create(std::move(texture), Rect{rect.x, rect.y, rect.z, rect.w}, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border)
{
    if (!texture) {
        Log::Error("Sprite->Create: no texture");
        return nullptr;
    }
    const auto width = static_cast<float>(texture->GetWidth());
    const auto height = static_cast<float>(texture->GetHeight());
    Rect clamped;
    // The position is clamped first because the room left for the size depends on it. In a texture
    // 64 pixels wide, x = 50 with width 30 ends up with width 14.
    clamped.x = std::clamp(rect.x, 0.f, width);
    clamped.y = std::clamp(rect.y, 0.f, height);
    clamped.width = std::clamp(rect.width, 0.f, width - clamped.x);
    clamped.height = std::clamp(rect.height, 0.f, height - clamped.y);
    if (!(clamped == rect)) {
        Log::Warning("Sprite->Create: rectangle outside the texture '" + texture->GetName() + "', clamped");
    }
    auto sprite = std::make_shared<Sprite>(std::move(texture), clamped, pivot, pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f,
                                           border);
    // The texture pointer was moved into the sprite above, so the name is read back through the
    // sprite.
    sprite->SetName(sprite->GetTexture()->GetName());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture)
{
    if (!texture) {
        Log::Error("Sprite->Create: no texture");
        return nullptr;
    }
    const Rect whole(0.f, 0.f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    return Create(std::move(texture), whole, Vector2(0.5f));
}

// The normalised pivot is stored in pixels: (0.5, 0.5) on a 40x20 rectangle becomes (20, 10).
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
               const Vector4& border)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot.x * rect.width, pivot.y * rect.height),
      m_pixelsPerUnit(pixelsPerUnit), m_border(border)
{
}

// A destroyed texture reports a size of 0, so the divisors are held at 1 or more. In a texture 64
// pixels wide, x = 32 and width 16 give 0.5 and 0.25.
Rect Sprite::GetUvRect() const
{
    const auto width = static_cast<float>(std::max(m_texture->GetWidth(), 1));
    const auto height = static_cast<float>(std::max(m_texture->GetHeight(), 1));
    return Rect(m_rect.x / width, m_rect.y / height, m_rect.width / width, m_rect.height / height);
}
