/*
 * Renders small scenes and checks the captured images for size, orientation, format, camera order
 * and edge smoothing, then checks scaling and the saving and deleting of photos. The rendering
 * tests build a scene with AddCamera and AddShape, step the world once and only then capture.
 * Pixels are compared through ExpectColour where shading or rounding may differ a little, and
 * exactly where two images must agree. The scaling test needs no scene, and the storage test makes
 * its own TestWorld for the data folders.
 */
#include "dancer/CameraShot.h"

#include "RenderedWorldTest.h"
#include "engine/core/File.h"
#include "engine/core/Paths.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
const Color Red(1.f, 0.f, 0.f, 1.f);
const Color Blue(0.f, 0.f, 1.f, 1.f);
const Color Green(0.f, 1.f, 0.f, 1.f);

// The culling mask is a set of layer bits: -1 has every bit set and draws all layers, while 0
// draws no objects and leaves just what the clear flags produce.
Camera& AddCamera(const char* name, ECameraClearFlags clear, Color background, int cullingMask)
{
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition({0.f, 0.f, -5.f});   // looking along +Z at the origin
    Camera& camera = object.AddComponent<Camera>();
    camera.SetClearFlags(clear);
    camera.SetBackgroundColor(background);
    camera.SetCullingMask(cullingMask);
    return camera;
}

// The mesh is copied into its own shared pointer, so callers can pass a temporary straight from
// MeshBuilder.
GameObject& AddShape(const Mesh& mesh, const std::string& shader, Color color, Vector3 position, Quaternion rotation = Quat::Identity)
{
    GameObject& object = GameObject::Create("Shape");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(mesh));
    auto material = std::make_shared<Material>(shader, "Shape");
    material->SetColor(color);
    renderer.SetSharedMaterial(material);
    return object;
}

// The tolerance of 0.02 is about five steps of an 8-bit channel. Alpha is not compared.
void ExpectColour(const Texture2D& image, int x, int y, Color expected)
{
    const Color pixel = image.GetPixel(x, y);
    EXPECT_NEAR(pixel.r, expected.r, 0.02f) << x << "," << y;
    EXPECT_NEAR(pixel.g, expected.g, 0.02f) << x << "," << y;
    EXPECT_NEAR(pixel.b, expected.b, 0.02f) << x << "," << y;
}

using CameraShotTest = RenderedWorldTest;
}  // namespace

TEST_F(CameraShotTest, TheShotIsTheRenderedImageAndItsPngDecodesToTheSamePixels)
{
    Camera& camera = AddCamera("Photo Camera", ECameraClearFlags::SolidColor, Green, -1);
    // A red square in the upper left quarter of a green frame: a flip either way would show.
    camera.SetOrthographic(true);
    // The orthographic size is half the view's height, so the view is 2 units high and the 1-unit
    // square takes half of that.
    camera.SetOrthographicSize(1.f);
    AddShape(MeshBuilder::Quad({1.f, 1.f}), "Unlit", Red, {0.5f, 0.5f, 0.f});   // screen left is +X seen from -Z looking +Z
    World().Step();

    const auto shot = CameraShot::GetScreenShotWithRect(Rect{0.f, 0.f, 32.f, 32.f}, &camera, ETextureFormat::RGBA32);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), 32);
    EXPECT_EQ(shot->GetHeight(), 32);
    // The camera itself says where the square's centre lands, and 31 minus a coordinate is the
    // mirrored pixel. A viewport x of 0.25, for example, gives pixel 8 with its mirror at 23.
    const Vector3 redOnScreen = camera.WorldToViewportPoint({0.5f, 0.5f, 0.f});
    const int redX = static_cast<int>(redOnScreen.x * 32.f), redY = static_cast<int>(redOnScreen.y * 32.f);
    ExpectColour(*shot, redX, redY, Red);
    ExpectColour(*shot, 31 - redX, redY, Green);
    ExpectColour(*shot, redX, 31 - redY, Green);

    const std::filesystem::path folder = World().DataDir() / "photos";
    ASSERT_TRUE(CameraShot::SaveTextureToAnyPath(folder, "photo.png", shot.get()));
    const auto bytes = File::ReadAllBytes(folder / "photo.png");
    ASSERT_TRUE(bytes.has_value());
    // The starting size of 1 x 1 does not matter, because loading the PNG gives the texture the
    // size of the image.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(*bytes));
    ASSERT_EQ(decoded.GetWidth(), 32);
    ASSERT_EQ(decoded.GetHeight(), 32);
    EXPECT_EQ(decoded.GetPixels32(), shot->GetPixels32());
}

