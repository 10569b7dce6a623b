// Scenes drawn headless through the engine: cameras into target textures and onto the screen,
// layers, renderers, lights, canvases and screenshots.
#include "RenderedWorldTest.h"
#include "TestWorld.h"
#include "engine/core/File.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderers.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

namespace {

// 0.25 * 255 = 63.75, which rounds to the 64 in GreyPixel.
const Color Grey(0.25f, 0.25f, 0.25f, 1.f);
const Color32 GreyPixel(64, 64, 64, 255);
const Color32 RedPixel(255, 0, 0, 255);

// Unlit ignores lights and ambient, so a drawn pixel can be compared exactly with the colour given
// here.
std::shared_ptr<Material> Unlit(const Color& color)
{
    auto material = std::make_shared<Material>("Unlit", "Flat");
    material->SetColor(color);
    return material;
}

// A square of the given side facing a camera that looks along +Z.
MeshRenderer& AddQuad(const glm::vec3& position, float side, const Color& color, int layer = 0)
{
    GameObject& object = GameObject::Create("Quad");
    object.GetTransform().SetPosition(position);
    object.SetLayer(layer);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    // Quads face -Z, towards the cameras made by AddCamera at z = -10.
    renderer.SetMesh(std::make_shared<Mesh>(MeshBuilder::Quad(glm::vec2(side))));
    renderer.SetSharedMaterial(Unlit(color));
    return renderer;
}

// An orthographic camera 10 in front of the origin showing y in [-1, 1].
Camera& AddCamera(std::shared_ptr<RenderTexture> target, const std::string& tag = "Untagged")
{
    GameObject& object = GameObject::Create("Camera");
    object.SetTag(tag);
    object.GetTransform().SetPosition(glm::vec3(0.f, 0.f, -10.f));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(true);
    // The size is half the visible height, so a square target of N pixels shows N / 2 pixels per
    // unit.
    camera.SetOrthographicSize(1.f);
    camera.SetBackgroundColor(Grey);
    // A null target makes the camera draw to the screen. Such cameras are seen through
    // RenderScreen, not Capture, which dereferences the target.
    camera.SetTargetTexture(std::move(target));
    return camera;
}

// What a capture helper does: render once, read the target back into a texture.
Texture2D Capture(Camera& camera)
{
    camera.Render();
    const auto& target = camera.GetTargetTexture();
    // ReadPixels reads from the active render texture, so the target has to be active before the
    // read. It is cleared again below so that later reads do not pick it up by accident.
    RenderTexture::SetActive(target);
    Texture2D image(target->GetWidth(), target->GetHeight(), ETextureFormat::RGBA32);
    image.ReadPixels(Rect(0.f, 0.f, static_cast<float>(target->GetWidth()), static_cast<float>(target->GetHeight())), 0, 0);
    image.Apply();
    RenderTexture::SetActive(nullptr);
    return image;
}

Color32 At(const Texture2D& image, int x, int y)
{
    // Rows run from the bottom up, so y = 0 is the lowest row. There is no range check: x and y
    // must lie inside the image.
    return image.GetPixels32()[static_cast<std::size_t>(y * image.GetWidth() + x)];
}

using SceneRender = RenderedWorldTest;

// Records the cameras that announced they are about to draw its object.
class RenderWatcher : public Component {
public:
    std::vector<Camera*> seenBy;
    // Camera::Current() is sampled inside the callback because it is null again once the render is
    // over.
    std::vector<Camera*> currentDuring;
    void OnWillRenderObject(Camera& camera) override
    {
        seenBy.push_back(&camera);
        currentDuring.push_back(Camera::Current());
    }
};

// A canvas with one quad. Its public fields are read again at each RenderCanvases call, so a test
// can change them between frames without registering anew.
class QuadCanvas : public ICanvasRenderer {
public:
    std::array<glm::vec2, 4> corners{glm::vec2(0.f, 0.f), glm::vec2(0.f, 100.f), glm::vec2(100.f, 100.f), glm::vec2(100.f, 0.f)};
    std::shared_ptr<Texture> texture;
    Color color{0.f, 0.f, 1.f, 1.f};
    // Empty means no clipping. It is passed on each time, so resetting it also lifts an earlier
    // clip.
    std::optional<Rect> clip;
    void RenderCanvases(UiDrawList& list) override
    {
        list.SetClipRect(clip);
        list.AddQuad(corners, Rect(0.f, 0.f, 1.f, 1.f), color, texture);
    }
};

}  // namespace

