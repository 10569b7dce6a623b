// The GL pipeline under the camera: meshes, materials, depth, culling, blending and read-back.
#include "RenderTestDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/MeshDrawer.h"
#include "engine/render/detail/TargetPass.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// With a half height of 1 the view spans 2 units over 64 pixels, so a coordinate c lands at pixel
// 32 + 32 * c. The pixel positions in the tests follow from this.
constexpr int Size = 64;
// Reads back as 64, since 0.25 * 255 = 63.75 is rounded.
const Color Grey(0.25f, 0.25f, 0.25f, 1.f);

// A camera at the origin looking along +Z (left-handed world), as the engine builds its view.
glm::mat4 LookAlongZ(float halfHeight)
{
    // OpenGL's view space looks along -Z, so z is negated. An object at z = 5 then lies 5 units
    // ahead, between the planes at 0.1 and 100.
    const glm::mat4 view = glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f));
    return glm::ortho(-halfHeight, halfHeight, -halfHeight, halfHeight, 0.1f, 100.f) * view;
}

std::shared_ptr<Material> Unlit(const Color& color)
{
    auto material = std::make_shared<Material>("Unlit");
    material->SetColor(color);
    return material;
}

// Coordinates count from the bottom left of the target. The active target is reset to null
// afterwards, so a test that needs one must set it itself.
Color32 Read(const std::shared_ptr<RenderTexture>& target, int x, int y)
{
    RenderTexture::SetActive(target);
    Texture2D pixel(1, 1);
    pixel.ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1.f, 1.f), 0, 0);
    RenderTexture::SetActive(nullptr);
    return pixel.GetPixels32()[0];
}

class DrawPipeline : public RenderTest {
protected:
    // Each call begins a pass cleared to Grey, so a test can draw several times and compare
    // without leftovers from the previous picture.
    void Draw(std::vector<engine::detail::DrawCall> calls, float halfHeight = 1.f)
    {
        ASSERT_TRUE(engine::detail::BeginTargetPass(Device(), *m_target, Rect(0.f, 0.f, Size, Size), true, true, Grey));
        engine::detail::DrawCalls(Device(), calls, LookAlongZ(halfHeight), engine::detail::FrameLighting{});
    }
    // DrawCall holds only a raw material pointer, so m_keep shares ownership until the fixture
    // ends. That is what allows a temporary such as Unlit(...) to be passed. model[3].z is the z
    // of the translation, which is the distance ahead of a camera at the origin.
    engine::detail::DrawCall Call(const Mesh& mesh, const std::shared_ptr<Material>& material, const glm::mat4& model)
    {
        m_keep.push_back(material);
        return engine::detail::DrawCall{mesh.GpuMeshForDrawing(), 0, material.get(), model, model[3].z};
    }

    std::shared_ptr<RenderTexture> m_target = std::make_shared<RenderTexture>(Size, Size, 24);
    std::vector<std::shared_ptr<Material>> m_keep;
};

}  // namespace

TEST_F(DrawPipeline, QuadFacingTheCameraCoversItsPixelsAndTheClearColourTheRest)
{
    const Mesh quad = MeshBuilder::Quad(Vector2(1.f, 1.f));   // half the view: pixels 16..47
    Draw({Call(quad, Unlit(Color(1.f, 0.f, 0.f, 1.f)), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f)))});
    EXPECT_EQ(Read(m_target, 32, 32), Color32(255, 0, 0, 255));
    // One pixel inside the corner of the 16..47 square, so the size of the quad is checked as well
    // as its centre.
    EXPECT_EQ(Read(m_target, 17, 46), Color32(255, 0, 0, 255));
    EXPECT_EQ(Read(m_target, 5, 5), Color32(64, 64, 64, 255));
    EXPECT_EQ(Read(m_target, 50, 32), Color32(64, 64, 64, 255));
}

TEST_F(DrawPipeline, TheNearerOfTwoOverlappingShapesIsInFrontWhateverTheOrder)
{
    const Mesh quad = MeshBuilder::Quad(Vector2(1.f, 1.f));
    const auto near = glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 3.f));
    // Shifted by 0.25, the far quad covers columns 24..55 and the near one 16..47. Column 32 lies
    // in both and column 52 only in the far one. The far quad is submitted last, so plain
    // submission order would show blue in the middle.
    const auto far = glm::translate(glm::mat4(1.f), glm::vec3(0.25f, 0.f, 6.f));
    Draw({Call(quad, Unlit(Color(0.f, 1.f, 0.f, 1.f)), near), Call(quad, Unlit(Color(0.f, 0.f, 1.f, 1.f)), far)});
    EXPECT_EQ(Read(m_target, 32, 32), Color32(0, 255, 0, 255));
    EXPECT_EQ(Read(m_target, 52, 32), Color32(0, 0, 255, 255)) << "the far quad shows where the near one is not";
}