TEST_F(CameraShotTest, CapturesHaveTheSizesAndPlacesOfTheirScreenAndRectangle)
{
    // The expected sizes below all follow from this screen, for example 0.5 x 1080 = 540 and 0.5 x
    // 1920 = 960.
    Screen::Configure({1080, 1920}, std::nullopt);
    Camera& camera = AddCamera("Main Camera", ECameraClearFlags::SolidColor, Blue, -1);
    // The captures below name no camera or pass nullptr, so they depend on the scene having a main
    // camera.
    camera.GetGameObject().SetTag("MainCamera");
    GameObject& light = GameObject::Create("Light");
    light.GetTransform().SetRotation(Quat::Euler(30.f, 20.f, 0.f));
    light.AddComponent<Light>();
    GameObject& sphere = AddShape(MeshBuilder::Sphere(1.5f, 24), "Lit", Color::White, {0.f, 0.f, 0.f});   // shaded across the screen
    World().Step();

    const auto half = CameraShot::GetScreenShot(0.5f);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->GetWidth(), 540);
    EXPECT_EQ(half->GetHeight(), 960);
    EXPECT_EQ(half->GetFormat(), ETextureFormat::RGB24);

    const auto whole = CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, 1080.f, 1920.f), nullptr, ETextureFormat::RGBA32);
    const auto strip = CameraShot::GetScreenShotWithWidth(384, nullptr, ETextureFormat::RGBA32);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetWidth(), 960);
    EXPECT_EQ(strip->GetHeight(), 1920);
    for (const int x : {0, 300, 480, 700, 959}) {
        for (const int y : {700, 960, 1200}) {
            // The strip is cut from the middle of the screen: (1080 - 960) / 2 = 60 columns are
            // missing on each side, so strip column 0 is screen column 60 and column 959 is 1019.
            // Pixels are stored row by row, hence y times the width of each image.
            EXPECT_EQ(strip->GetPixels32()[static_cast<std::size_t>(y * 960 + x)],
                      whole->GetPixels32()[static_cast<std::size_t>(y * 1080 + x + 60)])
                << x << "," << y;
        }
    }

    // Four samples a pixel: a diagonal edge gets in-between shades, flat areas stay as they are.
    sphere.SetActive(false);
    AddShape(MeshBuilder::Quad({0.2f, 0.2f}), "Unlit", Red, {0.f, 0.f, -2.f}, Quat::Euler(0.f, 0.f, 45.f));
    // This rectangle is centred on the screen: 440 + 100 = 540 and 860 + 100 = 960. The turned
    // square therefore has its middle at pixel (100, 100) of the capture.
    const Rect corner(440.f, 860.f, 200.f, 200.f);
    const auto smooth = CameraShot::GetScreenShotWithRectaa(corner, nullptr);
    const auto sharp = CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, 1080.f, 1920.f), nullptr, ETextureFormat::RGB24);
    ASSERT_NE(smooth, nullptr);
    EXPECT_EQ(smooth->GetWidth(), 200);
    EXPECT_EQ(smooth->GetFormat(), ETextureFormat::RGB24);
    ExpectColour(*smooth, 100, 100, Red);
    int blended = 0;
    for (int x = 0; x < 200; ++x) {
        // The sampled line climbs one pixel for every four across, so it cuts the slanted edges at
        // an angle. A red value well between 0 and 1 can come only from an edge pixel that mixes
        // red with the blue background.
        const Color pixel = smooth->GetPixel(x, 100 + x / 4);
        blended += pixel.r > 0.15f && pixel.r < 0.85f ? 1 : 0;
    }
    EXPECT_GT(blended, 0) << "no anti-aliased edge";
    // Both coordinates name the same screen point, one in the whole frame and one inside the
    // rectangle. Inside a flat area averaging the samples must change nothing, so the match is
    // exact.
    EXPECT_EQ(sharp->GetPixel(540, 960), smooth->GetPixel(100, 100));
}

TEST_F(CameraShotTest, CapturedCamerasDrawInListOrderIntoOneImage)
{
    // With a mask of 0 the blue and green cameras contribute only their background. The overlay
    // clears depth alone, so it keeps the colours already in the image and draws the red square
    // over them.
    Camera& blue = AddCamera("Blue", ECameraClearFlags::SolidColor, Blue, 0);
    Camera& green = AddCamera("Green", ECameraClearFlags::SolidColor, Green, 0);
    Camera& overlay = AddCamera("Overlay", ECameraClearFlags::Depth, Color(), -1);
    AddShape(MeshBuilder::Quad({1.f, 1.f}), "Unlit", Red, {0.f, 0.f, 0.f});
    World().Step();
    // Around the screen's centre, where the red square is.
    const Rect rect(Screen::Width() / 2.f - 200.f, Screen::Height() / 2.f - 200.f, 400.f, 400.f);
    struct Case {
        std::vector<Camera*> cameras;
        Color corner;
        Color centre;
    };
    // In the first two cases the later camera's clear covers the earlier one, so the last in the
    // list wins, and a null entry is passed over. In the third the corner stays blue because the
    // overlay does not clear colour.
    for (const Case& c : {Case{{&blue, &green}, Green, Green}, Case{{&green, nullptr, &blue}, Blue, Blue},
                          Case{{&blue, &overlay}, Blue, Red}}) {
        const auto image = CameraShot::CaptureCameras(rect, c.cameras);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetFormat(), ETextureFormat::RGBA32);
        EXPECT_EQ(image->GetWidth(), 400);
        ExpectColour(*image, 1, 1, c.corner);
        ExpectColour(*image, 200, 200, c.centre);
    }
    // A target texture left on a camera would send its later frames there instead of to the
    // screen.
    for (const Camera* camera : {&blue, &green, &overlay}) {
        EXPECT_EQ(camera->GetTargetTexture(), nullptr);
    }
}

