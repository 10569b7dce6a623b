/*
 * Checks that a shake moves the camera's viewport origin within fixed bounds, ends by itself and
 * leaves the full viewport behind.
 */
#include "dancer/MainCameraFlag.h"

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

TEST(MainCameraFlag, AShakeJittersTheViewportOriginForHalfASecondAndARepeatRestartsIt)
{
    TestWorld world;
    GameObject& object = GameObject::Create("Main Camera");
    Camera& camera = object.AddComponent<Camera>();
    MainCameraFlag& flag = object.AddComponent<MainCameraFlag>();
    world.Step();
    flag.ShakeCamera();
    bool moved = false;
    for (int frame = 0; frame < 12; ++frame) {
        world.Step();
        const Rect rect = camera.GetRect();
        // The range is lopsided, from -0.005 to 0.01, with a small margin for rounding.
        EXPECT_GE(rect.x, -0.005f - 1e-6f);
        EXPECT_LE(rect.x, 0.01f + 1e-6f);
        EXPECT_GE(rect.y, -0.005f - 1e-6f);
        EXPECT_LE(rect.y, 0.01f + 1e-6f);
        moved = moved || rect.x != 0.f || rect.y != 0.f;
    }
    EXPECT_TRUE(moved);
    flag.ShakeCamera();  // restarts: still shaking beyond the first shake's end
    world.StepSeconds(0.4f);
    EXPECT_TRUE(flag.IsShaking());
    // Now 0.6 seconds after the restart, past the half second, so the shake must be over and the
    // viewport restored.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(flag.IsShaking());
    EXPECT_EQ(camera.GetRect(), Rect(0.f, 0.f, 1.f, 1.f));
}