TEST_F(SceneRender, KnownSceneInATargetTextureReadsBackAsDrawn)
{
    // 64 pixels show 2 units, so one unit is 32 pixels and world x = 0 falls on pixel 32.
    Camera& camera = AddCamera(std::make_shared<RenderTexture>(64, 64, 24));
    AddQuad(glm::vec3(0.f, 0.f, 0.f), 1.f, Color(1.f, 0.f, 0.f, 1.f));         // pixels 16..47
    AddQuad(glm::vec3(-0.75f, 0.75f, -2.f), 0.5f, Color(0.f, 1.f, 0.f, 1.f));  // near, top left
    // Blue covers x 8 to 23 and green 0 to 15, both at y 48 to 63. Blue is created last but lies
    // farther away, so x = 14 shows green only if depth, not creation order, decides.
    AddQuad(glm::vec3(-0.5f, 0.75f, 3.f), 0.5f, Color(0.f, 0.f, 1.f, 1.f));    // far, overlapping it
    const Texture2D image = Capture(camera);

    EXPECT_EQ(At(image, 32, 32), RedPixel) << "the red quad where it should be";
    // (17, 17) lies just inside the red quad's corner and (14, 32) just outside its left edge,
    // which pins down size and position.
    EXPECT_EQ(At(image, 17, 17), RedPixel);
    EXPECT_EQ(At(image, 50, 10), GreyPixel) << "the clear colour elsewhere";
    EXPECT_EQ(At(image, 14, 32), GreyPixel);
    EXPECT_EQ(At(image, 14, 56), Color32(0, 255, 0, 255)) << "the nearer of two overlapping quads is in front";
    EXPECT_EQ(At(image, 20, 56), Color32(0, 0, 255, 255)) << "the farther shows beside it";

    Texture2D reloaded(1, 1);
    // LoadImage replaces the 1 x 1 size with that of the PNG.
    ASSERT_TRUE(reloaded.LoadImage(image.EncodeToPNG()));
    EXPECT_EQ(reloaded.GetPixels32(), image.GetPixels32()) << "a PNG round trip keeps every pixel";
}

TEST_F(SceneRender, ObjectsOnLayersOutsideTheCullingMaskAreAbsent)
{
    const int hidden = 9;
    Layers::SetName(hidden, "PoseFigure");
    Camera& main = AddCamera(std::make_shared<RenderTexture>(32, 32, 24));
    // The two masks are complements, so the figure's layer is seen by the thumbnail camera and not
    // by the main one.
    main.SetCullingMask(~Layers::GetMask({"PoseFigure"}));
    Camera& thumbnail = AddCamera(std::make_shared<RenderTexture>(32, 32, 24));
    thumbnail.SetCullingMask(Layers::GetMask({"PoseFigure"}));
    MeshRenderer& figure = AddQuad(glm::vec3(0.f), 1.f, Color(1.f, 0.f, 0.f, 1.f), hidden);
    RenderWatcher& watcher = figure.GetGameObject().AddComponent<RenderWatcher>();

    EXPECT_EQ(At(Capture(main), 16, 16), GreyPixel);
    EXPECT_EQ(At(Capture(thumbnail), 16, 16), RedPixel);
    // Both cameras have rendered by now, so a single entry proves that culling happens before the
    // callback.
    ASSERT_EQ(watcher.seenBy.size(), 1u) << "only the camera that draws it asks";
    EXPECT_EQ(watcher.seenBy[0], &thumbnail);
    EXPECT_EQ(watcher.currentDuring[0], &thumbnail);
    EXPECT_EQ(Camera::Current(), nullptr);

    figure.SetEnabled(false);
    EXPECT_EQ(At(Capture(thumbnail), 16, 16), GreyPixel) << "a disabled renderer draws nothing";
    // Enabled again first, so that the inactive object alone explains the empty picture below.
    figure.SetEnabled(true);
    figure.GetGameObject().SetActive(false);
    EXPECT_EQ(At(Capture(thumbnail), 16, 16), GreyPixel) << "nor does one on an inactive object";
}

