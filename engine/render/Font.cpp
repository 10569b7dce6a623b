/*
 * Opens a TrueType file at the pixel sizes asked for and turns text into textures. Measuring and
 * rendering both get their face from a per-size cache, which the font owns and closes in its
 * destructor. SDL2_ttf is started by the first load that needs it. Rendered text passes through
 * two temporary SDL surfaces before its rows are copied into the texture.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool EnsureTtf()
{
    // A failed start is not remembered, so the next load tries again.
    if (TTF_WasInit() > 0) {
        return true;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font->Load: SDL2_ttf does not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The plain SDL2_ttf calls lay out a single line, so a newline needs the wrapped path even without
// a width limit.
bool NeedsWrapping(std::string_view text, int wrapWidth) { return wrapWidth > 0 || text.find('\n') != std::string_view::npos; }

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Font->Load: no font file " + path.string());
        return nullptr;
    }
    if (!EnsureTtf()) {
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(path));
    font->SetName(path.stem().string());
    // Opening one size shows whether the file really is a font; the face stays cached for later
    // use.
    if (font->Face(16) == nullptr) {
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Default()
{
    // A failed load is kept too: later calls return the same null without trying again.
    static const std::shared_ptr<Font> font = Load(DefaultPath);
    return font;
}

Font::Font(std::filesystem::path path) : m_path(std::move(path)) {}

std::shared_ptr<Font> Font::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t>)
{
    // SDL2_ttf opens a face per size, so the font keeps its file rather than the bytes.
    return Load(file);
}

Font::~Font()
{
    if (TTF_WasInit() == 0) {
        return;   // SDL2_ttf already shut down with the process
    }
    for (auto& [size, face] : m_faces) {
        TTF_CloseFont(face);
    }
}

TTF_Font* Font::Face(int pixelSize) const
{
    // Clamped before the lookup, so sizes 600 and 512 share one face.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto found = m_faces.find(pixelSize);
    if (found != m_faces.end()) {
        return found->second;
    }
    // A failure is not cached, so each later request tries and logs again.
    TTF_Font* face = TTF_OpenFont(m_path.string().c_str(), pixelSize);
    if (face == nullptr) {
        Log::Error("Font->Load: " + m_path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    m_faces.emplace(pixelSize, face);
    return face;
}

int Font::GetLineHeight(int pixelSize) const
{
    TTF_Font* face = Face(pixelSize);
    return face != nullptr ? TTF_FontLineSkip(face) : 0;
}

Vector2Int Font::MeasureText(int pixelSize, std::string_view text, int wrapWidth) const
{
    TTF_Font* face = Face(pixelSize);
    if (face == nullptr) {
        return Vector2Int(0);
    }
    if (text.empty()) {
        return Vector2Int(0, TTF_FontHeight(face));
    }
    if (NeedsWrapping(text, wrapWidth)) {
        // The wrapped layout is only known by laying it out.
        const auto texture = RenderText(pixelSize, text, wrapWidth);
        // The texture is thrown away after measuring, so wrapped text costs a full render here.
        return texture ? Vector2Int(texture->GetWidth(), texture->GetHeight()) : Vector2Int(0);
    }
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(face, std::string(text).c_str(), &width, &height);
    return Vector2Int(width, height);
}

std::shared_ptr<Texture2D> Font::RenderText(int pixelSize, std::string_view text, int wrapWidth) const
{
    TTF_Font* face = Face(pixelSize);
    if (face == nullptr || text.empty()) {
        return nullptr;
    }
    // SDL2_ttf needs a terminated string, which a string_view does not promise.
    const std::string utf8(text);
    const SDL_Color white{255, 255, 255, 255};
    // A negative width is raised to 0, as the unsigned cast would make it huge; 0 breaks at
    // newlines only.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> glyphs(
        NeedsWrapping(text, wrapWidth)
            ? TTF_RenderUTF8_Blended_Wrapped(face, utf8.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)))
            : TTF_RenderUTF8_Blended(face, utf8.c_str(), white));
    if (!glyphs) {
        Log::Error("Font->RenderText: '" + utf8 + "': " + TTF_GetError());
        return nullptr;
    }
    // RGBA32 means bytes in r, g, b, a order on any platform, so whole rows can be copied as
    // Color32.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error(std::string("Font->RenderText: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        // SDL surfaces start at the top; textures at the bottom.
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        // Copied row by row because the pitch may include padding. In a 20-row surface, row 0 goes
        // to row 19.
        std::memcpy(pixels.data() + static_cast<std::ptrdiff_t>(rgba->h - 1 - row) * rgba->w, in,
                    static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    texture->SetName(utf8);
    // Keeps filtering at an edge from picking up glyphs on the opposite side.
    texture->SetWrapMode(ETextureWrapMode::Clamp);
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}
