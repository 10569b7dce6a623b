/*
 * Checks colours on their way between floats, bytes and HTML text. Parsing yields an optional
 * colour that is empty for malformed text, and conversion to bytes clamps and rounds. Equality on
 * bytes or on text hides float error in the round trips.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Color, ParsesHtmlColours)
{
    struct Case {
        std::string text;
        Color32 expected;
    };
    for (const Case& c : std::vector<Case>{{"#d95cff", {0xD9, 0x5C, 0xFF, 0xFF}},
                                           {"#D95CFF80", {0xD9, 0x5C, 0xFF, 0x80}},
                                           {"#00000000", {0, 0, 0, 0}}}) {
        const std::optional<Color> color = Color::FromHtml(c.text);
        // Stops the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(color) << c.text;
        EXPECT_EQ(Color32::FromColor(*color), c.expected) << c.text;
    }
    // Only a hash with exactly six or eight hex digits parses. The signed entries matter because
    // common number parsers would accept a leading plus or minus.
    for (const char* bad : {"", "#", "d95cff", "#d95cf", "#d95cfff", "#d95cfg", "#-1ffff", "#+1ffff", "red", "#d95cff "}) {
        EXPECT_FALSE(Color::FromHtml(bad)) << bad;
    }
}

TEST(Color, WritesHtmlRgbaAndRoundTrips)
{
    EXPECT_EQ(Color::White.ToHtmlRGBA(), "FFFFFFFF");
    EXPECT_EQ(Color::Clear.ToHtmlRGBA(), "00000000");
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).ToHtmlRGBA(), "FF0080FF");  // clamped; 127.5 rounds to even 128
    EXPECT_EQ(Color::FromHtml("#d95cff")->ToHtmlRGBA(), "D95CFFFF");
    // The channels become bytes 51, 102, 153 and 204, which are 33, 66, 99 and CC in hex.
    EXPECT_EQ(Color::FromHtml("#" + Color(0.2f, 0.4f, 0.6f, 0.8f).ToHtmlRGBA())->ToHtmlRGBA(), "336699CC");
}

TEST(Color, LerpClampsAndConvertsToBytes)
{
    const Color mid = Color::Lerp(Color::Black, Color::White, 0.5f);
    EXPECT_EQ(mid, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::Black, Color::Red, 3.0f), Color::Red);
    EXPECT_EQ(Color::Lerp(Color::Black, Color::Red, -1.0f), Color::Black);
    EXPECT_EQ(Color32::FromColor(mid), (Color32{128, 128, 128, 255}));
    EXPECT_EQ((Color32{255, 0, 51, 255}).ToColor(), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color(), Color::Clear);
}
