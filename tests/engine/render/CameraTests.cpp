// Camera maths: conventions, conversions, rays, custom and oblique matrices. No render context.
#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Angles are in degrees. The caller gets a reference and does not own the object; each test sets
// up a TestWorld before calling this.
Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.f), std::string tag = "Untagged")
{
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    object.SetTag(std::move(tag));
    return object.AddComponent<Camera>();
}

}  // namespace

TEST(Camera, LooksAlongForwardWithXRightAndYUpOnABottomLeftScreen)
{
    TestWorld world;
    Camera& camera = MakeCamera(glm::vec3(0.f, 0.f, -10.f));
    const glm::vec3 ahead = camera.WorldToScreenPoint(glm::vec3(0.f, 0.f, 0.f));
    // The screen is 720 by 1280, so its centre is (360, 640). The z value is the distance along
    // the view direction, here from -10 to 0.
    ExpectNear(ahead, glm::vec3(360.f, 640.f, 10.f), 1e-3f, "centre, 10 ahead");
    EXPECT_GT(camera.WorldToScreenPoint(glm::vec3(1.f, 0.f, 0.f)).x, 360.f) << "+X is right";
    EXPECT_GT(camera.WorldToScreenPoint(glm::vec3(0.f, 1.f, 0.f)).y, 640.f) << "+Y is up";
    // The point at z = -20 lies 10 units behind the camera at z = -10.
    EXPECT_LT(camera.WorldToScreenPoint(glm::vec3(0.f, 0.f, -20.f)).z, 0.f) << "behind has negative depth";

    // The vertical field of view spans the screen height: tan(30 deg) * 10 is the top edge.
    const float top = std::tan(glm::radians(30.f)) * 10.f;
    // The plane z = 0 is 10 units ahead, so the top edge is at about y = 5.77, which means a
    // default field of view of 60 degrees.
    EXPECT_NEAR(camera.WorldToScreenPoint(glm::vec3(0.f, top, 0.f)).y, 1280.f, 1e-2f);

    // Turned half round, +X appears on the left.
    Camera& back = MakeCamera(glm::vec3(0.f, 0.f, 10.f), glm::vec3(0.f, 180.f, 0.f));
    EXPECT_LT(back.WorldToScreenPoint(glm::vec3(1.f, 0.f, 0.f)).x, 360.f);
}

TEST(Camera, ScreenAndWorldPointsRoundTripInBothProjections)
{
    TestWorld world;
    for (bool orthographic : {false, true}) {
        // Off the origin and turned about all three axes, so a swapped axis or a wrong sign cannot
        // cancel out.
        Camera& camera = MakeCamera(glm::vec3(1.f, 2.f, -6.f), glm::vec3(10.f, 20.f, 5.f));
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(3.f);
        for (const glm::vec3& point : {glm::vec3(0.f), glm::vec3(1.5f, -0.5f, 2.f), glm::vec3(-2.f, 3.f, 1.f)}) {
            const glm::vec3 screen = camera.WorldToScreenPoint(point);
            // The round trip works because the screen point keeps its depth in z; x and y alone
            // would fit a whole line of world points.
            ExpectNear(camera.ScreenToWorldPoint(screen), point, 1e-3f, orthographic ? "ortho" : "perspective");
            const glm::vec3 viewport = camera.WorldToViewportPoint(point);
            ExpectNear(camera.ViewportToWorldPoint(viewport), point, 1e-3f, "viewport");
            // A ray from the screen point passes through the world point.
            const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
            // Projects the point onto the ray. GetPoint(along) is then the closest position on the
            // ray's line, and it equals the point just when the line passes through it. This needs
            // a direction of unit length, which is checked below.
            const float along = glm::dot(point - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), point, 1e-3f, "ray");
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
        }
    }
}

