/*
 * Checks the scalar math helpers and the damped motion functions. Pure helpers are listed in one
 * table of name, result and expectation, while damping is run frame by frame because it carries
 * its velocity from call to call through a reference. The damping tests look at bounds that must
 * hold on every frame as well as at the final value.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <vector>

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
}

TEST(Math, ScalarHelpersFollowTheirTables)
{
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // Some rows worth tracing: reversed ends give (12 - 20) / (10 - 20) = 0.8, PingPong folds 3.5
    // back to 2 x 2 - 3.5 = 0.5, and 725 degrees is two full turns plus 5. Adding 360 to -1e-7
    // rounds to 360 in float, which would break the rule that Repeat stays below its length, so 0
    // is expected.
    const std::vector<Case> cases{
        {"Clamp01 below", Math::Clamp01(-0.5f), 0.0f},
        {"Clamp01 above", Math::Clamp01(1.5f), 1.0f},
        {"Clamp", Math::Clamp(7.0f, 1.0f, 5.0f), 5.0f},
        {"Lerp clamps t", Math::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"Lerp", Math::Lerp(2.0f, 4.0f, 0.25f), 2.5f},
        {"LerpUnclamped", Math::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp", Math::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp clamps", Math::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f},
        {"InverseLerp reversed", Math::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f},
        {"InverseLerp equal ends", Math::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
        {"MoveTowards steps", Math::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards down", Math::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards arrives", Math::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"Repeat", Math::Repeat(7.5f, 3.0f), 1.5f},
        {"Repeat negative", Math::Repeat(-0.5f, 3.0f), 2.5f},
        {"Repeat just below zero stays below length", Math::Repeat(-1e-7f, 360.0f), 0.0f},
        {"Repeat zero length", Math::Repeat(5.0f, 0.0f), 0.0f},
        {"PingPong rising", Math::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", Math::PingPong(3.5f, 2.0f), 0.5f},
        {"DeltaAngle wraps", Math::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Math::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", Math::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle many turns", Math::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"Sign zero", Math::Sign(0.0f), 1.0f},
        {"Sign negative", Math::Sign(-0.1f), -1.0f},
        {"RoundHalfEven 2.5", Math::RoundHalfEven(2.5f), 2.0f},
        {"RoundHalfEven 3.5", Math::RoundHalfEven(3.5f), 4.0f},
        {"RoundHalfEven -2.5", Math::RoundHalfEven(-2.5f), -2.0f},
        {"RoundHalfEven 0.5", Math::RoundHalfEven(0.5f), 0.0f},
        {"RoundHalfEven 2.6", Math::RoundHalfEven(2.6f), 3.0f},
        {"RoundHalfEven 127.5", Math::RoundHalfEven(127.5f), 128.0f},
        {"Deg2Rad", 180.0f * Math::Deg2Rad, Math::Pi},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
    }
}

TEST(Math, ApproximatelyScalesWithMagnitude)
{
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0f + FLT_EPSILON));
    // Near zero a purely relative tolerance would shrink to nothing, so a small absolute one has
    // to apply. At a million, a gap of 0.5 still passes.
    EXPECT_TRUE(Math::Approximately(0.0f, 5e-7f));
    EXPECT_FALSE(Math::Approximately(0.0f, 2e-6f));
    EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Math::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.001f));
}

TEST(Math, SmoothDampApproachesWithoutOvershoot)
{
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        // Velocity must be the same variable on each call, since it holds the motion's state. The
        // 120 frames cover 2 seconds against a smooth time of 0.3.
        value = Math::SmoothDamp(value, 10.0f, velocity, 0.3f, Infinity, 1.0f / 60.0f);
        // Never moving back and never passing 10 together rule out any oscillation about the
        // target.
        ASSERT_GE(value, previous) << frame;
        ASSERT_LE(value, 10.0f) << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);

    // The first step of a critically damped spring from rest, from its closed form.
    velocity = 0.0f;
    // With a rate of 2 / 1 and a step of 0.1, the closed form is 1 - (1 + 0.2) x e^-0.2, about
    // 0.0175. The tolerance leaves room for an approximated exponential.
    EXPECT_NEAR(Math::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Infinity, 0.1f), 0.0175f, 5e-4f);
    EXPECT_GT(velocity, 0.0f);
}

TEST(Math, SmoothDampHonoursMaxSpeedAndZeroDeltaTime)
{
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float next = Math::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
        // The target is far enough away that the speed limit governs: at 5 units a second, a step
        // of 0.1 may cover at most 0.5, plus rounding slack.
        EXPECT_LE(next - value, 5.0f * 0.1f + 1e-4f) << frame;
        value = next;
    }
    float still = 2.0f;
    // A step of no time must leave both value and velocity untouched, and must not divide by the
    // zero delta.
    EXPECT_EQ(Math::SmoothDamp(3.0f, 8.0f, still, 0.2f, Infinity, 0.0f), 3.0f);
    EXPECT_EQ(still, 2.0f);
    float resting = 0.0f;
    EXPECT_EQ(Math::SmoothDamp(4.0f, 4.0f, resting, 0.2f, Infinity, 0.0f), 4.0f);
    EXPECT_EQ(resting, 0.0f);  // never NaN at the target
}

TEST(Math, SmoothDamp2DStopsOnTheTarget)
{
    Vector2 velocity{0.0f, 0.0f};
    Vector2 position{0.0f, 0.0f};
    const Vector2 target{-30.0f, 40.0f};
    for (int frame = 0; frame < 300; ++frame) {
        position = Math::SmoothDamp(position, target, velocity, 0.1f, Infinity, 1.0f / 60.0f);
        // The target is 50 from the origin, so a length above 50 would mean the position had run
        // past it.
        ASSERT_LE(glm::length(position), 50.0f + 1e-3f) << frame;
    }
    EXPECT_NEAR(position.x, target.x, 1e-3f);
    EXPECT_NEAR(position.y, target.y, 1e-3f);
}
