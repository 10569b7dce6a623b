/*
 * Runs the two photo tools on a small lit stage and inspects the PNG files they write. Each test
 * gets a mount from CaptureStage, hands it to its tool and steps the world while the tool works
 * over several frames. ReadPng and Colours then judge the result by size and by the number of
 * distinct colours instead of comparing it with a stored picture. Where there is no render device
 * the tests are skipped.
 */
#include "dancer/GirlAnimTakePhoto.h"
#include "dancer/PoseLevelTakePhoto.h"

#include "TestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/File.h"
#include "engine/core/Paths.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A main camera looking at a mount at the origin, lit, as a capture scene places them.
Transform& CaptureStage()
{
    // The camera stands at z = 3 and is turned 180 degrees about Y, so it looks back along -Z at
    // the mount. The tag matters too, since the second test fetches this camera through
    // Camera::Main().
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.f, 0.9f, 3.f});
    camera.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    camera.AddComponent<Camera>().SetBackgroundColor(Color(0.2f, 0.2f, 0.3f, 1.f));
    GameObject::Create("Light").AddComponent<Light>().GetTransform().SetRotation(Quat::Euler(30.f, 160.f, 0.f));
    return GameObject::Create("Mount").GetTransform();
}

// A file that cannot be read and one that does not decode both give nullopt. The test for missing
// bytes comes first, so the optional is not dereferenced when empty.
std::optional<Texture2D> ReadPng(const std::filesystem::path& file)
{
    const auto bytes = File::ReadAllBytes(file);
    Texture2D image(1, 1);
    if (!bytes || !image.LoadImage(*bytes)) {
        return std::nullopt;
    }
    return image;
}

// Counts distinct colours by packing red, green and blue into one number, so (1, 2, 3) becomes
// 0x010203; alpha is ignored. An image of plain background counts as 1, which is why a shaded
// figure shows up as a much higher count.
int Colours(const Texture2D& image)
{
    std::set<std::uint32_t> colours;
    for (const Color32& c : image.GetPixels32()) {
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
    return static_cast<int>(colours.size());
}

}  // namespace

TEST(PoseLevelTakePhoto, EachPoseLevelsFigureIsPhotographedIntoTheDataFolder)
{
    TestWorld world(GameWorldOptions(GameContent(), true));
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    Transform& mount = CaptureStage();
    PoseLevelTakePhoto& tool = GameObject::Create("PoseLevelTakePhoto").AddComponent<PoseLevelTakePhoto>();
    // The count is an exclusive upper bound: 3 gives photos of levels 1 and 2, and the check below
    // that Level_3.png does not exist holds the tool to it.
    tool.m_maxLevelCount = 3;
    // Despite its name, this field receives the mount, under which the tool hangs each figure, and
    // not the camera.
    tool.m_camera = Handle<Transform>(&mount);
    ASSERT_TRUE(world.StepUntil([&] { return tool.IsDone(); }, 2000));
    EXPECT_TRUE(world.Log().Contains("Grab End!!!"));
    EXPECT_EQ(world.Log().CountContaining("Grab End!!!"), 1);

    std::vector<std::vector<Color32>> photos;
    for (const int level : {1, 2}) {
        const auto photo = ReadPng(Paths::PersistentData() / "Resources" / "poselevel_img" / ("Level_" + std::to_string(level) + ".png"));
        ASSERT_TRUE(photo.has_value()) << level;
        EXPECT_EQ(photo->GetWidth(), PoseLevelTakePhoto::PhotoSize);
        EXPECT_EQ(photo->GetHeight(), PoseLevelTakePhoto::PhotoSize);
        EXPECT_GT(Colours(*photo), 20) << "the figure is in the picture";
        photos.push_back(photo->GetPixels32());
    }
    EXPECT_NE(photos[0], photos[1]) << "two poses, two pictures";
    EXPECT_FALSE(File::Exists(Paths::PersistentData() / "Resources" / "poselevel_img" / "Level_3.png"));
    // One more step lets the removal of the last figure take effect before the children are
    // counted.
    world.Step();
    EXPECT_EQ(mount.GetChildCount(), 0) << "each figure is removed after its photo";
}

TEST(GirlAnimTakePhoto, TheDancerFreezesAtTheChosenMomentAndGrabWritesHerPicture)
{
    TestWorld world(GameWorldOptions(GameContent(), true));
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    Transform& mount = CaptureStage();
    GirlAnimTakePhoto& tool = GameObject::Create("GirlAnimTakePhoto").AddComponent<GirlAnimTakePhoto>();
    tool.m_cameraParent = Handle<Transform>(&mount);
    tool.m_girl = "girlModel/girl_pose_target";
    tool.m_controller = "animators/poses/pose_001";
    tool.m_animName = "Pose";
    // The moment is a fraction of the animation's length, so 0.5 is halfway through.
    tool.m_animTime = 0.5f;
    tool.m_rot = 20.f;
    tool.m_fileName = "pose_001.png";
    world.Step();
    ASSERT_EQ(mount.GetChildCount(), 1);
    EXPECT_EQ(mount.GetChild(0)->GetGameObject().GetName(), "PoseGirl");
    // The freeze shows as a disabled animator. Time advances in whole frames and may step past the
    // chosen moment, so the next check accepts 0.5 or later.
    ASSERT_TRUE(world.StepUntil([&] { return !tool.m_animator->IsEnabled(); }, 600)) << "the pose never froze";
    EXPECT_GE(tool.m_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    tool.Grab();
    // The picture is not expected as soon as Grab() returns; the world runs on for 0.2 seconds
    // before the log and the file are checked.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(world.Log().Contains("Grab End!!!"));
    const auto picture = ReadPng(Paths::PersistentData() / "Grab" / "pose_001.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->GetWidth(), 256);
    EXPECT_GT(Colours(*picture), 20);

    // See-through: an opaque drawn pixel keeps its colour at full alpha; the camera is restored.
    Camera& camera = *Camera::Main();
    // The background is read before the capture so that a colour changed for the see-through
    // picture and not put back would be noticed.
    const Color background = camera.GetBackgroundColor();
    const Rect whole(0.f, 0.f, 256.f, 256.f);
    const auto clear = tool.Capture(whole);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(camera.GetBackgroundColor(), background);
    int opaque = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // A pixel counts when it is fully opaque and its red is below full, so opaque white
            // does not pass for the dancer.
            opaque += clear->GetPixel(x, y).a > 0.99f && clear->GetPixel(x, y).r < 0.99f ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, 100) << "the dancer's pixels are opaque";
    tool.CaptureScreenshot("Grab", "clear.png");
    EXPECT_TRUE(File::Exists(Paths::PersistentData() / "Grab" / "clear.png"));
}