TEST(Camera, RaysStartOnTheNearPlane)
{
    TestWorld world;
    Camera& camera = MakeCamera(glm::vec3(0.f, 1.f, -5.f));
    const Ray centre = camera.ViewportPointToRay(glm::vec2(0.5f, 0.5f));
    // The default near plane is 0.3 ahead of the camera, so the ray starts at z = -4.7 and not at
    // the camera itself.
    ExpectNear(centre.origin, glm::vec3(0.f, 1.f, -5.f + 0.3f), 1e-4f, "origin");
    ExpectNear(centre.direction, glm::vec3(0.f, 0.f, 1.f), 1e-5f, "direction");
    camera.SetOrthographic(true);
    const Ray corner = camera.ViewportPointToRay(glm::vec2(0.f, 0.f));
    ExpectNear(corner.direction, glm::vec3(0.f, 0.f, 1.f), 1e-5f, "orthographic rays are parallel");
    // The default orthographic size of 5 is half the view height, so the bottom edge lies at y = 1
    // - 5 = -4.
    EXPECT_NEAR(corner.origin.y, 1.f - 5.f, 1e-4f);
}

TEST(Camera, ViewportRectAndTargetSetThePixelRectangleAndAspect)
{
    TestWorld world;
    Camera& camera = MakeCamera(glm::vec3(0.f));
    EXPECT_NEAR(camera.GetAspect(), 720.f / 1280.f, 1e-6f);
    camera.SetRect(Rect(0.5f, 0.f, 0.5f, 0.5f));
    // The rect is given in fractions of the screen: half of 720 is 360 and half of 1280 is 640.
    EXPECT_EQ(camera.GetPixelRect(), Rect(360.f, 0.f, 360.f, 640.f));
    // Screen points include the rectangle's offset: it starts at 360 and is 360 wide, so its
    // centre is at 540.
    EXPECT_NEAR(camera.WorldToScreenPoint(glm::vec3(0.f, 0.f, 5.f)).x, 540.f, 1e-3f);
    camera.SetTargetTexture(std::make_shared<RenderTexture>(512, 256, 24));
    camera.SetRect(Rect(0.f, 0.f, 1.f, 1.f));
    // With a target texture the aspect comes from the texture, 512 / 256 = 2, and no longer from
    // the screen.
    EXPECT_NEAR(camera.GetAspect(), 2.f, 1e-6f);
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(0.f, 0.f, 5.f)), glm::vec3(256.f, 128.f, 5.f), 1e-3f, "target centre");
    camera.SetAspect(1.f);
    EXPECT_NEAR(camera.GetAspect(), 1.f, 1e-6f);
    // Drops the fixed value of 1, and the aspect follows the target again.
    camera.ResetAspect();
    EXPECT_NEAR(camera.GetAspect(), 2.f, 1e-6f);
}

TEST(Camera, CustomMatricesOverrideUntilReset)
{
    TestWorld world;
    Camera& camera = MakeCamera(glm::vec3(0.f, 0.f, -10.f));
    const glm::mat4 ownView = camera.GetWorldToCameraMatrix();
    const glm::mat4 ownProjection = camera.GetProjectionMatrix();
    // The documented convention: view = scale(1, 1, -1) * inverse(placement).
    const glm::mat4 expected = glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) *
                               glm::inverse(glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, -10.f)));
    EXPECT_EQ(ownView, expected);

    // Multiplying the shift on the right applies it to world points before the view. A point at x
    // = 2 moves to 0 and so lands in the middle of the viewport, still 10 units deep.
    const glm::mat4 shifted = glm::translate(ownView, glm::vec3(-2.f, 0.f, 0.f));
    camera.SetWorldToCameraMatrix(shifted);
    camera.SetProjectionMatrix(glm::ortho(-1.f, 1.f, -1.f, 1.f, 0.1f, 100.f));
    camera.GetTransform().SetPosition(glm::vec3(50.f, 50.f, 50.f));   // ignored while custom
    ExpectNear(camera.WorldToViewportPoint(glm::vec3(2.f, 0.f, 0.f)), glm::vec3(0.5f, 0.5f, 10.f), 1e-4f, "custom");
    camera.ResetWorldToCameraMatrix();
    camera.ResetProjectionMatrix();
    // After the reset the view follows the transform again, so the original position has to be
    // restored before the matrices can match.
    camera.GetTransform().SetPosition(glm::vec3(0.f, 0.f, -10.f));
    EXPECT_EQ(camera.GetWorldToCameraMatrix(), ownView);
    EXPECT_EQ(camera.GetProjectionMatrix(), ownProjection);
}

