/*
 * Tests the planar mirror at two levels: its matrix helpers by numbers alone, and the whole
 * reflection by rendering a small scene and reading the pixels. In the scene a viewer at z 4 looks
 * towards -z at a glass at z -2. The markers lie on a layer the viewer does not draw, so their
 * colour in a picture can only have come through the glass. Taking a picture is also what makes
 * the mirror render, so the tests call Shoot before they look at its texture or its camera.
 */
#include "dancer/Mirror.h"

#include "RenderedWorldTest.h"
#include "dancer/CameraShot.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <optional>

namespace {
constexpr int HiddenLayer = 10;   // seen only in reflections: the viewer leaves it out
// Picture size in pixels. The camera's aspect and the conversion in MirrorImageOnScreen both use
// it, so picture and prediction stay in step.
constexpr int Width = 160;
constexpr int Height = 120;

// Every shape gets a mesh and a material of its own, so setting one colour leaves the others
// alone.
MeshRenderer& AddShape(const char* name, const Mesh& mesh, const std::string& shader, Color color, Vector3 position, int layer)
{
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(mesh));
    auto material = std::make_shared<Material>(shader, name);
    material->SetColor(color);
    renderer.SetSharedMaterial(material);
    return renderer;
}

// A wall mirror facing the viewer, with markers in front of it that only its reflection shows.
class MirrorScene : public RenderedWorldTest {
protected:
    void SetUp() override
    {
        RenderedWorldTest::SetUp();
        // A skip in the base set-up only returns from that function, so this one has to stop as
        // well. Both pointers below then stay null.
        if (IsSkipped()) {
            return;
        }
        GameObject& viewer = GameObject::Create("Viewer");
        viewer.GetTransform().SetPosition({0.f, 1.f, 4.f});
        viewer.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
        camera = &viewer.AddComponent<Camera>();
        camera->SetBackgroundColor({0.f, 0.f, 0.f, 1.f});
        // Clears the one bit of the hidden layer and keeps all the others.
        camera->SetCullingMask(~(1 << HiddenLayer));
        camera->SetAspect(static_cast<float>(Width) / Height);

        // The glass is on layer 4, which the viewer does draw, unlike the markers.
        MeshRenderer& glass = AddShape("Glass", MeshBuilder::Plane({5.f, 3.f}), "Mirror", Color::White, {0.f, 1.f, -2.f}, 4);
        glass.GetTransform().SetRotation(Quat::Euler(90.f, 0.f, 0.f));   // its up axis faces the viewer
        mirror = &glass.GetGameObject().AddComponent<Vantel::Mirror>();
    }

    // Renders the viewer's whole picture. Several tests ignore the result and call it only to make
    // the mirror render.
    std::shared_ptr<Texture2D> Shoot()
    {
        return CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, Width, Height), camera, ETextureFormat::RGBA32);
    }

    // The mean pixel position of the pixels close to a colour, or none.
    static std::optional<Vector2> Centroid(const Texture2D& image, Color colour)
    {
        Vector2 sum(0.f);
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                const Color pixel = image.GetPixel(x, y);
                // The three channel differences are added up: (0.9, 0.05, 0.05) is 0.2 away from
                // pure red and counts, while black is 1 away and does not.
                if (std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b) < 0.3f) {
                    sum += Vector2(static_cast<float>(x), static_cast<float>(y));
                    ++count;
                }
            }
        }
        // With no matching pixel there is nothing to divide by, and the empty result lets a test
        // assert that a colour is absent.
        return count > 0 ? std::optional<Vector2>(sum / static_cast<float>(count)) : std::nullopt;
    }

    // Where the viewer sees the mirror image of a point (the reflecting plane sits the clip offset
    // in front of the glass).
    [[nodiscard]] Vector2 MirrorImageOnScreen(Vector3 point) const
    {
        // The glass faces along z, so mirroring changes z alone. With an offset of 0.07, for
        // example, the plane is at -1.93 and a marker at z 1 appears at 2 * -1.93 - 1 = -4.86.
        const float plane = mirror->GetTransform().GetPosition().z + mirror->m_ClipPlaneOffset;
        const Vector3 reflected(point.x, point.y, 2.f * plane - point.z);
        const Vector3 viewport = camera->WorldToViewportPoint(reflected);
        return {viewport.x * Width, viewport.y * Height};
    }

    Camera* camera = nullptr;
    Vantel::Mirror* mirror = nullptr;
};

}  // namespace

