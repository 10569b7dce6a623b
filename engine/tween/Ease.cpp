/*
 * Maps a tween's linear time to eased progress with closed-form curves, one switch case per curve
 * and no state between calls. The in-out curves join two halves that meet at 0.5. Input is not
 * clamped, so keeping t in [0, 1] is up to the caller.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float HalfPi = std::numbers::pi_v<float> / 2.f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
}  // namespace

float EvaluateEase(Ease ease, float t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.f);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so there is no jump where the formula changes.
        return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.f;
        return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) {
            return 4.f * t * t * t;
        }
        const float u = 2.f * t - 2.f;
        return 0.5f * u * u * u + 1.f;
    }
    case Ease::InBack:
        // Goes below 0 first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088. Values
        // written from it briefly lie outside the start-to-end range.
        return t * t * ((BackOvershoot + 1.f) * t - BackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.f;
        return u * u * ((BackOvershoot + 1.f) * u + BackOvershoot) + 1.f;
    }
    case Ease::InOutBack: {
        const float s = BackInOutOvershoot;
        if (t < 0.5f) {
            const float u = 2.f * t;
            return 0.5f * (u * u * ((s + 1.f) * u - s));
        }
        const float u = 2.f * t - 2.f;
        return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
    }
    }
    // Reached when the value matches no enumerator, which then acts as linear.
    return t;
}
