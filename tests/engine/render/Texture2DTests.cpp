/*
 * Covers the CPU side of Texture2D: pixel access, bilinear sampling, PNG encoding and decoding,
 * and behaviour after Destroy. Most tests start from the 3 x 2 texture of MakeMarked, whose two
 * rows differ in colour, so a flipped or shifted row shows up. Pixels run from the bottom row
 * upwards, while a PNG stores its top row first. FirstPngRow therefore reads the encoded bytes
 * through SDL2_image, because a round trip through our own encoder and decoder alone would hide a
 * flip made in both.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const Color32 Red(255, 0, 0, 255);
const Color32 Blue(0, 0, 255, 255);
const Color32 HalfGreen(0, 255, 0, 128);

// A 3 x 2 texture: bottom row red, red, half-transparent green; top row blue.
Texture2D MakeMarked(ETextureFormat format = ETextureFormat::RGBA32)
{
    // Pixel (x, y) is element y * 3 + x of the list below, so the half-transparent green at index
    // 2 is (2, 0) and the first blue at index 3 is (0, 1).
    Texture2D texture(3, 2, format);
    texture.SetPixels32(std::vector<Color32>{Red, Red, HalfGreen, Blue, Blue, Blue});
    return texture;
}

// The first row of a PNG as SDL2_image reads it, independently of our decoder.
std::vector<Color32> FirstPngRow(const std::vector<std::uint8_t>& png)
{
    // The final 1 makes IMG_Load_RW close the RWops, also when loading fails. The RWops reads from
    // png without copying it.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (loaded == nullptr) {
        return {};
    }
    // SDL_PIXELFORMAT_RGBA32 means the byte order R, G, B, A on either endianness, which lets the
    // row be copied straight into Color32 values.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Color32> row(static_cast<std::size_t>(rgba->w));
    // Copies a single row from the start of the surface, so padding between rows does not matter.
    // It relies on Color32 being four bytes.
    std::memcpy(row.data(), rgba->pixels, row.size() * 4);
    SDL_FreeSurface(rgba);
    return row;
}

}  // namespace

TEST(Texture2D, StartsClearAndKeepsPixelsRowZeroAtTheBottom)
{
    Texture2D texture = MakeMarked();
    EXPECT_EQ(Texture2D(2, 2).GetPixels32()[0], Color32(0, 0, 0, 0));
    // Without an alpha channel a fresh texture reads as opaque black, not as transparent black.
    EXPECT_EQ(Texture2D(2, 2, ETextureFormat::RGB24).GetPixels32()[0], Color32(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(texture.GetPixel(0, 0).r, 1.f);
    EXPECT_FLOAT_EQ(texture.GetPixel(0, 1).b, 1.f);
    EXPECT_NEAR(texture.GetPixel(2, 0).a, 128.f / 255.f, 1e-6f);
}

TEST(Texture2D, ClampsReadsAndIgnoresWritesOutsideTheTexture)
{
    Texture2D texture = MakeMarked();
    EXPECT_EQ(texture.GetPixel(-5, -5), texture.GetPixel(0, 0));
    // Each coordinate is clamped by itself: (10, 10) becomes (2, 1), the top right pixel.
    EXPECT_EQ(texture.GetPixel(10, 10), texture.GetPixel(2, 1));
    const auto before = texture.GetPixels32();
    // x = 3 is one past the last column. Were the write not ignored, plain index arithmetic would
    // put it at index 3, which is pixel (0, 1).
    texture.SetPixel(3, 0, Color(1.f, 1.f, 1.f, 1.f));
    texture.SetPixel(0, -1, Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ(texture.GetPixels32(), before);
}

TEST(Texture2D, Rgb24HasNoAlpha)
{
    Texture2D texture = MakeMarked(ETextureFormat::RGB24);
    // Index 2 was set with alpha 128; RGB24 drops that and reads back 255.
    EXPECT_EQ(texture.GetPixels32()[2], Color32(0, 255, 0, 255));
    texture.SetPixel(0, 0, Color(0.f, 0.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(texture.GetPixel(0, 0).a, 1.f);
}

TEST(Texture2D, FloatPixelsRoundTripThroughBytesAndWrongSizesAreRefused)
{
    Log::SetConsoleEnabled(false);
    LogCapture log;
    Texture2D texture = MakeMarked();
    const std::vector<Color> colours = texture.GetPixels();
    ASSERT_EQ(colours.size(), 6u);
    EXPECT_EQ(colours[3], Color(0.f, 0.f, 1.f, 1.f));
    Texture2D copy(3, 2);
    copy.SetPixels(colours);
    EXPECT_EQ(copy.GetPixels32(), texture.GetPixels32());

    // The texture needs 3 * 2 = 6 pixels. One list is too short and one too long, and both must be
    // refused whole, leaving even the first pixel red.
    texture.SetPixels32(std::vector<Color32>(5, Blue));
    texture.SetPixels(std::vector<Color>(7, Color(1.f, 1.f, 1.f, 1.f)));
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "Texture2D->SetPixels32: 5 pixels for a 3x2 texture"));
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "Texture2D->SetPixels: 7 pixels"));
    EXPECT_EQ(texture.GetPixels32()[0], Red);
}

TEST(Texture2D, BilinearSamplesBlendTexelCentres)
{
    Texture2D texture(2, 1);
    texture.SetPixels32(std::vector<Color32>{Color32(0, 0, 0, 255), Color32(255, 0, 0, 255)});
    texture.SetWrapMode(ETextureWrapMode::Clamp);
    struct Case { float u; float red; };
    // With two texels the centres lie at u 0.25 and 0.75, where a sample is one pure texel. In
    // texel space u 0.5 is 0.5 * 2 - 0.5 = 0.5, halfway between them, so red is 0.5. At u 0 and 1
    // the missing neighbour is clamped to the edge texel.
    for (const Case& c : std::vector<Case>{{0.25f, 0.f}, {0.5f, 0.5f}, {0.75f, 1.f}, {0.f, 0.f}, {1.f, 1.f}}) {
        EXPECT_NEAR(texture.GetPixelBilinear(c.u, 0.5f).r, c.red, 1e-5f) << "u " << c.u;
    }
    texture.SetWrapMode(ETextureWrapMode::Repeat);
    // Here u 0 is texel position -0.5, between texel -1, which wraps to the red texel 1, and the
    // black texel 0: an even mix.
    EXPECT_NEAR(texture.GetPixelBilinear(0.f, 0.5f).r, 0.5f, 1e-5f) << "repeat wraps to the other edge";
}

TEST(Texture2D, PngRoundTripKeepsPixelsAndPutsTheTopRowFirst)
{
    Texture2D texture = MakeMarked();
    const auto png = texture.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(FirstPngRow(png), (std::vector<Color32>{Blue, Blue, Blue}));

    // Starts at a different size, so width and height can match only if LoadImage replaces them.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.GetWidth(), 3);
    EXPECT_EQ(loaded.GetHeight(), 2);
    EXPECT_EQ(loaded.GetFormat(), ETextureFormat::RGBA32);
    EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());
}

TEST(Texture2D, Rgb24EncodesWithoutAlphaAndLoadsAsRgb24)
{
    Texture2D texture = MakeMarked(ETextureFormat::RGB24);
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(texture.EncodeToPNG()));
    // The format follows the PNG: RGB24 is written without an alpha channel and so comes back as
    // RGB24, although loaded began in the default format.
    EXPECT_EQ(loaded.GetFormat(), ETextureFormat::RGB24);
    EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());
}

TEST(Texture2D, EncodingIsDeterministic)
{
    EXPECT_EQ(MakeMarked().EncodeToPNG(), MakeMarked().EncodeToPNG());
}

TEST(Texture2D, LoadImageOfBadBytesLogsAndKeepsTheTexture)
{
    Log::SetConsoleEnabled(false);
    LogCapture log;
    Texture2D texture = MakeMarked();
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(texture.LoadImage(garbage));
    EXPECT_FALSE(texture.LoadImage({}));
    // One line for the garbage and one for the empty input; neither failure may touch the size or
    // the pixels.
    EXPECT_EQ(log.CountContaining("PngCodec->Decode"), 2);
    EXPECT_EQ(texture.GetWidth(), 3);
    EXPECT_EQ(texture.GetPixels32()[0], Red);
}

TEST(Texture2D, DestroyedTextureReadsNeutralAndEncodesNothing)
{
    Log::SetConsoleEnabled(false);
    LogCapture log;
    Texture2D texture = MakeMarked();
    texture.SetName("photo");
    texture.Destroy();
    EXPECT_TRUE(texture.IsDestroyed());
    EXPECT_EQ(texture.GetWidth(), 0);
    EXPECT_EQ(texture.GetPixel(0, 0), Color());
    EXPECT_TRUE(texture.EncodeToPNG().empty());
    EXPECT_EQ(texture.GpuTextureForDrawing(), 0u);
    // The name is still known after Destroy, so the log can say which texture was used too late.
    EXPECT_TRUE(log.Contains("Texture2D->EncodeToPNG: texture 'photo' was destroyed"));
}