// Three properties pin the matrix down: applied twice it gives the identity, a point on the plane
// stays put, and a point 0.8 above the plane lands 0.8 below it.
TEST(MirrorMaths, TheReflectionMatrixMirrorsPointsAboutItsPlane)
{
    // A tilted normal brings all three axes into play. It must have unit length for the distances
    // to hold.
    const Vector3 normal = glm::normalize(Vector3(0.3f, 1.f, -0.4f));
    const Vector3 onPlane(0.5f, 2.f, -1.f);
    // A plane is stored as its normal and minus the normal's dot product with a point on it.
    const Vector4 plane(normal, -glm::dot(normal, onPlane));
    const Matrix4x4 reflection = Vantel::Mirror::CalculateReflectionMatrix(plane);
    const Matrix4x4 twice = reflection * reflection;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(twice[c][r], c == r ? 1.f : 0.f, 1e-5f);
        }
    }
    const Vector3 fixed(reflection * Vector4(onPlane, 1.f));
    EXPECT_NEAR(glm::distance(fixed, onPlane), 0.f, 1e-5f);
    const Vector3 above = onPlane + normal * 0.8f;
    EXPECT_NEAR(glm::distance(Vector3(reflection * Vector4(above, 1.f)), onPlane - normal * 0.8f), 0.f, 1e-5f);
}

TEST(MirrorMaths, TheObliqueNearPlaneIsTheMirrorPlaneInTheReflectedView)
{
    TestWorld world;
    Camera& camera = GameObject::Create("Viewer").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0.f, 1.f, 4.f});
    camera.GetTransform().SetRotation(Quat::Euler(10.f, 170.f, 0.f));
    const Vector3 position(0.f, 1.f, -2.f), normal(0.f, 0.f, 1.f);
    const float offset = 0.07f;
    // Read from right to left: a world point is mirrored first and then taken into the viewer's
    // space. The offset moves the plane towards the viewer, from z -2 to -1.93.
    const Matrix4x4 view = camera.GetWorldToCameraMatrix() *
                           Vantel::Mirror::CalculateReflectionMatrix(Vector4(normal, -glm::dot(normal, position) - offset));
    // The same offset plane, now expressed in the reflected view, which is the space the oblique
    // projection needs it in.
    const Vector4 clip = Vantel::Mirror::CameraSpacePlane(view, position, normal, 1.f, offset);
    const Matrix4x4 projection = camera.CalculateObliqueMatrix(clip);
    // A point of the offset plane lands on the near plane of clip space; one in front of it is inside.
    for (const Vector3& point : {Vector3(0.3f, 1.2f, -2.f + offset), Vector3(-0.8f, 0.6f, -2.f + offset)}) {
        const Vector4 clipped = projection * view * Vector4(point, 1.f);
        // Clip space here has its near plane at z / w = -1.
        EXPECT_NEAR(clipped.z / clipped.w, -1.f, 1e-3f);
    }
    const Vector4 inside = projection * view * Vector4(0.f, 1.f, 1.f, 1.f);
    EXPECT_GT(inside.z / inside.w, -1.f);
    EXPECT_LT(inside.z / inside.w, 1.f);
}

TEST_F(MirrorScene, TheMirrorShowsTheReflectedSceneOnTheSideItStandsAndNothingBehindTheGlass)
{
    const Vector3 red(-1.2f, 0.8f, 1.f);
    const Vector3 blue(1.2f, 1.3f, 1.f);
    // The markers differ in side, height and shape, so a picture flipped either way would miss the
    // predicted positions.
    AddShape("Red", MeshBuilder::Sphere(0.3f), "Unlit", Color(1.f, 0.f, 0.f, 1.f), red, HiddenLayer);
    AddShape("Blue", MeshBuilder::Box(Vector3(0.5f)), "Unlit", Color(0.f, 0.f, 1.f, 1.f), blue, HiddenLayer);
    // Between the reflected camera and the glass: only an oblique near plane keeps it out.
    AddShape("Behind", MeshBuilder::Box(Vector3(4.f, 3.f, 0.5f)), "Unlit", Color(0.f, 1.f, 0.f, 1.f), {0.f, 1.f, -3.f}, HiddenLayer);
    World().Step();

    const std::shared_ptr<Texture2D> shot = Shoot();
    ASSERT_NE(shot, nullptr);
    const Texture2D& image = *shot;
    const std::optional<Vector2> redSeen = Centroid(image, Color(1.f, 0.f, 0.f, 1.f));
    const std::optional<Vector2> blueSeen = Centroid(image, Color(0.f, 0.f, 1.f, 1.f));
    ASSERT_TRUE(redSeen.has_value());
    ASSERT_TRUE(blueSeen.has_value());
    const Vector2 redExpected = MirrorImageOnScreen(red);
    const Vector2 blueExpected = MirrorImageOnScreen(blue);
    // A few pixels of slack, because the mean of a shape's drawn pixels need not fall exactly on
    // its projected centre.
    EXPECT_NEAR(redSeen->x, redExpected.x, 4.f);
    EXPECT_NEAR(redSeen->y, redExpected.y, 4.f);
    EXPECT_NEAR(blueSeen->x, blueExpected.x, 4.f);
    EXPECT_NEAR(blueSeen->y, blueExpected.y, 4.f);
    // The viewer sees -x on its right: the red marker is on the right both in the room and in the glass.
    EXPECT_GT(redSeen->x, Width / 2.f);
    EXPECT_LT(blueSeen->x, Width / 2.f);
    EXPECT_FALSE(Centroid(image, Color(0.f, 1.f, 0.f, 1.f)).has_value()) << "what is behind the glass shows in it";
    EXPECT_FALSE(Vantel::Mirror::IsInsideRendering());
}

