#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Utf8, ReplacesEachByteOutsideAWellFormedSequenceAndKeepsTheRest)
{
    const std::string R(Utf8::Replacement);
    struct Case {
        std::string text, expected;
        std::size_t replaced;
    };
    const std::vector<Case> cases{
        {"plain ASCII", "plain ASCII", 0},
        {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\xA9\xB0", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\xA9\xB0", 0},  // 2, 3 and 4 bytes
        {"a\xFF" "b", "a" + R + "b", 1},                      // never a lead byte
        {"\x80", R, 1},                                       // a lone continuation
        {"\xC0\xAF", R + R, 2},                               // an overlong "/"
        {"\xE0\x80\xAF", R + R + R, 3},                       // an overlong three-byte form
        {"\xED\xA0\x80", R + R + R, 3},                       // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R, 4},               // above U+10FFFF
        {"\xE2\x82", R + R, 2},                               // cut short at the end
        {"\xE2\x82x", R + R + "x", 2},                        // cut short before ASCII
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(Utf8::ReplaceInvalid(c.text, out), c.replaced) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}
