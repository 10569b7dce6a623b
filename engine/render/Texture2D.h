#pragma once
#include "engine/render/Texture.h"
#include "engine/render/detail/GlName.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// RGBA32 and ARGB32 keep alpha (they differ only in the byte order of the platform they came
// from); RGB24 has none: its alpha always reads 1.
enum class ETextureFormat { RGBA32, RGB24, ARGB32 };

// A texture with CPU pixels, row 0 at the bottom. Pixel writes change the CPU copy only; Apply()
// marks it for upload, which happens the next time it is drawn.
class Texture2D final : public Texture {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".png"};
    // Null, with a log line, for a file that is no image.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    Texture2D(int width, int height, ETextureFormat format = ETextureFormat::RGBA32, bool mipChain = false);

    [[nodiscard]] ETextureFormat GetFormat() const { return m_format; }
    [[nodiscard]] bool IsDestroyed() const { return m_destroyed; }

    // Out-of-range reads clamp to the edge; out-of-range writes are ignored.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Bilinear sample at normalised (u, v), honouring the wrap mode.
    [[nodiscard]] Color GetPixelBilinear(float u, float v) const;
    [[nodiscard]] std::vector<Color> GetPixels() const;
    void SetPixels(std::span<const Color> pixels);       // must be width x height, row 0 at the bottom
    [[nodiscard]] std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> pixels);   // must be width x height, row 0 at the bottom

    // Copies a rectangle of the active render target (RenderTexture::GetActive(), else the screen)
    // into this texture at (destX, destY); bottom-left origin on both sides.
    void ReadPixels(const Rect& source, int destX, int destY);
    void Apply();   // a mip-chained texture rebuilds its mipmaps with every upload

    // The PNG file of the pixels (the PNG's first row is the texture's top row); empty on failure.
    [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces size and pixels with a decoded image (PNG or any format SDL2_image reads) and
    // applies. False, with a log line, when the bytes are no image; the texture is unchanged then.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // Frees pixels and GPU memory; everything sharing the texture then draws nothing.
    void Destroy();

    [[nodiscard]] unsigned int GpuTextureForDrawing() override;

private:
    [[nodiscard]] bool CheckAlive(const char* operation) const;
    [[nodiscard]] Color32 Stored(Color32 color) const;
    void WritePixels(std::span<const Color32> pixels, const char* operation);
    void Upload();

    ETextureFormat m_format;
    bool m_mipChain;
    bool m_destroyed = false;
    bool m_uploadPending = true;
    std::vector<Color32> m_pixels;
    engine::detail::GlTexture m_gpu;
    int m_gpuWidth = 0;
    int m_gpuHeight = 0;
};
