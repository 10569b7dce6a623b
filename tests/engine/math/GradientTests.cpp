/*
 * Checks that a gradient evaluates colour and alpha from two independent key lists and joins the
 * results. Times before the first or after the last key of a list hold that key's value. A missing
 * list falls back to white or to full opacity.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectColor(Color actual, Color expected, float time)
{
    // The time is printed because every row of the table goes through these same four checks.
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << time;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << time;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << time;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << time;
}

}  // namespace

TEST(Gradient, BlendsColourAndAlphaKeysSeparately)
{
    // Keys given out of order; colour keys' own alpha is ignored. Alpha rises from 0 at 0.2 to 1 at 0.6.
    const Gradient gradient({{Color(0.0f, 0.0f, 1.0f, 0.0f), 1.0f}, {Color::Red, 0.0f}, {Color::Green, 0.5f}},
                            {{0.0f, 0.2f}, {1.0f, 0.6f}});
    struct Case {
        float time;
        Color expected;
    };
    // At 0.25 the colour is halfway from red to green, while alpha is (0.25 - 0.2) / 0.4 = 0.125.
    // Past 0.6 alpha stays at 1 as the colour goes on changing.
    for (const Case& c : std::vector<Case>{{-1.0f, {1.0f, 0.0f, 0.0f, 0.0f}},
                                           {0.0f, {1.0f, 0.0f, 0.0f, 0.0f}},
                                           {0.25f, {0.5f, 0.5f, 0.0f, 0.125f}},
                                           {0.5f, {0.0f, 1.0f, 0.0f, 0.75f}},
                                           {0.75f, {0.0f, 0.5f, 0.5f, 1.0f}},
                                           {1.0f, {0.0f, 0.0f, 1.0f, 1.0f}},
                                           {2.0f, {0.0f, 0.0f, 1.0f, 1.0f}}}) {
        ExpectColor(gradient.Evaluate(c.time), c.expected, c.time);
    }
}

TEST(Gradient, WithoutKeysIsOpaqueWhite)
{
    ExpectColor(Gradient().Evaluate(0.3f), Color::White, 0.3f);
    // With no alpha keys the result is opaque, just as the empty gradient is.
    const Gradient colourOnly({{Color::Black, 0.0f}}, {});
    ExpectColor(colourOnly.Evaluate(0.3f), Color::Black, 0.3f);
}
