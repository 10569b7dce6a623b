/*
 * Draws a small UI screen in a test world and reads pixels back to check the result.
 * BuildSampleScreen creates the widgets and hands out pointers to the three that the tests inspect
 * or change; the tests then run Step before RenderScreen. Near compares one pixel with a flat
 * colour, while CountDarkPixels detects text by its dark glyphs, so no exact glyph shape is fixed.
 * Pixel coordinates are absolute, with y counted upwards from the bottom of a 720 x 1280 image.
 */
#include "RenderedWorldTest.h"
#include "TestWorld.h"
#include "engine/core/File.h"
#include "engine/core/Format.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr Color Backdrop{0.12f, 0.10f, 0.22f, 1.f};
constexpr Color Card{0.96f, 0.92f, 0.98f, 1.f};
constexpr Color BarBack{0.30f, 0.28f, 0.36f, 1.f};
constexpr Color BarFill{0.05f, 0.87f, 0.53f, 1.f};
constexpr Color ButtonColor{0.85f, 0.36f, 1.f, 1.f};

// Borrowed pointers, not owners: the tests go on using them after the UiFactory local to
// BuildSampleScreen is gone.
struct SampleScreen {
    Image* card = nullptr;
    Image* fill = nullptr;
    Button* button = nullptr;
};

// A level-end style screen: a backdrop, a card with a title and a coin count, a progress bar
// filled to 60 % and a button with a label.
SampleScreen BuildSampleScreen()
{
    UiFactory ui;
    Canvas& canvas = ui.Canvas("SampleCanvas", 10);
    ui.Panel(canvas.GetTransform(), "Backdrop").SetColor(Backdrop);

    SampleScreen screen;
    screen.card = &ui.Panel(canvas.GetTransform(), "Card", {0.1f, 0.3f}, {0.9f, 0.7f});
    screen.card->SetColor(Card);
    Transform& card = screen.card->GetTransform();
    Text& title = ui.Text(card, "Title", "Level 4", 56);
    title.GetRectTransform()->SetAnchors({0.f, 0.75f}, {1.f, 1.f});
    Text& coins = ui.Text(card, "Coins", Format("{0:N0}", 12345), 44);
    coins.GetRectTransform()->SetAnchors({0.f, 0.55f}, {1.f, 0.75f});

    Image& bar = ui.Panel(card, "Bar", {0.1f, 0.42f}, {0.9f, 0.5f});
    bar.SetColor(BarBack);
    screen.fill = &ui.Panel(bar.GetTransform(), "Fill");
    screen.fill->SetColor(BarFill);
    screen.fill->SetType(EImageType::Filled);
    screen.fill->SetFillMethod(EFillMethod::Horizontal);
    // The fill spans the bar's 460.8 pixels, so 60 % ends at x = 129.6 + 276.5 = 406.1. That is
    // why the test finds the fill at x = 400 and the bare bar at x = 500.
    screen.fill->SetFillAmount(0.6f);

    screen.button = &ui.Button(card, "NextButton", "NEXT");
    screen.button->GetTargetGraphic()->SetColor(ButtonColor);
    // Measured from the card's centre at (360, 640), which puts the button's centre at (360, 500).
    screen.button->GetGameObject().GetRectTransform()->SetAnchoredPosition({0.f, -140.f});
    return screen;
}

using CanvasRender = RenderedWorldTest;

::testing::AssertionResult Near(Color actual, Color expected)
{
    const float error = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    // The worst channel may be off by two steps of an 8-bit colour, which leaves room for rounding
    // in the rendered image.
    if (error <= 2.f / 255.f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ")";
}

int CountDarkPixels(const Texture2D& image, int x0, int y0, int x1, int y1)
{
    int dark = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color c = image.GetPixel(x, y);
            // The limit separates glyphs from the card (sum 2.86) and the button (2.21). The
            // backdrop (0.44) and the bar's back (0.94) also count as dark, so a searched
            // rectangle must stay clear of both.
            dark += c.r + c.g + c.b < 1.2f ? 1 : 0;
        }
    }
    return dark;
}

}  // namespace