TEST_F(DrawPipeline, BackFacesAreCulledUnlessCullingIsInverted)
{
    const Mesh quad = MeshBuilder::Quad(Vector2(1.f, 1.f));
    // Half a turn about Y shows the camera the back of the quad while its outline stays the same.
    const auto turned = glm::rotate(glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f)), glm::pi<float>(),
                                    glm::vec3(0.f, 1.f, 0.f));
    Draw({Call(quad, Unlit(Color(1.f, 0.f, 0.f, 1.f)), turned)});
    EXPECT_EQ(Read(m_target, 32, 32), Color32(64, 64, 64, 255));
    RenderState::SetInvertCulling(true);
    Draw({Call(quad, Unlit(Color(1.f, 0.f, 0.f, 1.f)), turned)});
    // The flag is global state and would reach later tests if it were left on.
    RenderState::SetInvertCulling(false);
    EXPECT_EQ(Read(m_target, 32, 32), Color32(255, 0, 0, 255));
}

TEST_F(DrawPipeline, ClosedPrimitivesShowTheirOutsideToTheCamera)
{
    struct Case { const char* name; Mesh mesh; };
    for (const Case& c : std::vector<Case>{{"capsule", MeshBuilder::Capsule(0.4f, 0.3f, 0.5f)},
                                           {"sphere", MeshBuilder::Sphere(0.5f)},
                                           {"ellipsoid", MeshBuilder::Ellipsoid(Vector3(0.5f, 0.3f, 0.4f))},
                                           {"box", MeshBuilder::Box(Vector3(0.8f))},
                                           {"cone", MeshBuilder::Cone(0.5f, 0.8f)}}) {
        // Lit from the camera's side: the outside faces the light, so it is bright; an inside-out
        // mesh would show its far, unlit inner wall in ambient only (or nothing).
        auto lit = std::make_shared<Material>("Lit");
        // The DrawCall is built by hand here, without Call(), so the material has to be kept alive
        // explicitly.
        m_keep.push_back(lit);
        std::vector<engine::detail::DrawCall> calls{
            {c.mesh.GpuMeshForDrawing(), 0, lit.get(), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f)), 5.f}};
        ASSERT_TRUE(engine::detail::BeginTargetPass(Device(), *m_target, Rect(0.f, 0.f, Size, Size), true, true, Grey));
        engine::detail::FrameLighting light;
        // Without ambient light, a wall facing away from the light comes out black, far below the
        // threshold of 200.
        light.ambient = glm::vec3(0.f);
        // Points from the shape back to the camera, which looks along +Z.
        light.towardsLight = glm::vec3(0.f, 0.f, -1.f);
        light.lightColor = glm::vec3(1.f);
        engine::detail::DrawCalls(Device(), calls, LookAlongZ(1.f), light);
        EXPECT_GT(Read(m_target, 32, 34).r, 200) << c.name;
    }
}

TEST_F(DrawPipeline, LambertFallsOffWithTheAngleToTheLight)
{
    const Mesh quad = MeshBuilder::Quad(Vector2(2.f, 2.f));
    auto lit = std::make_shared<Material>("Lit");
    m_keep.push_back(lit);
    struct Case { glm::vec3 towardsLight; int expected; };
    // The expected value is (0.2 + 0.8 * cos) * 255. Facing the light gives 1.0 and 255, at 45
    // degrees 0.2 + 0.8 * 0.707 = 0.766 gives 195, and at 90 degrees only the ambient 0.2 remains,
    // which is 51.
    for (const Case& c : std::vector<Case>{{{0.f, 0.f, -1.f}, 255}, {glm::normalize(glm::vec3(0.f, 1.f, -1.f)), 195}, {{0.f, 1.f, 0.f}, 51}}) {
        std::vector<engine::detail::DrawCall> calls{
            {quad.GpuMeshForDrawing(), 0, lit.get(), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f)), 5.f}};
        ASSERT_TRUE(engine::detail::BeginTargetPass(Device(), *m_target, Rect(0.f, 0.f, Size, Size), true, true, Grey));
        engine::detail::FrameLighting light;
        light.ambient = glm::vec3(0.2f);
        light.towardsLight = c.towardsLight;
        light.lightColor = glm::vec3(0.8f);
        engine::detail::DrawCalls(Device(), calls, LookAlongZ(1.f), light);
        EXPECT_NEAR(Read(m_target, 32, 32).r, c.expected, 2);
    }
}

