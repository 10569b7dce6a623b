#pragma once
#include "engine/math/MathTypes.h"

// Scalar helpers with the game engine semantics the game code is written against.
namespace Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

template<class T>
[[nodiscard]] constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : (value > max ? max : value);
}

[[nodiscard]] float Clamp01(float value);
[[nodiscard]] float Lerp(float a, float b, float t);  // t clamped to [0, 1]
[[nodiscard]] float LerpUnclamped(float a, float b, float t);
[[nodiscard]] float InverseLerp(float a, float b, float value);  // clamped; 0 when a == b
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
// |a - b| < max(1e-6 * max(|a|, |b|), 8 * FLT_EPSILON).
[[nodiscard]] bool Approximately(float a, float b);
[[nodiscard]] float Repeat(float t, float length);    // into [0, length); 0 for a length <= 0
[[nodiscard]] float PingPong(float t, float length);  // 0 .. length .. 0 ..
[[nodiscard]] float DeltaAngle(float current, float target);  // shortest difference in degrees, (-180, 180]
[[nodiscard]] float Sign(float value);                        // 1 for zero and above, -1 below
[[nodiscard]] float RoundHalfEven(float value);               // 2.5 -> 2, 3.5 -> 4, -2.5 -> -2

// Critically damped approach of `target` that never overshoots; `velocity` carries the state
// between calls. maxSpeed caps the speed (infinity for none); a zero deltaTime changes nothing.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                               float deltaTime);
[[nodiscard]] Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime);

}  // namespace Math
