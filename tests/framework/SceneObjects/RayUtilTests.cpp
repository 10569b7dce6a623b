/*
 * Builds rays from a camera through screen, viewport and world points, casts them at a box and
 * solves for points along a ray. The expected values follow from a fixed scene with the camera on
 * the z axis, so a ray through the centre points straight along +z.
 */
#include "framework/SceneObjects/RayUtil.h"

#include "MathAssertions.h"
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace Nuvo::Core;

namespace {
// A camera at z -5 looking along +z at a box around the origin.
struct RayScene {
    // The world member is initialised before this body runs, so the objects below are created in
    // it.
    RayScene()
    {
        GameObject& eye = GameObject::Create("Camera");
        eye.GetTransform().SetPosition({0.f, 0.f, -5.f});
        camera = &eye.AddComponent<Camera>();
        box = &GameObject::Create("Box").AddComponent<BoxCollider>();
    }
    TestWorld world;
    Camera* camera = nullptr;
    BoxCollider* box = nullptr;
};
}  // namespace

TEST(RayUtil, CameraRaysThroughScreenViewportAndWorldPoints)
{
    RayScene scene;
    const Vector3 centre = scene.camera->WorldToScreenPoint(Vector3(0.f));
    EXPECT_TRUE(VectorsNear(RayUtil::GetRayByScreenPos(*scene.camera, centre).direction, {0.f, 0.f, 1.f}));
    EXPECT_TRUE(VectorsNear(RayUtil::GetRayByViewPort(*scene.camera, {0.5f, 0.5f, 0.f}).direction, {0.f, 0.f, 1.f}));
    // The direction is the target minus the camera position: (1, 2, 5) - (0, 0, -5) = (1, 2, 10).
    const Ray toPoint = RayUtil::GetRayByWorldPos(*scene.camera, {1.f, 2.f, 5.f});
    EXPECT_TRUE(VectorsNear(toPoint.origin, {0.f, 0.f, -5.f}));
    EXPECT_TRUE(VectorsNear(toPoint.direction, {1.f, 2.f, 10.f}));  // not normalised
}

TEST(RayUtil, CastsHitTheColliderOnTheLayersAskedFor)
{
    RayScene scene;
    const Vector3 centre = scene.camera->WorldToScreenPoint(Vector3(0.f));
    RaycastHit hit;
    ASSERT_TRUE(RayUtil::RaycastByScreenPos(*scene.camera, centre, hit));
    // The box reaches from -0.5 to 0.5 on z, and the ray meets its near face.
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
    EXPECT_EQ(RayUtil::RaycastByScreenPos(*scene.camera, centre), scene.box);
    EXPECT_EQ(RayUtil::RaycastByViewPort(*scene.camera, {0.5f, 0.5f, 0.f}), scene.box);
    EXPECT_EQ(RayUtil::RaycastByWorldPos(*scene.camera, Vector3(0.f)), scene.box);
    // The near face is 4.5 units from the camera, beyond the limit of 2.
    EXPECT_EQ(RayUtil::RaycastByScreenPos(*scene.camera, centre, 2.f), nullptr);  // too short
    // The default layers leave this one out, so the same cast now misses. The mask ~0 has every
    // bit set and finds the box again.
    scene.box->GetGameObject().SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_EQ(RayUtil::RaycastByScreenPos(*scene.camera, centre), nullptr);
    EXPECT_EQ(RayUtil::Raycast(Ray{{0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}}, 100.f, ~0), scene.box);
}

TEST(RayUtil, PointsOfARayAtAGivenCoordinate)
{
    // All three calls meet at t = 2: (5 - 1) / 2 for x, (0 - 2) / -1 for y and (4 - 3) / 0.5 for
    // z. The point there is (1 + 4, 2 - 2, 3 + 1) = (5, 0, 4).
    const Ray ray{{1.f, 2.f, 3.f}, {2.f, -1.f, 0.5f}};
    EXPECT_TRUE(VectorsNear(RayUtil::GetWorldPosByX(ray, 5.f), {5.f, 0.f, 4.f}));
    EXPECT_TRUE(VectorsNear(RayUtil::GetWorldPosByY(ray, 0.f), {5.f, 0.f, 4.f}));
    EXPECT_TRUE(VectorsNear(RayUtil::GetWorldPosByZ(ray, 4.f), {5.f, 0.f, 4.f}));
}
