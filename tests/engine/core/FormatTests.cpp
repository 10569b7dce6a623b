/*
 * Checks the text formatter, which fills numbered placeholders such as {0} and {1:F2} from its
 * arguments. Most tests are tables of expected and actual text covering placement, brace escapes,
 * default forms and number specifiers. A bad pattern does not fail: the faulty part stays in the
 * output as written and a warning is logged.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"
#include "engine/core/NamedEnum.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The values leave gaps on purpose: 3 prints as Pear, while 9 has no name and prints as a number.
NAMED_ENUM(EFormatTestFruit, (Apple, 0), (Pear, 3));

struct Case {
    std::string expected;
    std::string actual;
};

// The checks do not stop at a mismatch, so one run reports each wrong row of the table.
void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace

TEST(Format, PlacesArgumentsByPosition)
{
    // Arguments may be repeated or left unused: "[{2}]" takes the third and ignores the first two
    // without a warning.
    ExpectAll({
        {"a b a", Format("{0} {1} {0}", "a", "b")},
        {"no placeholders", Format("no placeholders")},
        {"[2]", Format("[{2}]", 0, 1, 2)},
        {"SingletonUtil->Create: can NOT create singleton [Foo] by provider [Bar]",
         Format("SingletonUtil->Create: can NOT create singleton [{0}] by provider [{1}]", "Foo", std::string("Bar"))},
        {"", Format("")},
    });
}

TEST(Format, EscapesDoubledBraces)
{
    // Braces pair up from the left. In "{{{0}: {1}}}" the first two give a literal brace, {0} and
    // {1} are filled in, and the last two give the closing brace: "{a: 1}".
    ExpectAll({
        {"{a: 1}", Format("{{{0}: {1}}}", "a", 1)},
        {"(?<=[\\S]{4})x(?=[\\S]{4})", Format("(?<=[\\S]{{{0}}}){1}(?=[\\S]{{{2}}})", 4, "x", 4)},
        {"{}", Format("{{}}")},
    });
}

TEST(Format, PrintsEachArgumentKindInItsDefaultForm)
{
    const char* nullText = nullptr;
    // An unsigned char prints as a number, a plain char as a character, and a null C string as
    // nothing.
    ExpectAll({
        {"True False", Format("{0} {1}", true, false)},
        {"x", Format("{0}", 'x')},
        {"-7 7 255", Format("{0} {1} {2}", static_cast<short>(-7), 7u, static_cast<unsigned char>(255))},
        {"-9223372036854775808", Format("{0}", LLONG_MIN)},
        {"18446744073709551615", Format("{0}", ULLONG_MAX)},
        {"view", Format("{0}", std::string_view("view"))},
        {"", Format("{0}", nullText)},
        {"Pear 9", Format("{0} {1}", EFormatTestFruit::Pear, static_cast<EFormatTestFruit>(9))},
    });
}

TEST(Format, PrintsFloatsInShortestRoundTripForm)
{
    // Large and small values switch to an exponent: 123456789012345 stays plain but 1e15 becomes
    // 1E+15, and 0.0001 stays plain but 1.5e-7 becomes 1.5E-07. Negative zero loses its sign.
    ExpectAll({
        {"1", Format("{0}", 1.0)},
        {"0.5", Format("{0}", 0.5f)},
        {"0.1", Format("{0}", 0.1f)},  // the float's own shortest form, not the widened double's
        {"0.1", Format("{0}", 0.1)},
        {"-2.25", Format("{0}", -2.25)},
        {"0", Format("{0}", -0.0)},
        {"100000", Format("{0}", 100000.0f)},
        {"123456789012345", Format("{0}", 123456789012345.0)},
        {"1E+15", Format("{0}", 1e15)},
        {"1.5E-07", Format("{0}", 1.5e-7)},
        {"0.0001", Format("{0}", 0.0001)},
        {"NaN Infinity -Infinity", Format("{0} {1} {2}", std::nan(""), std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<float>::infinity())},
    });
}

TEST(Format, AppliesFixedNumberAndDecimalSpecifiers)
{
    // Rounding works on the shortest decimal text. The double nearest 1.005 lies slightly below it
    // and would give 1.00, but the text "1.005" rounds up to 1.01. Carries run through, so 9.96
    // gives 10.0 and 999999.5 gives 1,000,000. A result that rounds to zero drops its minus sign,
    // and D2 pads the digits without counting the sign.
    ExpectAll({
        {"FPS:59.94", Format("FPS:{0:f2}", 59.9375f)},
        {"3.14", Format("{0:F2}", 3.14159)},
        {"5.00", Format("{0:F}", 5)},
        {"0.13", Format("{0:F2}", 0.125)},  // halves away from zero
        {"1.01", Format("{0:F2}", 1.005)},  // on the shortest decimal form
        {"-3", Format("{0:F0}", -2.5)},
        {"10.0", Format("{0:F1}", 9.96)},
        {"0.00", Format("{0:F2}", -0.001)},
        {"1,234", Format("{0:N0}", 1234)},
        {"-1,234", Format("{0:N0}", -1234)},
        {"999", Format("{0:n0}", 999)},
        {"1,000,000", Format("{0:N0}", 999999.5)},
        {"1,234.50", Format("{0:N}", 1234.5f)},
        {"05 -05 123", Format("{0:D2} {1:D2} {2:d2}", 5, -5, 123)},
        {"7", Format("{0:D}", 7u)},
        {"text True", Format("{0:N0} {1:F2}", "text", true)},  // specifiers ignored for text and bools
    });
}

TEST(Format, FormatNumberN0GroupsThousands)
{
    struct NumberCase {
        long long value;
        std::string expected;
    };
    // 999 and 1000 lie on either side of the first separator. LLONG_MIN has no positive
    // counterpart in long long, so code that simply negates the value would overflow on it.
    for (const NumberCase& c : std::vector<NumberCase>{{0, "0"},
                                                       {999, "999"},
                                                       {1000, "1,000"},
                                                       {-1234, "-1,234"},
                                                       {99999, "99,999"},
                                                       {LLONG_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(FormatNumberN0(c.value), c.expected) << c.value;
    }
}

TEST(Format, BadPatternsWarnAndKeepTheirText)
{
    struct BadCase {
        std::string pattern;
        std::string expected;
        std::string warning;
    };
    // Each pattern gets the single argument 1.5, so {1} has nothing to print and D meets a
    // non-integer. Positions in the warnings count from zero: the brace in "a {0" is at 2. In the
    // last row the first placeholder stays as written while the second is still formatted.
    const std::vector<BadCase> cases{
        {"a {1} b", "a {1} b", "no argument 1 (1 given)"},
        {"a {0", "a {0", "unclosed '{' at 2"},
        {"a } b {0}", "a } b 1.5", "unmatched '}' at 2"},
        {"{x}", "{x}", "bad placeholder {x}"},
        {"{}", "{}", "bad placeholder {}"},
        {"{-1}", "{-1}", "bad placeholder {-1}"},
        {"{0:Q}", "{0:Q}", "unknown format {0:Q}"},
        {"{0:F100}", "{0:F100}", "unknown format {0:F100}"},
        {"{0:D2} {0:F2}", "{0:D2} 1.50", "format D needs an integer at {0:D2}"},
    };
    for (const BadCase& c : cases) {
        // A new capture for each pattern makes the count of exactly one warning hold per pattern.
        LogCapture capture;
        EXPECT_EQ(Format(c.pattern, 1.5), c.expected) << c.pattern;
        EXPECT_EQ(capture.Count(ELogLevel::Warning), 1) << c.pattern << "\n" << capture.Dump();
        EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "Format->Format: " + c.warning)) << capture.Dump();
    }
}