TEST_F(MirrorScene, OneReflectionCameraAndTextureAreKeptAndRemadeOnlyWhenTheSizeChanges)
{
    Shoot();
    const std::shared_ptr<RenderTexture> first = mirror->GetReflectionTexture();
    Camera* reflection = mirror->GetReflectionCamera(*camera);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(reflection, nullptr);
    // The size when m_TextureSize has not been touched.
    EXPECT_EQ(first->GetWidth(), 256);
    EXPECT_FALSE(reflection->IsEnabled()) << "the reflection camera renders only on demand";
    EXPECT_EQ(first->GetName(), "__MirrorReflection" + std::to_string(mirror->GetInstanceID()));

    Shoot();
    // Equal pointers show that the second picture reused the texture and the camera and did not
    // build new ones that look the same.
    EXPECT_EQ(mirror->GetReflectionTexture(), first);
    EXPECT_EQ(mirror->GetReflectionCamera(*camera), reflection);

    mirror->m_TextureSize = 128;
    Shoot();
    ASSERT_NE(mirror->GetReflectionTexture(), first);
    EXPECT_EQ(mirror->GetReflectionTexture()->GetWidth(), 128);
    // The glass's material must be pointed at the new texture too, or it would go on showing the
    // old one.
    EXPECT_EQ(mirror->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetTexture("_Ref"), mirror->GetReflectionTexture());

    // The handle is taken while the camera still exists. It turns empty when the object is
    // destroyed, which the plain pointer could not tell.
    const Handle<GameObject> reflectionObject(&reflection->GetGameObject());
    mirror->SetEnabled(false);
    World().Step();
    EXPECT_EQ(mirror->GetReflectionTexture(), nullptr);
    EXPECT_FALSE(reflectionObject) << "a disabled mirror drops its cameras";
}

TEST_F(MirrorScene, AMirrorSeenInAMirrorDoesNotRenderInsideItsReflection)
{
    // On the hidden layer the second mirror is out of the viewer's sight, so the first mirror's
    // reflection is the only place where it could be asked to render. That nested request must be
    // refused, which leaves it without a texture.
    MeshRenderer& second = AddShape("Second", MeshBuilder::Plane({2.f, 2.f}), "Mirror", Color::White, {0.f, 1.f, 2.f}, HiddenLayer);
    second.GetTransform().SetRotation(Quat::Euler(-90.f, 0.f, 0.f));   // facing the first mirror
    Vantel::Mirror& inner = second.GetGameObject().AddComponent<Vantel::Mirror>();
    Shoot();
    EXPECT_NE(mirror->GetReflectionTexture(), nullptr);
    EXPECT_EQ(inner.GetReflectionTexture(), nullptr);
    // The marker for being inside a reflection must be cleared afterwards, or later reflections
    // would be refused as nested.
    EXPECT_FALSE(Vantel::Mirror::IsInsideRendering());
}

TEST_F(MirrorScene, NoReflectionIsRenderedWhilePausedNorForThreeFramesAfterResuming)
{
    mirror->OnApplicationPause(true);
    Shoot();
    EXPECT_EQ(mirror->GetReflectionTexture(), nullptr);
    mirror->OnApplicationPause(false);
    // The wait is counted in world frames: after two there is still no reflection, and the third
    // step below ends it.
    World().Step(2);
    Shoot();
    EXPECT_EQ(mirror->GetReflectionTexture(), nullptr);
    World().Step();
    Shoot();
    EXPECT_NE(mirror->GetReflectionTexture(), nullptr);
}
