#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

#include <algorithm>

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
    clamped.x = std::clamp(rect.x, 0.f, width);
    clamped.y = std::clamp(rect.y, 0.f, height);
    clamped.width = std::clamp(rect.width, 0.f, width - clamped.x);
    clamped.height = std::clamp(rect.height, 0.f, height - clamped.y);
    if (!(clamped == rect)) {
        Log::Warning("Sprite->Create: rectangle outside the texture '" + texture->GetName() + "', clamped");
    }
    auto sprite = std::make_shared<Sprite>(std::move(texture), clamped, pivot, pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f,
                                           border);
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

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
               const Vector4& border)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot.x * rect.width, pivot.y * rect.height),
      m_pixelsPerUnit(pixelsPerUnit), m_border(border)
{
}

Rect Sprite::GetUvRect() const
{
    const auto width = static_cast<float>(std::max(m_texture->GetWidth(), 1));
    const auto height = static_cast<float>(std::max(m_texture->GetHeight(), 1));
    return Rect(m_rect.x / width, m_rect.y / height, m_rect.width / width, m_rect.height / height);
}
