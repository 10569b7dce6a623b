#pragma once
#include "engine/render/Texture2D.h"
#include "engine/resources/Asset.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// A rectangle of a texture with a pivot and nine-slice borders. Sprites share their texture:
// when it is destroyed the sprite draws nothing.
class Sprite : public Asset {
public:
    // A PNG as a whole-texture sprite with a centre pivot, unless "<name>.sprite.json" beside it
    // gives {"rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t], "pixelsPerUnit": n}.
    static constexpr std::array<std::string_view, 1> Extensions{".png"};
    static std::shared_ptr<Sprite> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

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

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
           const Vector4& border);

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
};
