/*
 * Three small stage components are driven frame by frame in a TestWorld: a camera shake, a
 * projector that turns after a target, and a component that swaps a renderer's first material.
 * Each test builds its objects by hand, sets the component's public fields or calls it, steps the
 * world and then reads back the transform, the material list or the log. Nothing carries over
 * between tests, since each world is local to its test or loop round.
 */
#include "dancer/BindleMatFlag.h"
#include "dancer/CamShake.h"
#include "dancer/EnvironmentProjector.h"

#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <glm/gtx/vector_angle.hpp>

TEST(CamShake, HoldingTheScreenShakesTheCameraAboutItsRestAndBackEveryThirdOfASecond)
{
    struct Case {
        bool canMove;
        bool held;
    };
    // A shake needs both flags, so one round sets both and the other two each drop one. The rounds
    // without a shake end at the continue below, after checking that the camera stayed put.
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        TestWorld world;
        const Vector3 rest(0.f, 1.f, 5.f);
        GameObject& camera = GameObject::Create("Camera");
        camera.GetTransform().SetPosition(rest);
        CamShake& shake = camera.AddComponent<CamShake>();
        shake.currentPos = rest;
        shake.canMove = c.canMove;
        if (c.held) {
            world.Input().PointerDown(0, {100.f, 100.f});
        }
        world.Step(2);
        const bool shaking = c.canMove && c.held;
        ASSERT_EQ(shake.IsShaking(), shaking) << c.canMove << c.held;
        EXPECT_EQ(world.Log().Contains("Play:False"), shaking);
        if (!shaking) {
            EXPECT_EQ(camera.GetTransform().GetPosition(), rest);
            continue;
        }
        // The peak is gathered over all frames of the shake, because a single sample could fall on
        // a moment when the camera is close to its rest.
        float farthest = 0.f;
        world.StepUntil([&] {
            const Vector3 now = camera.GetTransform().GetPosition();
            EXPECT_FLOAT_EQ(now.x, rest.x);
            farthest = std::max(farthest, Vec3::Distance(now, rest));
            return !shake.IsShaking();
        });
        EXPECT_GT(farthest, 0.f);
        // With x fixed, only y and z can move. An offset of at most 0.005 on each gives a diagonal
        // of 0.005 * sqrt(2), about 0.0071; the extra 1e-6 absorbs float rounding.
        EXPECT_LE(farthest, 0.005f * std::sqrt(2.f) + 1e-6f);
        EXPECT_LT(Vec3::Distance(camera.GetTransform().GetPosition(), rest), 1e-6f);
        world.Input().PointerUp(0, {100.f, 100.f});
        EXPECT_TRUE(world.StepUntil([&] { return !shake.IsShaking(); }));   // a shake begun while held runs out
        world.Step(2);
        EXPECT_FALSE(shake.IsShaking()) << "released: no new shake";
    }
}

TEST(EnvironmentProjector, TheProjectorTurnsTowardsItsTargetNoFasterThanItsSpeed)
{
    TestWorld world;
    GameObject& projector = GameObject::Create("Projector");
    EnvironmentProjector& turn = projector.AddComponent<EnvironmentProjector>();
    turn.m_moveSpeed = 2.f;
    world.Step(3);
    EXPECT_NEAR(Vec3::Distance(projector.GetTransform().GetForward(), Vector3(0.f, 0.f, 1.f)), 0.f, 1e-6f) << "no target: it stays";

    GameObject& target = GameObject::Create("Dancer");
    target.GetTransform().SetPosition({4.f, 0.f, 0.f});
    turn.m_target = Handle<Transform>(&target.GetTransform());
    const Vector3 before = projector.GetTransform().GetForward();
    world.Step();
    const Vector3 after = projector.GetTransform().GetForward();
    EXPECT_GT(after.x, before.x);
    // Both vectors have unit length, so the straight distance between them is never more than the
    // angle turned in radians. At speed 2 and a frame of 1/60 s the bound is about 0.033.
    EXPECT_LE(Vec3::Distance(after, before), turn.m_moveSpeed * Time::DeltaTime() + 1e-5f);
    // From +z to +x is a quarter turn, about 1.57 radians. At 2 radians a second that takes some
    // 0.8 s, so two seconds leave ample time to arrive.
    world.StepSeconds(2.f);
    EXPECT_NEAR(Vec3::Distance(projector.GetTransform().GetForward(), Vector3(1.f, 0.f, 0.f)), 0.f, 1e-4f);
}

TEST(BindleMatFlag, TheFirstMaterialBecomesACopyOfTheNamedOneAndAMissingOneChangesNothing)
{
    TestWorldOptions options;
    options.content = GameContent();
    TestWorld world(options);
    GameObject& floor = GameObject::Create("Floor");
    MeshRenderer& renderer = floor.AddComponent<MeshRenderer>();
    const auto first = std::make_shared<Material>("Lit", "first");
    const auto second = std::make_shared<Material>("Lit", "second");
    renderer.SetSharedMaterials({first, second});
    BindleMatFlag& flag = floor.AddComponent<BindleMatFlag>();

    flag.RefreshMat("materials/ribbons/ribbon_004");
    const auto loaded = Resources::Load<Material>("materials/ribbons/ribbon_004");
    ASSERT_NE(loaded, nullptr);
    // Checked with ASSERT because the lines below index slots 0 and 1.
    ASSERT_EQ(renderer.GetSharedMaterials().size(), 2u);
    const auto& replaced = renderer.GetSharedMaterials()[0];
    EXPECT_NE(replaced, loaded) << "a copy, so the shared material stays untouched";
    EXPECT_EQ(replaced->GetName(), loaded->GetName() + "(Clone)");
    EXPECT_EQ(replaced->GetColor(), loaded->GetColor());
    EXPECT_EQ(renderer.GetSharedMaterials()[1], second);

    flag.RefreshMat("materials/none");
    EXPECT_EQ(renderer.GetSharedMaterials()[0], replaced);
    EXPECT_TRUE(world.Log().Contains("BindleMatFlag->RefreshMat: no material materials/none"));
}
