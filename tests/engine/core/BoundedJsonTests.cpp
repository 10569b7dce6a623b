/*
 * Checks the nesting and size limits of the JSON parser, and that a refused text gives no value
 * together with an exact error message.
 */
#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string Arrays(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}
}  // namespace

TEST(BoundedJson, RefusesNestingBeyondTheLimitButNotBracketsInsideStrings)
{
    struct Case {
        std::string text;
        bool parses;
        std::string error;
    };
    const std::string deepInString = "{\"a\":\"" + std::string(1000, '[') + "\"}";
    const std::vector<Case> cases{
        {Arrays(BoundedJson::MaxDepth), true, ""},
        {Arrays(BoundedJson::MaxDepth + 1), false, "nested deeper than 256 levels"},
        {Arrays(100000), false, "nested deeper than 256 levels"},
        {deepInString, true, ""},
        {R"({"a":"quote \" then [[[[ inside"})", true, ""},
        {R"({"a":"backslash \\", "b":[1]})", true, ""},
        {"[1,", false, "malformed JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto json = BoundedJson::Parse(c.text, error);
        EXPECT_EQ(json.has_value(), c.parses) << c.text.substr(0, 60);
        EXPECT_EQ(error, c.error) << c.text.substr(0, 60);
    }
}

TEST(BoundedJson, RefusesATextBeyondTheSizeLimitWithoutParsingIt)
{
    // One byte over the limit. Blanks alone are not valid JSON, so getting the size message and
    // not "malformed JSON" shows that the size is checked first.
    const std::string huge(BoundedJson::MaxBytes + 1, ' ');
    std::string error;
    EXPECT_FALSE(BoundedJson::Parse(huge, error));
    EXPECT_EQ(error, "larger than 67108864 bytes");
}
