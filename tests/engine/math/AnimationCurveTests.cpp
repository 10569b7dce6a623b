/*
 * Pins down the values an animation curve returns between, on and outside its keys. Each test
 * builds a curve from a factory or from raw keys and passes it to one helper, which compares
 * sampled times with hand-worked values. The cases cover holding the end values, cubic blending by
 * tangents, sorting of keys and stepping on infinite tangents.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Sample {
    float time;
    float expected;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples, const char* what)
{
    for (const Sample& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-5f) << what << " at " << s.time;
    }
}

}  // namespace

TEST(AnimationCurve, FactoriesShapeTheirCurves)
{
    // Times outside the keys hold the nearest end value: -1 gives 0 and 3 gives 4, with no
    // extrapolation along the slope.
    ExpectSamples(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f),
                  {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 4.0f}, {3.0f, 4.0f}}, "linear");
    // Smoothstep: 3t^2 - 2t^3.
    ExpectSamples(AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 3.0f),
                  {{0.0f, 1.0f}, {0.25f, 1.3125f}, {0.5f, 2.0f}, {0.75f, 2.6875f}, {1.0f, 3.0f}}, "ease");
    ExpectSamples(AnimationCurve::Constant(0.0f, 1.0f, 0.7f), {{-5.0f, 0.7f}, {0.5f, 0.7f}, {9.0f, 0.7f}}, "constant");
    // With no time span there is no slope to compute, so the first value, 5, holds everywhere,
    // even after the shared time.
    ExpectSamples(AnimationCurve::Linear(1.0f, 5.0f, 1.0f, 9.0f), {{0.0f, 5.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}}, "same times");
    ExpectSamples(AnimationCurve(), {{0.0f, 0.0f}, {1.0f, 0.0f}}, "no keys");
}

TEST(AnimationCurve, HermiteUsesTheTangentsOfBothKeys)
{
    // A hump: slope 1 leaving the first key, slope -1 entering the second, both keys at 0. Over the span
    // of 2 the scaled tangents are 2 and -2; at the midpoint h10 = 0.125 and h11 = -0.125, so 0.5.
    const AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{2.0f, 0.0f, -1.0f, 0.0f}});
    ExpectSamples(curve, {{0.0f, 0.0f}, {1.0f, 0.5f}, {2.0f, 0.0f}}, "tangents");
}

TEST(AnimationCurve, KeysAreSortedAndInfiniteTangentsStep)
{
    AnimationCurve curve({Keyframe{2.0f, 20.0f, 0.0f, 0.0f}, Keyframe{0.0f, 0.0f, 0.0f, 0.0f}});
    // A key added last must still land between the other two. Flat tangents make each segment's
    // midpoint the average of its ends, so 0.5 gives 5.
    curve.AddKey({1.0f, 10.0f, 0.0f, 0.0f});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].time, 1.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    ExpectSamples(curve, {{0.5f, 5.0f}, {1.0f, 10.0f}, {1.5f, 15.0f}}, "sorted");

    const float step = std::numeric_limits<float>::infinity();
    // An infinite tangent can't enter the cubic. The segment holds its left value, 1, until the
    // next key's own time.
    const AnimationCurve stepped({Keyframe{0.0f, 1.0f, 0.0f, step}, Keyframe{1.0f, 3.0f, step, 0.0f}});
    ExpectSamples(stepped, {{0.0f, 1.0f}, {0.99f, 1.0f}, {1.0f, 3.0f}}, "step");
}
