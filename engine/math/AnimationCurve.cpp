/*
 * Builds and samples keyframe curves. The constructor and AddKey keep the keys ordered by time,
 * which Evaluate needs for its binary search. Linear, EaseInOut and Constant differ only in the
 * slope they pass to TwoKeys. Evaluate finds the two keys around a time and leaves the blend
 * between them to Hermite.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace {

bool EarlierTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Two keys with every tangent set to `tangent`, or a single flat key when the times coincide.
AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd, float tangent)
{
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    }
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, tangent, tangent}, Keyframe{timeEnd, valueEnd, tangent, tangent}});
}

float Hermite(const Keyframe& left, const Keyframe& right, float time)
{
    const float span = right.time - left.time;
    // Tangents are per unit of time while t runs from 0 to 1, so they are scaled by the span: a
    // tangent of 2 over a span of 0.5 becomes a slope of 1.
    const float outSlope = left.outTangent * span;
    const float inSlope = right.inTangent * span;
    // Tested before the polynomial, where an infinite slope times a zero weight at t = 0 would
    // give NaN.
    if (!std::isfinite(outSlope) || !std::isfinite(inSlope)) {
        return left.value;
    }
    const float t = (time - left.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * left.value + (t3 - 2.0f * t2 + t) * outSlope +
           (-2.0f * t3 + 3.0f * t2) * right.value + (t3 - t2) * inSlope;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys))
{
    // Stable, so keys with equal times keep the caller's order; at that exact time Evaluate starts
    // from the last of them.
    std::stable_sort(m_keys.begin(), m_keys.end(), EarlierTime);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Avoids dividing by zero; TwoKeys makes the same test and then keeps only the start key.
    const float slope = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Flat tangents at both ends give 3t² - 2t³ of the way: a quarter of the time covers 0.15625
    // of the change.
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return TwoKeys(timeStart, value, timeEnd, value, 0.0f);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty()) {
        return 0.0f;
    }
    // The first key strictly later than `time` closes the segment, so span > 0 below.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{time, 0.0f, 0.0f, 0.0f}, EarlierTime);
    if (next == m_keys.begin()) {
        return m_keys.front().value;
    }
    if (next == m_keys.end()) {
        return m_keys.back().value;
    }
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(Keyframe key)
{
    m_keys.insert(std::upper_bound(m_keys.begin(), m_keys.end(), key, EarlierTime), key);
}