TEST_F(DrawPipeline, TransparentMaterialsBlendOverWhatIsBehind)
{
    const Mesh quad = MeshBuilder::Quad(Vector2(1.f, 1.f));
    auto ui = std::make_shared<Material>("UI");
    ui->SetColor(Color(1.f, 1.f, 1.f, 0.5f));
    m_keep.push_back(ui);
    // The half-transparent white quad is nearer but comes first in the list. Over black it gives
    // 0.5 * 255, about 128. Blended over the grey background it would give about 159, so the value
    // shows which surface lay beneath it.
    Draw({{quad.GpuMeshForDrawing(), 0, ui.get(), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 2.f)), 2.f},
          Call(quad, Unlit(Color(0.f, 0.f, 0.f, 1.f)), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f)))});
    EXPECT_NEAR(Read(m_target, 32, 32).r, 128, 1) << "drawn after the opaque quad although submitted first";
    // Blending with an alpha of 0.5 must not make the target itself see-through.
    EXPECT_EQ(Read(m_target, 32, 32).a, 255);
}

TEST_F(DrawPipeline, DestroyedTexturesDrawNothingAndMasksHideTexels)
{
    const Mesh quad = MeshBuilder::Quad(Vector2(1.f, 1.f));
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, Color(1.f, 1.f, 0.f, 1.f));
    texture->Apply();
    auto textured = Unlit(Color(1.f, 1.f, 1.f, 1.f));
    textured->SetMainTexture(texture);
    const auto at = glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f));
    Draw({Call(quad, textured, at)});
    EXPECT_EQ(Read(m_target, 32, 32), Color32(255, 255, 0, 255));
    // The material still refers to the destroyed texture. The quad is then left out altogether,
    // and not drawn in plain white, so the background shows.
    texture->Destroy();
    Draw({Call(quad, textured, at)});
    EXPECT_EQ(Read(m_target, 32, 32), Color32(64, 64, 64, 255));

    auto mask = std::make_shared<Texture2D>(2, 1);   // left half hidden
    mask->SetPixels32(std::vector<Color32>{Color32(255, 255, 255, 0), Color32(255, 255, 255, 255)});
    // Point filtering keeps the border between the two texels sharp. The quad covers columns
    // 16..47, so the border falls at 32, with column 20 in the hidden half and column 44 in the
    // visible one.
    mask->SetFilterMode(EFilterMode::Point);
    mask->Apply();
    auto skin = std::make_shared<Material>("Lit");
    skin->SetTexture("_Mask", mask);
    Draw({Call(quad, skin, at)});
    EXPECT_EQ(Read(m_target, 20, 32), Color32(64, 64, 64, 255));
    // The shade depends on the default lighting, so the test asks only that something other than
    // the background was drawn.
    EXPECT_NE(Read(m_target, 44, 32), Color32(64, 64, 64, 255));
}

TEST_F(DrawPipeline, ReadPixelsCopiesARectangleAndClipsToTheTarget)
{
    Draw({Call(MeshBuilder::Quad(Vector2(1.f, 1.f)), Unlit(Color(1.f, 0.f, 0.f, 1.f)),
               glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f)))});
    RenderTexture::SetActive(m_target);
    Texture2D copy(4, 4);
    copy.ReadPixels(Rect(14.f, 30.f, 4.f, 4.f), 0, 0);   // two grey columns, then two red
    // The copy starts at column 14, so index 1 is column 15, the last grey one, and index 2 is
    // column 16, the first of the quad.
    EXPECT_EQ(copy.GetPixels32()[1], Color32(64, 64, 64, 255));
    EXPECT_EQ(copy.GetPixels32()[2], Color32(255, 0, 0, 255));
    Texture2D edge(4, 4);
    edge.ReadPixels(Rect(62.f, 62.f, 4.f, 4.f), 0, 0);   // only 2 x 2 lie inside
    EXPECT_EQ(edge.GetPixels32()[0], Color32(64, 64, 64, 255));
    // Index 3 of the first row would be column 65, beyond the last column 63, so it keeps the
    // texture's initial value.
    EXPECT_EQ(edge.GetPixels32()[3], Color32(0, 0, 0, 0)) << "outside the target stays as it was";
    RenderTexture::SetActive(nullptr);
}

