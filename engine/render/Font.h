#pragma once
#include "engine/math/MathTypes.h"
#include "engine/resources/Asset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Texture2D;
typedef struct _TTF_Font TTF_Font;

// A TrueType font opened with SDL2_ttf, one face per pixel size on demand. Rasterising needs no
// render context, so text can be measured and drawn into textures in every mode.
class Font : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".ttf"};
    static std::shared_ptr<Font> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    inline static const std::filesystem::path DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null, with "Font->Load: ..." logged, when the file is missing or no font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // DejaVu Sans, opened once; null (logged) when fonts-dejavu-core is missing.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] int GetLineHeight(int pixelSize) const;
    // Width and height of the text as RenderText would draw it; a wrap width of 0 breaks only at
    // "\n". Empty text measures 0 wide and one line high.
    [[nodiscard]] Vector2Int MeasureText(int pixelSize, std::string_view text, int wrapWidth = 0) const;
    // White glyphs with coverage in alpha (tinted when drawn), row 0 at the bottom, left-aligned
    // lines. Null for empty text or when SDL2_ttf fails (logged). Not cached: see TextCache.
    [[nodiscard]] std::shared_ptr<Texture2D> RenderText(int pixelSize, std::string_view text, int wrapWidth = 0) const;

private:
    explicit Font(std::filesystem::path path);
    [[nodiscard]] TTF_Font* Face(int pixelSize) const;

    std::filesystem::path m_path;
    mutable std::map<int, TTF_Font*> m_faces;
};
