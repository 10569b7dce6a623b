/*
 * Checks what a Text label stores and where its lines are drawn. The fixture gives one label a 400
 * x 200 rectangle, and Parts collects the mesh pieces it would draw, one for each line of text.
 * Positions are read from those pieces and not from a rendered image. The tests that need glyphs
 * are skipped if there is no default font, while the number format test runs without one.
 */
#include "TestWorld.h"
#include "engine/core/Format.h"
#include "engine/render/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

namespace {

// The members build on one another in this order: the canvas needs the world, the object the
// canvas, and the label the object.
class TextFixture : public ::testing::Test {
protected:
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");
    GameObject& object = GameObject::CreateUI("Label", &canvas.GetTransform());
    Text& label = object.AddComponent<Text>();

    // With the pivot in the centre, this makes local x run from -200 to 200 and y from -100 to
    // 100, the limits used by the alignment test.
    void SetUp() override { object.GetRectTransform()->SetSizeDelta({400.f, 200.f}); }

    std::vector<UiMeshPart> Parts() const
    {
        std::vector<UiMeshPart> parts;
        label.PopulateParts(parts);
        return parts;
    }
};

}  // namespace

TEST_F(TextFixture, ShowsNumbersInTheN0Format)
{
    struct Case {
        long long value;
        const char* shown;
    };
    // Covers both sides of the first separator (999 and 1,000), a number with two separators,
    // zero, and a negative one, whose sign stays in front of the digits.
    for (const Case& c : std::vector<Case>{{0, "0"},
                                           {7, "7"},
                                           {999, "999"},
                                           {1000, "1,000"},
                                           {12345, "12,345"},
                                           {99999, "99,999"},
                                           {1234567, "1,234,567"},
                                           {-1234, "-1,234"}}) {
        label.SetText(Format("{0:N0}", c.value));
        EXPECT_EQ(label.GetText(), c.shown);
    }
}

TEST_F(TextFixture, LinesAreAlignedInTheRectangle)
{
    if (!Font::Default()) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    label.SetFontSize(40);
    label.SetText("12,345");
    struct Case {
        ETextAnchor alignment;
        float leftGap;    // free space left of the line, as a share of all free width
        float bottomGap;  // free space below the line, as a share of all free height
    };
    // The shares apply to the free space, not to the rectangle. If a line were 120 wide, 280 would
    // be free, and centring would leave 140 on its left.
    for (const Case& c : std::vector<Case>{{ETextAnchor::UpperLeft, 0.f, 1.f},
                                           {ETextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           {ETextAnchor::LowerRight, 1.f, 0.f}}) {
        label.SetAlignment(c.alignment);
        const auto parts = Parts();
        ASSERT_EQ(parts.size(), 1u);
        // Vertices 0 and 2 are opposite corners of the line's quad, so they give its place and its
        // size.
        const Vector2 low = parts[0].mesh.vertices[0].position;
        const Vector2 high = parts[0].mesh.vertices[2].position;
        const Vector2 size = high - low;
        // Rules out an empty or collapsed line, for which the gap checks below would mean little.
        EXPECT_GT(size.x, 40.f);
        // Subtracting -200, the rectangle's left edge, turns the local position into the gap on
        // the left. The next check does the same with the bottom edge at -100.
        EXPECT_NEAR(low.x - -200.f, (400.f - size.x) * c.leftGap, 0.5f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(low.y - -100.f, (200.f - size.y) * c.bottomGap, 0.5f) << static_cast<int>(c.alignment);
        EXPECT_NE(parts[0].texture, nullptr);
    }
}

TEST_F(TextFixture, EachLineIsAlignedOnItsOwn)
{
    if (!Font::Default()) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    label.SetAlignment(ETextAnchor::UpperCenter);
    label.SetText("A long first line\nB");
    const auto parts = Parts();
    ASSERT_EQ(parts.size(), 2u);
    // Halfway between the left and right edges of a line's quad.
    const auto centre = [](const UiMeshPart& part) {
        return (part.mesh.vertices[0].position.x + part.mesh.vertices[2].position.x) * 0.5f;
    };
    EXPECT_NEAR(centre(parts[0]), 0.f, 0.5f);
    // If the lines were aligned as one block, the short "B" would start below the first letter and
    // its centre would be far left of 0.
    EXPECT_NEAR(centre(parts[1]), 0.f, 0.5f);
    // y grows upwards, so the first line must have the larger value.
    EXPECT_GT(parts[0].mesh.vertices[0].position.y, parts[1].mesh.vertices[0].position.y);
    label.SetText("");
    EXPECT_TRUE(Parts().empty());
}
