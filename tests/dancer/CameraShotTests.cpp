#include "dancer/CameraShot.h"

#include "TestWorld.h"
#include "engine/core/File.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

TEST(CameraShot, TheShotIsTheRenderedImageAndItsPngReplacesAnOldPhoto)
{
    TestWorldOptions options;
    options.rendering = true;
    TestWorld world(options);
    Camera& camera = GameObject::Create("Photo Camera").AddComponent<Camera>();
    camera.SetClearFlags(ECameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.f, 1.f, 0.f, 1.f});
    world.Step();

    const auto shot = CameraShot::GetScreenShotWithRect(Rect{0.f, 0.f, 16.f, 8.f}, &camera, ETextureFormat::RGBA32);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), 16);
    EXPECT_EQ(shot->GetHeight(), 8);
    EXPECT_NEAR(shot->GetPixel(3, 5).g, 1.f, 0.01f);
    EXPECT_NEAR(shot->GetPixel(3, 5).r, 0.f, 0.01f);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "camera_shot_test";
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> old{1, 2, 3};
    ASSERT_TRUE(File::WriteAllBytesAtomic(folder / "photo.png", old));
    ASSERT_TRUE(CameraShot::SaveTextureToAnyPath(folder, "photo.png", shot.get()));
    const auto bytes = File::ReadAllBytes(folder / "photo.png");
    ASSERT_TRUE(bytes.has_value());
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(*bytes));
    EXPECT_EQ(decoded.GetWidth(), 16);
    EXPECT_EQ(decoded.GetHeight(), 8);
    EXPECT_NEAR(decoded.GetPixel(3, 5).g, 1.f, 0.01f);
    EXPECT_FALSE(CameraShot::SaveTextureToAnyPath(folder, "none.png", nullptr));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    std::filesystem::remove_all(folder);
}