TEST_F(SceneRender, ClearFlagsAndViewportRectLimitWhatACameraTouches)
{
    auto target = std::make_shared<RenderTexture>(32, 32, 24);
    Camera& first = AddCamera(target);
    first.SetBackgroundColor(Color(0.f, 0.f, 1.f, 1.f));
    // Fills the whole shared target with blue, the old picture that the second camera must leave
    // alone.
    first.Render();
    Camera& right = AddCamera(target);
    // The rect is in fractions of the target: the right half, pixels 16 to 31. The clear is
    // confined to it as well as the drawing.
    right.SetRect(Rect(0.5f, 0.f, 0.5f, 1.f));
    const Texture2D image = Capture(right);
    EXPECT_EQ(At(image, 4, 16), Color32(0, 0, 255, 255)) << "outside the viewport the old picture stays";
    EXPECT_EQ(At(image, 28, 16), GreyPixel);

    // At 16 pixels per unit the quad covers pixels 12 to 19, so x = 4 stays free to show what was
    // kept.
    AddQuad(glm::vec3(0.f), 0.5f, Color(1.f, 0.f, 0.f, 1.f));
    first.SetClearFlags(ECameraClearFlags::Nothing);
    const Texture2D kept = Capture(first);
    EXPECT_EQ(At(kept, 4, 16), Color32(0, 0, 255, 255)) << "Nothing keeps the colour";
    EXPECT_EQ(At(kept, 16, 16), RedPixel);
}

TEST_F(SceneRender, LitSurfacesFollowTheLightAndTheAmbientColour)
{
    Camera& camera = AddCamera(std::make_shared<RenderTexture>(16, 16, 24));
    // Side 2 fills the view, so the sampled centre pixel is always on the quad.
    MeshRenderer& quad = AddQuad(glm::vec3(0.f), 2.f, Color(1.f, 1.f, 1.f, 1.f));
    quad.SetSharedMaterial(std::make_shared<Material>("Lit"));
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1.f));
    // 0.2 * 255 = 51.
    EXPECT_EQ(At(Capture(camera), 8, 8), Color32(51, 51, 51, 255)) << "ambient only without a light";

    GameObject& sun = GameObject::Create("Sun");
    Light& light = sun.AddComponent<Light>();
    light.SetColor(Color(1.f, 1.f, 1.f, 1.f));
    light.SetIntensity(0.8f);
    sun.GetTransform().SetForward(glm::vec3(0.f, 0.f, 1.f));   // shining on the quad's front
    // Ambient and light add up: 0.2 + 0.8 = 1.0 when the light hits the face head-on, giving 255.
    EXPECT_EQ(At(Capture(camera), 8, 8), Color32(255, 255, 255, 255));
    sun.GetTransform().SetForward(glm::vec3(0.f, 0.f, -1.f));  // from behind
    // A surface turned away from the light gets nothing from it, and nothing is subtracted either,
    // so the ambient 51 remains.
    EXPECT_EQ(At(Capture(camera), 8, 8), Color32(51, 51, 51, 255));
}

