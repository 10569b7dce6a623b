/*
 * Checks the seeded generator behind Random: repeatable sequences, the bounds of integer and float
 * draws, and the fairness of Shuffle. Each test calls InitState first because the draws come from
 * one shared state, and a fixed seed makes the statistical checks repeatable.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <vector>

TEST(Random, SameSeedGivesTheSameKnownSequence)
{
    // Pinned values: any change to the generator or the integer draw changes every replay.
    Random::InitState(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(draws, (std::vector<int>{742, 102, 9, 193, 476, 584, 754, 407}));

    Random::InitState(42);
    EXPECT_FLOAT_EQ(Random::Value(), 0.08386296033859253f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.37898021936416626f);

    Random::InitState(43);
    EXPECT_NE(Random::Range(0, 1000), 742);
}

TEST(Random, IntegerRangeStaysInItsBounds)
{
    struct Case {
        int a, b, low, high;  // expected inclusive bounds
    };
    Random::InitState(7);
    // With ascending bounds the second one is excluded, so {0, 1} can only give 0, while equal
    // bounds give that value itself. The last two rows span the whole int range, where a width
    // computed in int would overflow.
    for (const Case& c : std::vector<Case>{{0, 1, 0, 0},
                                           {3, 3, 3, 3},
                                           {0, 3, 0, 2},
                                           {-2, 2, -2, 1},
                                           {5, 2, 3, 5},  // reversed: (b, a]
                                           {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
                                           {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX}}) {
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.a, c.b);
            ASSERT_GE(value, c.low) << c.a << ", " << c.b;
            ASSERT_LE(value, c.high) << c.a << ", " << c.b;
            ++seen[value];
        }
        // Widened to long long because the full-range rows would overflow an int subtraction. Only
        // narrow ranges are expected to show every value: {0, 3} must produce 0, 1 and 2, so a
        // size of 3.
        if (c.high - static_cast<long long>(c.low) < 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << c.a << ", " << c.b;
        }
    }
}

TEST(Random, FloatDrawsStayInTheirBounds)
{
    Random::InitState(9);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float ranged = Random::Range(2.0f, -1.0f);
        ASSERT_GE(ranged, -1.0f);
        ASSERT_LE(ranged, 2.0f);
        ASSERT_EQ(Random::Range(0.25f, 0.25f), 0.25f);
        // Near 1e8 neighbouring floats are 8 apart, so 0.1 is lost in rounding and a careless sum
        // could land outside the bounds.
        const float wide = Random::Range(0.1f, 1e8f);
        ASSERT_GE(wide, 0.1f);
        ASSERT_LE(wide, 1e8f);
    }
    // With 20000 draws, an even spread is very unlikely to miss the lowest or the highest
    // thousandth altogether.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(Random, ShuffleKeepsTheElementsAndIsUnbiased)
{
    Random::InitState(3);
    std::vector<int> empty;
    Random::Shuffle(empty);
    std::array<int, 1> single{5};
    Random::Shuffle(single);
    EXPECT_EQ(single[0], 5);

    // Every one of the 24 orders of four items should come up about equally often.
    constexpr int Rounds = 48000;
    std::map<std::array<int, 4>, int> orders;
    for (int i = 0; i < Rounds; ++i) {
        std::array<int, 4> items{0, 1, 2, 3};
        Random::Shuffle(items);
        ++orders[items];
    }
    ASSERT_EQ(orders.size(), 24u);
    for (const auto& [order, count] : orders) {
        // The expected count is 48000 / 24 = 2000. Chance alone gives a standard deviation of
        // about 44, so 200 leaves ample room while still catching a clearly biased shuffle.
        EXPECT_NEAR(count, Rounds / 24, 200) << order[0] << order[1] << order[2] << order[3];
    }

    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Random::Shuffle(values);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}
