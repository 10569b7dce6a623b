#pragma once
#include "engine/render/Texture2D.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>

// A rectangle of a texture with a pivot and nine-slice borders. Sprites share their texture:
// when it is destroyed the sprite draws nothing.
class Sprite {
public:
    // rect in texture pixels (clamped to the texture, logged when it had to be); pivot normalised
    // to the rect; border = left, bottom, right, top in pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                          float pixelsPerUnit = 100.f, const Vector4& border = Vector4(0.f));
    // The whole texture with a centre pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    [[nodiscard]] const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    [[nodiscard]] const Rect& GetRect() const { return m_rect; }
    [[nodiscard]] Vector2 GetPivot() const { return m_pivot; }   // in pixels from the rect's bottom-left
    [[nodiscard]] const Vector4& GetBorder() const { return m_border; }
    [[nodiscard]] float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    [[nodiscard]] Rect GetUvRect() const;   // the rect in 0..1 texture coordinates
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
           const Vector4& border);

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
    std::string m_name;
};