TEST_F(SceneRender, SkinnedPartsFollowTheirBones)
{
    Camera& camera = AddCamera(std::make_shared<RenderTexture>(64, 64, 24));
    GameObject& root = GameObject::Create("Dancer");
    GameObject& bone = GameObject::Create("Bip001 L Hand", &root.GetTransform());
    MeshBuilder builder;
    MeshBuilder::Part part;
    part.bone = 0;
    // The red comes from the part's vertex colour. The material below is white, so multiplying the
    // two leaves it unchanged.
    part.color = Color(1.f, 0.f, 0.f, 1.f);
    builder.Add(MeshBuilder::Quad(glm::vec2(0.5f)), part);
    auto mesh = std::make_shared<Mesh>(builder.Build("Hand", {glm::mat4(1.f)}));
    SkinnedMeshRenderer& skin = root.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    skin.SetBones({Handle<Transform>(bone.GetTransform())});
    skin.SetSharedMaterial(Unlit(Color(1.f, 1.f, 1.f, 1.f)));

    EXPECT_EQ(At(Capture(camera), 32, 32), RedPixel);
    // Half a unit is 16 pixels, which moves the quad from around x = 32 to pixels 40 to 55.
    bone.GetTransform().SetLocalPosition(glm::vec3(0.5f, 0.f, 0.f));
    const Texture2D moved = Capture(camera);
    EXPECT_EQ(At(moved, 32, 32), GreyPixel);
    EXPECT_EQ(At(moved, 48, 32), RedPixel);
    EXPECT_NEAR(skin.GetBounds().center.x, 0.5f, 1e-5f);

    // DestroyImmediate takes effect before the next capture. The skin holds a Handle rather than a
    // plain pointer, so it can notice that the bone is gone.
    Object::DestroyImmediate(bone);
    EXPECT_EQ(At(Capture(camera), 32, 32), RedPixel) << "a lost bone leaves the part at the renderer's root";
}

TEST_F(SceneRender, FrameDrawsCamerasByDepthThenCanvasesOverThem)
{
    Camera& back = AddCamera(nullptr, "MainCamera");
    // The screen is 1280 pixels high, so a half height of 640 gives one unit per pixel. The 200
    // unit quad then covers x 260 to 459 and y 540 to 739.
    back.SetOrthographicSize(640.f);   // one unit per screen pixel
    AddQuad(glm::vec3(0.f), 200.f, Color(1.f, 0.f, 0.f, 1.f));
    Camera& overlay = AddCamera(nullptr);
    // The higher depth draws later. With an empty culling mask this camera's clear is its only
    // effect, so red surviving at (400, 640) shows that the colour was not wiped.
    overlay.SetDepth(1.f);
    overlay.SetClearFlags(ECameraClearFlags::Depth);
    overlay.SetCullingMask(0);
    QuadCanvas canvas;
    // Placed inside the red quad, so blue there proves that the canvas came after the cameras.
    canvas.corners = {glm::vec2(300.f, 600.f), glm::vec2(300.f, 700.f), glm::vec2(350.f, 700.f), glm::vec2(350.f, 600.f)};
    // Declared after the canvas and so destroyed before it, which means the registration does not
    // outlive the object it refers to.
    const CanvasRendererRegistration registration = CanvasRenderers::Register(canvas);

    const Texture2D screen = World().RenderScreen();
    ASSERT_EQ(screen.GetWidth(), 720);
    ASSERT_EQ(screen.GetHeight(), 1280);
    EXPECT_EQ(At(screen, 400, 640), RedPixel) << "the overlay camera cleared depth only";
    EXPECT_EQ(At(screen, 320, 650), Color32(0, 0, 255, 255)) << "canvases draw over every camera";
    EXPECT_EQ(At(screen, 10, 10), GreyPixel);
}

