/*
 * Renders short strings with the default font and checks the pixels against MeasureText, then
 * checks the cache that stores rendered labels. The font tests read the texture back, because
 * glyph shape, colour and row order show only in its pixels. The cache test clears TextCache
 * before and after itself, since that state is static and would outlive the test.
 */
#include "engine/render/Font.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Counts pixels with alpha above 128, so faint antialiased edges do not add to the count.
int CoveredPixels(const Texture2D& texture)
{
    const auto pixels = texture.GetPixels32();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](const Color32& p) { return p.a > 128; }));
}

}  // namespace

TEST(Font, RendersWhiteGlyphsWithCoverageInAlphaAndMeasuresWhatItDraws)
{
    const auto font = Font::Default();
    ASSERT_TRUE(font) << "fonts-dejavu-core is needed";
    const auto texture = font->RenderText(32, "Ballet");
    ASSERT_TRUE(texture);
    EXPECT_GT(CoveredPixels(*texture), 50);
    const auto pixels = texture->GetPixels32();
    const auto solid = std::find_if(pixels.begin(), pixels.end(), [](const Color32& p) { return p.a == 255; });
    // Guards the dereference below: if no pixel reached full alpha, solid would be the end
    // iterator.
    ASSERT_NE(solid, pixels.end());
    EXPECT_EQ(*solid, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(font->MeasureText(32, "Ballet"), Vector2Int(texture->GetWidth(), texture->GetHeight()));
    EXPECT_GT(font->MeasureText(32, "Ballet Ballet").x, texture->GetWidth());
    EXPECT_EQ(font->MeasureText(32, "").x, 0);
    // Empty text has no width but keeps the height of one line, while RenderText gives no texture
    // for it at all.
    EXPECT_EQ(font->MeasureText(32, "").y, font->MeasureText(32, "A").y);
    EXPECT_FALSE(font->RenderText(32, ""));
}

TEST(Font, GlyphRowsAreBottomUpLikeEveryTexture)
{
    // An underscore sits at the bottom of its line: its ink must be in the low rows.
    const auto texture = Font::Default()->RenderText(40, "_");
    ASSERT_TRUE(texture);
    int inkRowSum = 0;
    int inkCount = 0;
    for (int y = 0; y < texture->GetHeight(); ++y) {
        for (int x = 0; x < texture->GetWidth(); ++x) {
            if (texture->GetPixel(x, y).a > 0.5f) {
                inkRowSum += y;
                ++inkCount;
            }
        }
    }
    ASSERT_GT(inkCount, 0);
    // The mean ink row must lie in the lower half; row 0 is the bottom, so low ink means small y.
    EXPECT_LT(inkRowSum / inkCount, texture->GetHeight() / 2);
}

TEST(Font, WrapsAtTheWidthAndAtLineBreaks)
{
    const auto font = Font::Default();
    const int line = font->MeasureText(20, "A").y;
    // Stacked lines may come out slightly shorter than whole multiples of one line's height, hence
    // the 2 pixel allowance here and the 3 pixels below.
    EXPECT_GE(font->MeasureText(20, "one\ntwo").y, 2 * line - 2);
    const Vector2Int wrapped = font->MeasureText(20, "many words that will not fit on one line", 120);
    EXPECT_LE(wrapped.x, 120);
    EXPECT_GE(wrapped.y, 3 * line - 3);
}

TEST(Font, MissingFilesLoadAsNothing)
{
    LogCapture log;
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf"));
    EXPECT_TRUE(log.Contains(ELogLevel::Error, "Font->Load: no font file /nonexistent/font.ttf"));
}

TEST(TextCache, RasterisesEachLabelOnceAndDropsUnusedOnesWhenFull)
{
    TextCache::Clear();
    const auto font = Font::Default();
    const auto first = TextCache::Get(font, 24, "Coins");
    EXPECT_EQ(TextCache::Get(font, 24, "Coins"), first);
    EXPECT_NE(TextCache::Get(font, 25, "Coins"), first) << "size is part of the key";
    EXPECT_FALSE(TextCache::Get(font, 24, ""));
    EXPECT_FALSE(TextCache::Get(nullptr, 24, "Coins"));

    // Ten more distinct labels than the soft limit force the cache to drop some. Their textures
    // are not kept here, whereas first still holds the one for "Coins".
    for (std::size_t i = 0; i < TextCache::SoftLimit + 10; ++i) {
        TextCache::Get(font, 12, std::to_string(i));   // a counter that changes every frame
    }
    EXPECT_LE(TextCache::Size(), TextCache::SoftLimit + 1);
    EXPECT_EQ(TextCache::Get(font, 24, "Coins"), first) << "a label still in use stays";
    TextCache::Clear();
}
