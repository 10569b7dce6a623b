/*
 * Draws the game's stages and dancer and compares the pixels of the pictures, so both tests need a
 * render device and skip without one. The first test photographs the stages one after another in a
 * single scene and compares every pair. The second builds a new scene for each outfit and stage,
 * checks that the handles show by drawing the same moment with and without them, then compares the
 * two full frames. Both judge likeness by the same mean pixel difference.
 */
#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/Character.h"
#include "dancer/CameraShot.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/EnvironmentFactory.h"
#include "dancer/IKTargetRoot.h"
#include "game/HandleScene.h"
#include "game/Screenshot.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "services/items/ItemManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {


// Averages the absolute red, green and blue differences and scales them to 0 for equal pictures
// and 1 for black against white; alpha is ignored. Both pictures must have the same size and at
// least one pixel, as `a` alone sets the count. If only red differs, by 51 everywhere, the result
// is 51 / 765, about 0.067.
float MeanDifference(const std::vector<Color32>& a, const std::vector<Color32>& b)
{
    float sum = 0.f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += static_cast<float>(std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b));
    }
    return sum / (3.f * 255.f * static_cast<float>(a.size()));
}

}  // namespace

TEST(StageScreenshot, EveryStageEnvironmentLooksDifferentBehindTheDancer)
{
    HandleScene scene(true);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    scene.LightStage();
    Transform& root = GameObject::Create("EnvironmentRoot").GetTransform();
    struct Look {
        int id;
        std::vector<Color32> pixels;
    };
    std::vector<Look> looks;
    for (const Items_Data* stage : ItemManager::Instance()->GetItemsByItemType(EItemType::Environment, false)) {
        GameObject* environment = EnvironmentFactory::GenerateEnvironment(root, stage->id);
        ASSERT_NE(environment, nullptr) << stage->id;
        scene.rig.World().Step();
        const auto shot = CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, 72.f, 128.f), scene.camera, ETextureFormat::RGB24);
        looks.push_back({stage->id, shot->GetPixels32()});
        // The stages share one root, so this one is hidden before the next is photographed, or
        // both would be in the picture.
        environment->SetActive(false);
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            // 0.04 is a mean of about 10 of 255 steps per channel.
            EXPECT_GT(MeanDifference(looks[i].pixels, looks[j].pixels), 0.04f) << looks[i].id << " and " << looks[j].id << " look alike";
        }
    }
}

TEST(StageScreenshot, TheDancerInTwoOutfitsOnTwoStagesWithHerHandles)
{
    struct Case {
        const char* name;
        int stage;
        int hair;
        int cloth;
    };
    std::vector<std::vector<Color32>> frames;
    for (const Case& c : {Case{"stage_mirror_room_black_swan", 20000007, 30000006, 10000010},
                          Case{"stage_garden_pink_tutu", 20000003, 30000011, 10000002}}) {
        HandleScene scene(true);
        if (RenderDevice::Current() == nullptr) {
            GTEST_SKIP() << "no OpenGL context";
        }
        scene.LightStage();
        Character& girl = scene.rig.Girl();
        EnvironmentFactory::GenerateEnvironment(GameObject::Create("EnvironmentRoot").GetTransform(), c.stage);
        EnvironmentFactory::GenerateProjector(girl.GetGameObject(), c.stage);
        CharacterSuitFactory::GenerateCharacter(girl.GetGameObject(), c.hair, c.cloth, 0);
        scene.rig.World().Step(2);

        const Screenshot shot = SaveScreenshot(scene.rig.World(), c.name);
        EXPECT_GT(shot.colours, 50) << shot.file;
        const Texture2D frame = scene.rig.World().RenderScreen();
        // The handles' rims are drawn over the bones they follow.
        AnchorCtlUIManager::Instance()->SetEnd();
        // No step runs between the two renders, so the dancer keeps her pose and a changed pixel
        // comes from ending the handles.
        const Texture2D bare = scene.rig.World().RenderScreen();
        for (const Handle<AnchorCtlUI>& handle : AnchorCtlUIManager::Instance()->GetAnchors()) {
            const Vector2 at = scene.ScreenOf(*handle);
            // Three units inside the handle's edge, straight along y from its centre: with a
            // height of 100 and a centre at y 640, row 687.
            const Vector2Int rim(static_cast<int>(at.x), static_cast<int>(at.y + handle->GetGameObject().GetRectTransform()->GetSizeDelta().y / 2.f - 3.f));
            EXPECT_NE(frame.GetPixels32()[static_cast<std::size_t>(rim.y * frame.GetWidth() + rim.x)],
                      bare.GetPixels32()[static_cast<std::size_t>(rim.y * bare.GetWidth() + rim.x)])
                << c.name << " " << handle->GetGameObject().GetName();
        }
        frames.push_back(frame.GetPixels32());
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(MeanDifference(frames[0], frames[1]), 0.05f);
}