TEST_F(SceneRender, CanvasQuadsBlendTintClipAndSkipDestroyedTextures)
{
    AddCamera(nullptr).SetBackgroundColor(Color(0.f, 0.f, 0.f, 1.f));
    QuadCanvas canvas;
    canvas.color = Color(1.f, 1.f, 1.f, 0.5f);
    // The quad spans x 0 to 100 and the clip ends at 50, so samples at 25 and 75 fall on either
    // side of the edge.
    canvas.clip = Rect(0.f, 0.f, 50.f, 100.f);
    const CanvasRendererRegistration registration = CanvasRenderers::Register(canvas);
    Texture2D screen = World().RenderScreen();
    // 0.5 * 255 = 127.5 can round either way, hence the tolerance of 1.
    EXPECT_NEAR(At(screen, 25, 50).r, 128, 1) << "half-transparent white over black";
    EXPECT_EQ(At(screen, 75, 50), Color32(0, 0, 0, 255)) << "clipped away";

    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, Color(0.f, 1.f, 0.f, 1.f));
    texture->Apply();
    canvas.texture = texture;
    // White leaves the green texel unchanged, since the tint multiplies it.
    canvas.color = Color(1.f, 1.f, 1.f, 1.f);
    canvas.clip.reset();
    EXPECT_EQ(At(World().RenderScreen(), 75, 50), Color32(0, 255, 0, 255));
    // The canvas still holds its pointer, so the object exists but its picture is gone. The quad
    // then leaves the black background rather than turning plain white.
    texture->Destroy();
    EXPECT_EQ(At(World().RenderScreen(), 75, 50), Color32(0, 0, 0, 255)) << "a destroyed texture blanks";
}

TEST_F(SceneRender, HeadlessRendersOnlyForAScreenshotAndWritesIt)
{
    Camera& camera = AddCamera(nullptr, "MainCamera");
    camera.SetBackgroundColor(Color(1.f, 0.f, 0.f, 1.f));
    // The watcher counts renders: each time a camera draws this quad adds one entry.
    RenderWatcher& watcher = AddQuad(glm::vec3(0.f), 0.5f, Color(0.f, 1.f, 0.f, 1.f)).GetGameObject().AddComponent<RenderWatcher>();
    World().Step(3);
    EXPECT_TRUE(watcher.seenBy.empty()) << "no render without a reason";

    const auto path = World().DataDir() / "shots" / "frame.png";
    // This only queues the request. The file is written during the next Step, so reading it
    // earlier would find nothing.
    ScreenCapture::CaptureScreenshot(path);
    EXPECT_TRUE(ScreenCapture::IsCapturePending());
    World().Step();
    // One pending screenshot causes exactly one render, and the three earlier steps added none.
    EXPECT_EQ(watcher.seenBy.size(), 1u);
    EXPECT_FALSE(ScreenCapture::IsCapturePending());
    const auto bytes = File::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(*bytes));
    EXPECT_EQ(shot.GetWidth(), 720);
    EXPECT_EQ(shot.GetHeight(), 1280);
    EXPECT_EQ(At(shot, 10, 10), RedPixel);
    // The screen centre. At 640 pixels per unit the quad is 320 pixels wide there, while (10, 10)
    // shows the background.
    EXPECT_EQ(At(shot, 360, 640), Color32(0, 255, 0, 255));
}

TEST_F(SceneRender, BlitCopiesATextureOntoATargetExactly)
{
    auto source = std::make_shared<Texture2D>(2, 2);
    // The alphas differ on purpose: blending would dim the second pixel and lose the blue of the
    // third, whose alpha is 0.
    source->SetPixels32(std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}});
    // With point filtering and equal sizes each target pixel takes exactly one texel, with no
    // mixing of neighbours.
    source->SetFilterMode(EFilterMode::Point);
    source->Apply();
    auto target = std::make_shared<RenderTexture>(2, 2, 0);
    Graphics::Blit(source, target);
    RenderTexture::SetActive(target);
    Texture2D copy(2, 2);
    copy.ReadPixels(Rect{0.f, 0.f, 2.f, 2.f}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(copy.GetPixels32(), source->GetPixels32()) << "alpha is copied, not blended";
}