TEST(CameraShot, ScalingSamplesTheSourceBilinearlyAndKeepsItsFormat)
{
    Texture2D source(2, 1, ETextureFormat::RGB24, false);
    source.SetPixel(0, 0, Color(0.f, 0.f, 0.f, 1.f));
    source.SetPixel(1, 0, Color(1.f, 1.f, 1.f, 1.f));
    const auto scaled = CameraShot::ScaleTexture(source, 8, 2);
    ASSERT_EQ(scaled->GetWidth(), 8);
    ASSERT_EQ(scaled->GetHeight(), 2);
    EXPECT_EQ(scaled->GetFormat(), ETextureFormat::RGB24);
    for (int x = 0; x < 8; ++x) {
        // The sample point is the pixel index divided by the new size, not the pixel's centre:
        // column 4 of 8 reads u = 0.5, and row 1 of 2 reads v = 0.5. The tolerance is one 8-bit
        // step, for rounding on storage.
        const Color expected = source.GetPixelBilinear(static_cast<float>(x) / 8.f, 0.f);
        EXPECT_NEAR(scaled->GetPixel(x, 0).r, expected.r, 1.f / 255.f) << x;
        EXPECT_NEAR(scaled->GetPixel(x, 1).r, source.GetPixelBilinear(static_cast<float>(x) / 8.f, 0.5f).r, 1.f / 255.f) << x;
    }
    // The loop takes its expected values from the source's own sampling, so this separately
    // demands that the image gets brighter from left to right.
    EXPECT_LT(scaled->GetPixel(1, 0).r, scaled->GetPixel(6, 0).r);
}

TEST(CameraShot, PhotosAreSavedWhereTheyBelongAndAFailedSaveKeepsTheOldPhoto)
{
    TestWorld world;
    Texture2D photo(4, 2, ETextureFormat::RGBA32, false);
    photo.SetPixel(1, 1, Color(1.f, 0.f, 0.f, 1.f));

    const std::filesystem::path cached = CameraShot::SaveTexture("shot.png", &photo);
    EXPECT_EQ(cached, Paths::TemporaryCache() / "shot.png");
    EXPECT_TRUE(File::Exists(cached));
    // A null texture yields an empty path and writes no file.
    EXPECT_TRUE(CameraShot::SaveTexture("none.png", nullptr).empty());
    EXPECT_FALSE(File::Exists(Paths::TemporaryCache() / "none.png"));

    // The persistent-data functions take a bare name and add ".png" themselves, whereas
    // SaveTexture is given the full file name.
    const std::filesystem::path album = CameraShot::GetTexturePersistentDataPath("Poster_3");
    EXPECT_EQ(album, Paths::PersistentData() / "Poster_3.png");
    ASSERT_TRUE(CameraShot::SaveTextureToPersistentDataPath(&photo, "Poster_3"));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(*File::ReadAllBytes(album)));
    EXPECT_EQ(decoded.GetPixels32(), photo.GetPixels32());

    // The write of the new photo fails (its temporary file cannot be made): the old one survives.
    const auto before = File::ReadAllBytes(album);
    // A directory now occupies the temporary file's name, so no file can be opened for writing
    // there.
    std::filesystem::create_directories(album.string() + ".tmp");
    // The other photo has a different size, so its PNG could not pass for the old bytes.
    Texture2D other(8, 8, ETextureFormat::RGBA32, false);
    EXPECT_FALSE(CameraShot::SaveTextureToPersistentDataPath(&other, "Poster_3"));
    EXPECT_EQ(File::ReadAllBytes(album), before);
    EXPECT_TRUE(world.Log().Contains("CameraShot->SaveTextureToAnyPath: could not write"));

    CameraShot::DeleteTextureInPersistentDataPath("Poster_3");
    EXPECT_FALSE(File::Exists(album));
    CameraShot::DeleteTextureInPersistentDataPath("Poster_3");   // nothing left to delete
}
