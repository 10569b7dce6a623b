/*
 * Holds an image as four-byte pixels in memory and mirrors it to a GL texture on demand. Reads and
 * writes work on the memory copy, and GpuTextureForDrawing uploads it when an upload is pending or
 * the GL texture had to be created anew. The setters and ReadPixels do not request an upload
 * themselves, so Apply has to follow them. Destroy is final: from then on pixel access logs an
 * error and drawing gets 0.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/detail/PngCodec.h"
#include "engine/render/detail/ReadTarget.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>


static_assert(sizeof(Color32) == 4, "Color32 is uploaded and read back as packed RGBA bytes");

namespace {

// Maps an integer coordinate into 0..size - 1; size must be positive. The second modulo corrects
// C++'s negative remainders: with size 4, Repeat turns -1 into 3. Mirror folds over a period of 8,
// so 4 becomes 3, and -1 becomes 7 and then 0.
int WrapCoordinate(int value, int size, ETextureWrapMode mode)
{
    switch (mode) {
    case ETextureWrapMode::Clamp: return std::clamp(value, 0, size - 1);
    case ETextureWrapMode::Repeat: return ((value % size) + size) % size;
    case ETextureWrapMode::Mirror: {
        const int period = 2 * size;
        const int folded = ((value % period) + period) % period;
        return folded < size ? folded : period - 1 - folded;
    }
    }
    return 0;
}


}  // namespace

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    // The 1x1 size is a placeholder that LoadImage replaces.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes)) {
        Log::Error("Texture2D->LoadFromFile: " + file.string() + " is no image");
        return nullptr;
    }
    return texture;
}

// A non-positive size is logged but still yields an object, with that side set to 0 and no pixels.
// Reading and drawing test for the empty pixel array.
Texture2D::Texture2D(int width, int height, ETextureFormat format, bool mipChain)
    : Texture(std::max(width, 0), std::max(height, 0)), m_format(format), m_mipChain(mipChain)
{
    if (width <= 0 || height <= 0) {
        Log::Error("Texture2D->Texture2D: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    }
    m_pixels.assign(static_cast<std::size_t>(GetWidth()) * static_cast<std::size_t>(GetHeight()),
                    Stored(Color32(0, 0, 0, 0)));
}

// Keeps RGB24 textures opaque by forcing alpha to 255 in what the setters and ReadPixels store.
Color32 Texture2D::Stored(Color32 color) const
{
    if (m_format == ETextureFormat::RGB24) {
        color.a = 255;
    }
    return color;
}

bool Texture2D::CheckAlive(const char* operation) const
{
    if (m_destroyed) {
        Log::Error(std::string("Texture2D->") + operation + ": texture '" + GetName() + "' was destroyed");
        return false;
    }
    return true;
}

Color Texture2D::GetPixel(int x, int y) const
{
    if (!CheckAlive("GetPixel") || m_pixels.empty()) {
        return Color();
    }
    // Reads outside the image return the nearest edge pixel, whereas SetPixel ignores such
    // coordinates. The empty check above keeps the upper bound from being -1.
    x = std::clamp(x, 0, GetWidth() - 1);
    y = std::clamp(y, 0, GetHeight() - 1);
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(GetWidth()) + static_cast<std::size_t>(x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    if (!CheckAlive("SetPixel") || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) {
        return;
    }
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(GetWidth()) + static_cast<std::size_t>(x)] =
        Stored(Color32::FromColor(color));
}

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    if (!CheckAlive("GetPixelBilinear") || m_pixels.empty()) {
        return Color();
    }
    // Texel centres sit at half-integers, as on the GPU.
    const float fx = u * static_cast<float>(GetWidth()) - 0.5f;
    const float fy = v * static_cast<float>(GetHeight()) - 0.5f;
    // Rounding down matters because a cast would round negatives towards zero: at u = 0, fx is
    // -0.5, giving x0 = -1 and tx = 0.5, and the wrap mode decides which texel -1 means. With
    // width 4, u = 0.5 gives 1.5, halfway between texels 1 and 2.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    const auto texel = [this](int x, int y) {
        const int wx = WrapCoordinate(x, GetWidth(), GetWrapMode());
        const int wy = WrapCoordinate(y, GetHeight(), GetWrapMode());
        return m_pixels[static_cast<std::size_t>(wy) * static_cast<std::size_t>(GetWidth()) + static_cast<std::size_t>(wx)].ToColor();
    };
    const Color bottom = Color::Lerp(texel(x0, y0), texel(x0 + 1, y0), tx);
    const Color top = Color::Lerp(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const
{
    std::vector<Color> out;
    if (CheckAlive("GetPixels")) {
        out.reserve(m_pixels.size());
        std::transform(m_pixels.begin(), m_pixels.end(), std::back_inserter(out), [](Color32 c) { return c.ToColor(); });
    }
    return out;
}

void Texture2D::SetPixels(std::span<const Color> pixels)
{
    std::vector<Color32> bytes;
    bytes.reserve(pixels.size());
    std::transform(pixels.begin(), pixels.end(), std::back_inserter(bytes), [](const Color& c) { return Color32::FromColor(c); });
    WritePixels(bytes, "SetPixels");
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    if (!CheckAlive("GetPixels32")) {
        return {};
    }
    return m_pixels;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) { WritePixels(pixels, "SetPixels32"); }

void Texture2D::WritePixels(std::span<const Color32> pixels, const char* operation)
{
    if (!CheckAlive(operation)) {
        return;
    }
    // A count mismatch rejects the whole write, so the image is not left half replaced.
    if (pixels.size() != m_pixels.size()) {
        Log::Error(std::string("Texture2D->") + operation + ": " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(GetWidth()) + "x" + std::to_string(GetHeight()) + " texture");
        return;
    }
    std::transform(pixels.begin(), pixels.end(), m_pixels.begin(), [this](Color32 c) { return Stored(c); });
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY)
{
    if (!CheckAlive("ReadPixels")) {
        return;
    }
    const int x = static_cast<int>(std::lround(source.x));
    const int y = static_cast<int>(std::lround(source.y));
    // Only what fits into this texture is read.
    const int width = std::min(static_cast<int>(std::lround(source.width)), GetWidth() - destX);
    const int height = std::min(static_cast<int>(std::lround(source.height)), GetHeight() - destY);
    // This has to come before the copies below: a negative destX would have widened the clipped
    // width, and a destX at or past the right edge makes it zero or less.
    if (width <= 0 || height <= 0 || destX < 0 || destY < 0) {
        Log::Error("Texture2D->ReadPixels: the rectangle does not fit the texture");
        return;
    }
    // The block starts out with the pixels now in place, so whatever the read leaves unwritten
    // keeps its value. Working on a copy also means a failed read does not alter the texture.
    std::vector<Color32> block(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        std::copy_n(m_pixels.begin() + (static_cast<std::ptrdiff_t>(destY + row) * GetWidth() + destX), width,
                    block.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    if (!engine::detail::ReadActiveTarget(x, y, width, height, block, "Texture2D->ReadPixels")) {
        return;
    }
    for (int row = 0; row < height; ++row) {
        auto* out = m_pixels.data() + static_cast<std::ptrdiff_t>(destY + row) * GetWidth() + destX;
        const auto* in = block.data() + static_cast<std::ptrdiff_t>(row) * width;
        std::transform(in, in + width, out, [this](Color32 c) { return Stored(c); });
    }
}

// Sets a flag and nothing more, so several calls before the next draw cost one upload.
void Texture2D::Apply()
{
    if (CheckAlive("Apply")) {
        m_uploadPending = true;
    }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const
{
    if (!CheckAlive("EncodeToPNG")) {
        return {};
    }
    return engine::detail::PngCodec::Encode(GetWidth(), GetHeight(), m_pixels, m_format != ETextureFormat::RGB24);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes)
{
    if (!CheckAlive("LoadImage")) {
        return false;
    }
    // Nothing changes until decoding succeeds, so a failed load keeps the old image. A successful
    // one takes the size and format of the decoded image and requests its own upload.
    auto image = engine::detail::PngCodec::Decode(bytes);
    if (!image) {
        return false;
    }
    SetSize(image->width, image->height);
    m_format = image->hasAlpha ? ETextureFormat::RGBA32 : ETextureFormat::RGB24;
    m_pixels = std::move(image->pixels);
    m_uploadPending = true;
    return true;
}

void Texture2D::Destroy()
{
    m_destroyed = true;
    m_pixels.clear();
    // Clearing alone would keep the capacity, hence the request to release it.
    m_pixels.shrink_to_fit();
    m_gpu.Reset();
    SetSize(0, 0);
}

unsigned int Texture2D::GpuTextureForDrawing()
{
    if (m_destroyed || m_pixels.empty() || engine::detail::GlContext::CurrentGeneration() == 0) {
        return 0;
    }
    if (!m_gpu.IsLive()) {
        m_gpu = engine::detail::MakeGlTexture();
        // A new GL texture has no storage, contents or sampler settings yet. The zeroed size makes
        // Upload allocate rather than update, and both flags are raised even if nothing changed in
        // memory.
        m_gpuWidth = 0;
        m_gpuHeight = 0;
        m_uploadPending = true;
        MarkSamplerStateDirty();
    }
    if (m_uploadPending) {
        Upload();
    }
    ApplySamplerState(m_gpu.Get(), m_mipChain);
    return m_gpu.Get();
}

void Texture2D::Upload()
{
    glBindTexture(GL_TEXTURE_2D, m_gpu.Get());
    // Rows consist of whole 4-byte pixels in either format, so an alignment of 4 adds no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Storage is allocated again only when the size differs from the last upload; otherwise it is
    // overwritten in place.
    if (m_gpuWidth != GetWidth() || m_gpuHeight != GetHeight()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GetWidth(), GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
        m_gpuWidth = GetWidth();
        m_gpuHeight = GetHeight();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GetWidth(), GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    }
    // Only level 0 was uploaded, so the smaller levels have to be rebuilt from it each time.
    if (m_mipChain) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    m_uploadPending = false;
}