TEST_F(CanvasRender, SampleScreenDrawsPanelsTheFilledBarTheButtonAndItsText)
{
    BuildSampleScreen();
    World().Step();
    const Texture2D image = World().RenderScreen();
    // The coordinates below hold for this size alone, so a different size ends the test here.
    ASSERT_EQ(image.GetWidth(), 720);
    ASSERT_EQ(image.GetHeight(), 1280);
    // Kept for a look in the test temporary folder (/tmp/ui_sample_screen.png).
    const auto png = image.EncodeToPNG();
    EXPECT_TRUE(File::WriteAllBytesAtomic(std::filesystem::path(::testing::TempDir()) / "ui_sample_screen.png", png));

    EXPECT_TRUE(Near(image.GetPixel(20, 20), Backdrop));
    EXPECT_TRUE(Near(image.GetPixel(100, 400), Card));
    // The card spans 72..648 x 384..896; the bar 129.6..590.4 x 599..640, filled to 60 %.
    EXPECT_TRUE(Near(image.GetPixel(200, 620), BarFill));
    EXPECT_TRUE(Near(image.GetPixel(400, 620), BarFill));
    EXPECT_TRUE(Near(image.GetPixel(500, 620), BarBack));
    // The button: 320 x 100 around (360, 500); its label draws dark glyphs in the middle.
    EXPECT_TRUE(Near(image.GetPixel(215, 500), ButtonColor));
    EXPECT_GT(CountDarkPixels(image, 300, 470, 420, 530), 200);
    // The left end of the button must hold no glyphs, which shows that the label stays near the
    // middle.
    EXPECT_EQ(CountDarkPixels(image, 205, 455, 240, 545), 0);
    // Title and coin count above the bar.
    EXPECT_GT(CountDarkPixels(image, 200, 820, 520, 890), 200);
    EXPECT_GT(CountDarkPixels(image, 200, 700, 520, 790), 200);
}

TEST_F(CanvasRender, PressedTintGroupAlphaAndMasksChangeTheDrawing)
{
    SampleScreen screen = BuildSampleScreen();
    auto& group = screen.card->GetGameObject().AddComponent<CanvasGroup>();
    // The alpha is set on the card's object, yet it must also cover what is drawn below it in the
    // hierarchy. The probed point (100, 400) is bare card, so the backdrop has to show through.
    group.SetAlpha(0.f);
    World().Step();
    Texture2D image = World().RenderScreen();
    EXPECT_TRUE(Near(image.GetPixel(100, 400), Backdrop)) << "the card's group hides it";

    group.SetAlpha(1.f);
    screen.button->SetInteractable(false);
    screen.card->GetGameObject().AddComponent<RectMask2D>();
    // The card now spans y 576..896 with its centre at 736. The button keeps its offset of -140,
    // so it is centred at 596 and spans 546..646, with its lowest 30 pixels outside the card.
    screen.card->GetRectTransform()->SetAnchors({0.1f, 0.45f}, {0.9f, 0.7f});  // the button now sticks out below
    World().Step();
    image = World().RenderScreen();
    // The disabled tint is read from the button, so the expected colour follows whatever the
    // button's settings hold.
    const Color disabled = ButtonColor * screen.button->GetColors().disabled;
    // Ordinary alpha blending over the card: the tinted colour weighted by its alpha plus the card
    // weighted by the rest. The card is opaque, so the result has alpha 1.
    const Color blended{disabled.r * disabled.a + Card.r * (1.f - disabled.a),
                        disabled.g * disabled.a + Card.g * (1.f - disabled.a),
                        disabled.b * disabled.a + Card.b * (1.f - disabled.a), 1.f};
    EXPECT_TRUE(Near(image.GetPixel(215, 620), blended));
    // y = 560 lies inside the button (546..646) but below the card's edge at 576, so without the
    // mask the button's colour would appear here.
    EXPECT_TRUE(Near(image.GetPixel(215, 560), Backdrop)) << "clipped by the card's mask";
}