TEST_F(DrawPipeline, AMirrorMaterialShowsItsReflectionWhereEachFragmentLandsOnScreen)
{
    // The reflection: red on its left half, blue on its right.
    auto reflection = std::make_shared<RenderTexture>(Size, Size, 0);
    // The clear stays within the given rectangle, so two passes side by side paint 32 columns each
    // without drawing any mesh.
    ASSERT_TRUE(engine::detail::BeginTargetPass(Device(), *reflection, Rect(0.f, 0.f, Size / 2, Size), true, false, Color(1.f, 0.f, 0.f, 1.f)));
    ASSERT_TRUE(engine::detail::BeginTargetPass(Device(), *reflection, Rect(Size / 2, 0.f, Size / 2, Size), true, false, Color(0.f, 0.f, 1.f, 1.f)));
    auto mirror = std::make_shared<Material>("Mirror");
    EXPECT_TRUE(mirror->HasProperty("_Ref"));
    mirror->SetTexture("_Ref", reflection);
    // A quad on the left of the screen shows the reflection's left half, one on the right its right
    // half, whatever their own texture coordinates: each quad's inner edge has a uv from the other side.
    const Mesh quad = MeshBuilder::Quad(Vector2(0.8f, 0.8f));
    // The quads cover about columns 3..28 and 35..60.
    Draw({Call(quad, mirror, glm::translate(glm::mat4(1.f), glm::vec3(-0.5f, 0.f, 5.f))),
          Call(quad, mirror, glm::translate(glm::mat4(1.f), glm::vec3(0.5f, 0.f, 5.f)))});
    // Column 26 is about 0.91 across the left quad, which would pick blue by the quad's own
    // coordinates. On screen it is 26.5 / 64 = 0.41, which picks red. Column 38 is the reverse
    // case: 0.13 across its quad but 0.60 across the screen.
    EXPECT_EQ(Read(m_target, 26, 32), Color32(255, 0, 0, 255));
    EXPECT_EQ(Read(m_target, 38, 32), Color32(0, 0, 255, 255));
    EXPECT_EQ(Read(m_target, 32, 5), Color32(64, 64, 64, 255));
}

// Targets draw with several samples a pixel: a slanted edge gets in-between shades once resolved,
// where a single-sampled target has only the two colours; rows still read back bottom first.
TEST_F(DrawPipeline, SlantedEdgesAreSmoothedAndRowsReadBackBottomFirst)
{
    const auto shadesOnEdge = [this](const std::shared_ptr<RenderTexture>& target) {
        // Draw() always renders into m_target, so the fixture's target is replaced by the one to
        // measure.
        m_target = target;
        const Mesh quad = MeshBuilder::Quad(Vector2(1.f, 1.f));
        const glm::mat4 slanted = glm::rotate(glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 5.f)), 0.4f, glm::vec3(0.f, 0.f, 1.f));
        // Scaled to 0.3 and moved down by 0.9, the marker covers rows 0..7 around the middle
        // column, clear of the slanted quad above it. With rows stored bottom first, row 2 is
        // found at index 2 * 64 + 32 = 160. Rows stored top first would put the marker near the
        // end of the array.
        const glm::mat4 marker = glm::translate(glm::mat4(1.f), glm::vec3(0.f, -0.9f, 4.f)) * glm::scale(glm::mat4(1.f), glm::vec3(0.3f));
        Draw({Call(quad, Unlit(Color(1.f, 1.f, 1.f, 1.f)), slanted), Call(quad, Unlit(Color(0.f, 0.f, 1.f, 1.f)), marker)});
        RenderTexture::SetActive(target);
        Texture2D frame(Size, Size);
        frame.ReadPixels(Rect(0.f, 0.f, Size, Size), 0, 0);
        RenderTexture::SetActive(nullptr);
        EXPECT_EQ(frame.GetPixels32()[static_cast<std::size_t>(2 * Size + Size / 2)], Color32(0, 0, 255, 255)) << "the bottom marker is in row 2";
        int shades = 0;
        for (const Color32& pixel : frame.GetPixels32()) {
            // Counts mixes of white and grey, such as 160 for half of each. The bounds leave out
            // the grey 64, the white 255, the blue marker and its edges, where red is at most 64.
            shades += pixel.r > 80 && pixel.r < 240 && pixel.b < 255 ? 1 : 0;
        }
        return shades;
    };
    EXPECT_EQ(m_target->GetAntiAliasing(), RenderTexture::DefaultAntiAliasing);
    EXPECT_GT(shadesOnEdge(std::make_shared<RenderTexture>(Size, Size, 24)), 20);
    auto sharp = std::make_shared<RenderTexture>(Size, Size, 24);
    // With one sample a pixel is either covered or not, so no shade between the two colours can
    // appear and the count must be exactly 0.
    sharp->SetAntiAliasing(1);
    EXPECT_EQ(shadesOnEdge(sharp), 0);
}