TEST(Camera, ObliqueMatrixPutsTheNearPlaneOnTheClipPlane)
{
    TestWorld world;
    Camera& camera = MakeCamera(glm::vec3(0.f, 1.f, -4.f), glm::vec3(15.f, 0.f, 0.f));
    // A floor at world y = 0 seen from above: in view space its normal points up and it lies below.
    const glm::mat4 view = camera.GetWorldToCameraMatrix();
    // w = 0 makes this a direction, so the camera's position does not affect it; the point below
    // uses w = 1.
    const glm::vec3 normal = glm::normalize(glm::vec3(view * glm::vec4(0.f, 1.f, 0.f, 0.f)));
    const glm::vec3 onPlane(view * glm::vec4(0.f, 0.f, 0.f, 1.f));
    // The plane is stored as (normal, d) with dot(normal, p) + d = 0, so d is minus the normal's
    // dot product with a point on it. Points above the floor give positive values.
    const glm::vec4 plane(normal, -glm::dot(normal, onPlane));
    const glm::mat4 oblique = camera.CalculateObliqueMatrix(plane);
    for (const glm::vec3& onFloor : {glm::vec3(0.f, 0.f, 0.f), glm::vec3(1.f, 0.f, 3.f), glm::vec3(-2.f, 0.f, 6.f)}) {
        const glm::vec4 clip = oblique * view * glm::vec4(onFloor, 1.f);
        // OpenGL depth runs from -1 at the near plane to 1 at the far plane after the division by
        // w.
        EXPECT_NEAR(clip.z / clip.w, -1.f, 1e-4f) << "points on the clip plane sit on the near plane";
    }
    // Above the plane is kept (inside the depth range), below is clipped.
    const glm::vec4 above = oblique * view * glm::vec4(0.f, 0.5f, 2.f, 1.f);
    // The two test points share x and z and lie half a unit on either side of the floor.
    const glm::vec4 below = oblique * view * glm::vec4(0.f, -0.5f, 2.f, 1.f);
    EXPECT_GT(above.z / above.w, -1.f);
    EXPECT_LT(above.z / above.w, 1.f);
    EXPECT_LT(below.z / below.w, -1.f);
    // x, y and w rows are the projection's own.
    const glm::mat4 projection = camera.GetProjectionMatrix();
    // glm indexes the column first, so the second index is the row. Row 2 is left out because it
    // produces depth, the one thing the clip plane changes.
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(oblique[column][0], projection[column][0]);
        EXPECT_EQ(oblique[column][1], projection[column][1]);
        EXPECT_EQ(oblique[column][3], projection[column][3]);
    }
}

TEST(Camera, MainIsTheFirstEnabledMainCameraAndAllAreSortedByDepth)
{
    TestWorld world;
    Camera& plain = MakeCamera(glm::vec3(0.f));
    Camera& first = MakeCamera(glm::vec3(0.f), glm::vec3(0.f), "MainCamera");
    Camera& second = MakeCamera(glm::vec3(0.f), glm::vec3(0.f), "MainCamera");
    // The untagged camera is skipped although it was created earlier.
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    first.SetEnabled(true);
    plain.SetDepth(5.f);
    first.SetDepth(-1.f);
    const auto all = Camera::GetAllCameras();
    // The second camera's object is still inactive, so two of the three remain, the lower depth
    // first.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &first);
    EXPECT_EQ(all[1], &plain);

    Object::Destroy(first.GetGameObject());
    // Destruction is complete after a step. The other tagged camera is inactive and the remaining
    // one is untagged, so no main camera is left.
    world.Step();
    EXPECT_EQ(Camera::Main(), nullptr) << "a destroyed camera is never returned";
}
