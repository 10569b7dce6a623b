#pragma once
#include <memory>
#include <string_view>

class Font;
class Texture2D;

// Rendered text textures, cached per (font, size, wrap width, string), so a label that does not
// change is rasterised once. Entries nobody else holds are dropped when the cache grows past its
// limit, so counters that change every frame do not pile up.
class TextCache {
public:
    static constexpr std::size_t SoftLimit = 512;

    // Null for empty text or a missing font.
    static std::shared_ptr<Texture2D> Get(const std::shared_ptr<Font>& font, int pixelSize, std::string_view text,
                                          int wrapWidth = 0);
    [[nodiscard]] static std::size_t Size();
    static void Clear();
};
