/*
 * Scalar helpers for blending, wrapping, rounding and smoothing. Several build on others: PingPong
 * and DeltaAngle wrap through Repeat, and the clamped blends go through Clamp01. Both SmoothDamp
 * overloads run one template, with DotOf and LengthOf hiding whether the value is a float or a
 * Vector2.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <glm/geometric.hpp>

namespace {

constexpr float MinSmoothTime = 0.0001f;

float DotOf(float a, float b) { return a * b; }
float DotOf(Vector2 a, Vector2 b) { return glm::dot(a, b); }
float LengthOf(float a) { return std::fabs(a); }
float LengthOf(Vector2 a) { return glm::length(a); }

// The damped spring of Game Programming Gems 4, 1.10, shared by the scalar and vector forms.
template<class Value>
Value SmoothDampOf(Value current, Value target, Value& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = std::max(MinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Value change = current - target;
    const Value originalTarget = target;
    // Speed is capped by limiting the distance the spring sees, not the velocity itself.
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = LengthOf(change);
    if (changeLength > maxChange) {
        change = change * (maxChange / changeLength);
    }
    // The spring aims at a point consistent with the limited change, so the real target is kept
    // aside for the overshoot test.
    target = current - change;

    // Must use the velocity from before this step, so it is computed ahead of the update below.
    const Value temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Value output = target + (change + temp) * decay;

    // Never pass the target: stop on it instead.
    if (DotOf(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Value{};
    }
    return output;
}

}  // namespace

namespace Math {

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value)
{
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta)
{
    // Returning the target itself avoids overshoot and rounding drift. A negative maxDelta skips
    // this branch and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b)
{
    // The absolute floor matters near zero, where a purely relative tolerance would shrink to
    // nothing.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * FLT_EPSILON);
}

float Repeat(float t, float length)
{
    // Written as a negation so that a NaN length also returns 0.
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // Floor rather than truncation wraps negative input upwards: -30 with length 360 gives 330.
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land a tiny negative t exactly on length, which lies outside the range.
    return wrapped >= length ? 0.0f : std::max(wrapped, 0.0f);
}

float PingPong(float t, float length)
{
    const float wrapped = Repeat(t, length * 2.0f);
    // With length 3, t = 5 wraps to 5 within 6 and folds back to 3 - 2 = 1.
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target)
{
    // From 10 to 350 the wrapped difference is 340, which becomes -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float RoundHalfEven(float value)
{
    const float rounded = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5f) {
        // Half of a tie ends in .25 or .75, so this rounding never meets a tie itself: 4.5 gives
        // 2.25, then 2, then 4.
        return 2.0f * std::round(value * 0.5f);
    }
    return rounded;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Math
