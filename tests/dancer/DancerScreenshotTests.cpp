/*
 * Renders the dancer in her start pose and again with all six targets at their goals, saving both
 * frames as PNG files. There is no comparison with a stored picture: each frame is judged by the
 * share of pixels that differ from its background. AddCameraAndLight sets the view and Shoot
 * renders, saves and measures it, so the camera must exist before the first shot.
 */
#include "game/RigFixture.h"
#include "dancer/Character.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "engine/core/File.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
constexpr int PoseFigureLayer = 9;

void AddCameraAndLight()
{
    GameObject& camera = GameObject::Create("Main Camera");
    camera.GetTransform().SetPosition({0.f, 0.95f, 3.2f});
    // The half turn about y makes the camera look back along z at the figure from 3.2 units in
    // front.
    camera.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    Camera& view = camera.AddComponent<Camera>();
    view.SetBackgroundColor(Color(0.16f, 0.12f, 0.22f, 1.f));
    // 1 << 9 is the bit of the pose figures' layer; inverting it leaves every other layer visible.
    view.SetCullingMask(~(1 << PoseFigureLayer));  // the pose skeletons stand where she stands
    GameObject& light = GameObject::Create("Key Light");
    light.GetTransform().SetRotation(Quat::Euler(35.f, 160.f, 0.f));
    light.AddComponent<Light>();
}

// Writes the frame under the test's working folder (in the build tree) and returns the share of
// pixels that differ from the background.
float Shoot(TestWorld& world, const std::string& name)
{
    const Texture2D image = world.RenderScreen();
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(File::WriteAllBytesAtomic(folder / name, image.EncodeToPNG()));
    const std::vector<Color32> pixels = image.GetPixels32();
    // The corner pixel stands for the background, so the figure must not reach it. An empty frame
    // matches it everywhere and gives a share of 0.
    const Color32 background = pixels.front();
    int figure = 0;
    for (const Color32& pixel : pixels) {
        figure += pixel.r != background.r || pixel.g != background.g || pixel.b != background.b ? 1 : 0;
    }
    return static_cast<float>(figure) / static_cast<float>(pixels.size());
}

}  // namespace

TEST(DancerScreenshot, StartPoseAndTargetPose)
{
    RigFixture rig(true);
    // Makes the pelvis count, so the match of 1 below needs all six targets at their goals.
    rig.Girl().m_winType = LevelWinType::Anchor_Position;
    AddCameraAndLight();
    rig.Init();
    rig.World().Step();
    const float startShare = Shoot(rig.World(), "dancer_start_pose.png");

    Character& girl = rig.Girl();
    for (IKRootBase* target : {static_cast<IKRootBase*>(girl.GetPelvisFlag()), static_cast<IKRootBase*>(girl.GetHeadFlag()),
                               static_cast<IKRootBase*>(girl.GetLeftFootFlag()), static_cast<IKRootBase*>(girl.GetRightFootFlag()),
                               static_cast<IKRootBase*>(girl.GetLeftHandFlag()), static_cast<IKRootBase*>(girl.GetRightHandFlag())}) {
        rig.MoveTowardsGoal(*target, 0.f);
    }
    // Limb goals follow their nodes only when a frame runs; without this step the picture could
    // still show the limbs on their way.
    rig.World().Step();
    EXPECT_FLOAT_EQ(girl.CalculateProgress(), 1.f);
    const float targetShare = Shoot(rig.World(), "dancer_target_pose.png");

    // A figure of a few percent of the frame, not an empty stage and not a frame filled by one part.
    for (float share : {startShare, targetShare}) {
        EXPECT_GT(share, 0.02f);
        EXPECT_LT(share, 0.3f);
    }
}
