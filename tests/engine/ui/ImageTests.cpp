/*
 * Checks the meshes built for filled, sliced and aspect-preserving images, then the size and fill
 * settings of a real Image. The geometry tests call the mesh functions directly with a rectangle
 * and a SpriteFrame, so they need no world or canvas. Quads are read by their corners, vertex 0
 * being the bottom left and vertex 2 the top right. Radial fills have less regular outlines and
 * are judged through MeshArea and MeshCentroid instead.
 */
#include "TestWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::detail::SpriteFrame;

namespace {

// The sides differ on purpose for the radial tests: on a rectangle that isn't square, equal angles
// don't cover equal areas.
constexpr Rect Area{0.f, 0.f, 100.f, 80.f};
constexpr Color White{1.f, 1.f, 1.f, 1.f};

// Adds up half the cross product of two edges per triangle. The absolute value makes the winding
// irrelevant, but overlapping triangles would be counted twice.
float MeshArea(const UiMesh& mesh)
{
    float area = 0.f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The plain mean of the vertices, not weighted by area, so it tells which side a shape lies on
// rather than its true centre. The mesh must have vertices, as the sum is divided by their number.
Vector2 MeshCentroid(const UiMesh& mesh)
{
    Vector2 sum(0.f);
    for (const auto& v : mesh.vertices) {
        sum += v.position;
    }
    return sum / static_cast<float>(mesh.vertices.size());
}

}  // namespace

TEST(ImageGeometry, LinearFillsUncoverABandFromTheOrigin)
{
    struct Case {
        EFillMethod method;
        int origin;
        Rect band;
    };
    // A quarter of 100 x 80 is a band 25 wide or 20 high. Origin 0 starts at the left or bottom,
    // origin 1 at the right or top, hence the bands at x = 75 and y = 60.
    for (const Case& c : std::vector<Case>{{EFillMethod::Horizontal, 0, {0.f, 0.f, 25.f, 80.f}},
                                           {EFillMethod::Horizontal, 1, {75.f, 0.f, 25.f, 80.f}},
                                           {EFillMethod::Vertical, 0, {0.f, 0.f, 100.f, 20.f}},
                                           {EFillMethod::Vertical, 1, {0.f, 60.f, 100.f, 20.f}}}) {
        UiMesh mesh;
        engine::detail::AddFilledImage(mesh, Area, SpriteFrame{}, White, c.method, c.origin, 0.25f, true);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        EXPECT_EQ(mesh.vertices[0].position, c.band.Min()) << c.origin;
        EXPECT_EQ(mesh.vertices[2].position, c.band.Max()) << c.origin;
        // The texture is cropped along with the shape, not squeezed into the band: a band starting
        // at x = 75 takes its u from 75 / 100 = 0.75.
        EXPECT_EQ(mesh.vertices[0].uv, Vector2(c.band.x / Area.width, c.band.y / Area.height));
    }
}

TEST(ImageGeometry, RadialFillSweepsItsShareOfATurn)
{
    // At whole eighths of a turn the sector ends on a corner or a side's middle, so it covers
    // exactly that share of the rectangle whatever its proportions.
    for (int origin = 0; origin < 4; ++origin) {
        float previous = 0.f;
        // The amounts must stay in rising order, because each area is compared with the one before
        // it.
        for (float amount : {0.1f, 0.125f, 0.3f, 0.5f, 0.625f, 0.8f, 0.875f, 1.f}) {
            UiMesh mesh;
            // Even origins sweep clockwise and odd ones counter-clockwise, so both directions are
            // covered without another loop.
            engine::detail::AddFilledImage(mesh, Area, SpriteFrame{}, White, EFillMethod::Radial360, origin, amount,
                                           origin % 2 == 0);
            const float area = MeshArea(mesh);
            EXPECT_GT(area, previous) << origin << " " << amount;
            previous = area;
            const float eighths = amount * 8.f;
            // Picks out 0.125, 0.5, 0.625, 0.875 and 1; for example 0.625 is five eighths and must
            // cover 5000 of 8000. Amounts such as 0.3 (2.4 eighths) are checked for growth alone.
            if (std::abs(eighths - std::round(eighths)) < 1e-4f) {
                EXPECT_NEAR(area, amount * Area.width * Area.height, 1e-1f) << origin << " " << amount;
            }
        }
    }
    UiMesh empty;
    engine::detail::AddFilledImage(empty, Area, SpriteFrame{}, White, EFillMethod::Radial360, 0, 0.f, true);
    // A zero fill must leave no geometry at all, not a sliver without area.
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(ImageGeometry, RadialFillTurnsTheWayItIsTold)
{
    UiMesh clockwise;
    engine::detail::AddFilledImage(clockwise, Area, SpriteFrame{}, White, EFillMethod::Radial360, 0, 0.25f, true);
    EXPECT_LT(MeshCentroid(clockwise).x, 50.f) << "clockwise from the bottom goes left first";
    UiMesh counter;
    engine::detail::AddFilledImage(counter, Area, SpriteFrame{}, White, EFillMethod::Radial360, 0, 0.25f, false);
    // Counter-clockwise from the bottom, a quarter turn covers the lower right quarter, x 50..100
    // and y 0..40.
    EXPECT_GT(MeshCentroid(counter).x, 50.f);
    EXPECT_LT(MeshCentroid(counter).y, 40.f);
}

TEST(ImageGeometry, SlicedBordersKeepTheirSizeAndShrinkWhenTheyDoNotFit)
{
    SpriteFrame frame;
    frame.size = {40.f, 40.f};
    frame.border = {10.f, 10.f, 10.f, 10.f};
    UiMesh wide;
    engine::detail::AddSlicedImage(wide, Area, frame, White);
    // Nine slices of four vertices: neighbouring slices share none, since the test expects 36.
    EXPECT_EQ(wide.vertices.size(), 9u * 4u);
    EXPECT_EQ(wide.vertices[2].position, Vector2(10.f, 10.f)) << "the corner slice stays 10 x 10";
    // The border takes 10 of the sprite's 40 pixels, so the corner's texture ends at 10 / 40 =
    // 0.25.
    EXPECT_NEAR(wide.vertices[2].uv.x, 0.25f, 1e-6f);

    UiMesh narrow;
    engine::detail::AddSlicedImage(narrow, Rect{0.f, 0.f, 10.f, 80.f}, frame, White);
    // Two borders of 10 need 20 but the width is 10, so they shrink by half to 5. The height of 80
    // has room, so the vertical border stays 10.
    EXPECT_EQ(narrow.vertices[2].position, Vector2(5.f, 10.f));
    // 10 x 80 = 800 shows that the shrunken slices still cover the rectangle without overlapping.
    EXPECT_NEAR(MeshArea(narrow), 800.f, 1e-3f);
}

TEST(ImageGeometry, PreservedAspectFitsInsideAndFollowsThePivot)
{
    SpriteFrame frame;
    frame.size = {50.f, 50.f};
    UiMesh mesh;
    engine::detail::AddSimpleImage(mesh, Area, frame, White, true, Vector2(0.5f));
    // The square sprite can grow by min(100 / 50, 80 / 50) = 1.6 to 80 x 80. The spare width of 20
    // is split by the pivot of 0.5, leaving 10 on either side.
    EXPECT_EQ(mesh.vertices[0].position, Vector2(10.f, 0.f));
    EXPECT_EQ(mesh.vertices[2].position, Vector2(90.f, 80.f));
}

TEST(Image, NativeSizeAndFillAmount)
{
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");
    Image& image = MakeBox(canvas.GetTransform(), "Icon", {0.f, 0.f}, {10.f, 10.f});
    image.SetSprite(Sprite::Create(std::make_shared<Texture2D>(64, 32), Rect{0.f, 0.f, 64.f, 32.f}, Vector2(0.5f), 50.f));
    image.SetNativeSize();
    // 64 / 50 x 100 = 128 and 32 / 50 x 100 = 64.
    EXPECT_EQ(image.GetRectTransform()->GetRect().Size(), Vector2(128.f, 64.f)) << "50 pixels per unit doubles it";

    // Values outside 0..1 are clamped when set, so the getter returns the limit and not the value
    // passed in.
    for (const auto& [set, expected] : std::vector<std::pair<float, float>>{{-1.f, 0.f}, {0.4f, 0.4f}, {3.f, 1.f}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.GetFillAmount(), expected);
    }
}
