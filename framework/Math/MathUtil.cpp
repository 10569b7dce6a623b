#include "framework/Math/MathUtil.h"

#include <cmath>

namespace Nuvo::Core::MathUtil {

bool Approximately(float a, float b, float errorRange) { return std::fabs(a - b) <= errorRange; }

float WrapAngle(float angle)
{
    if (!std::isfinite(angle)) {
        return angle;  // no number of turns brings it into range
    }
    // fmod is exact and keeps the sign, so the steps below give what whole turns would; it also
    // keeps huge angles, where subtracting 360 changes nothing, from looping forever.
    angle = std::fmod(angle, 360.f);
    if (angle > 180.f) {
        angle -= 360.f;
    } else if (angle < -180.f) {
        angle += 360.f;
    }
    return angle;
}

}  // namespace Nuvo::Core::MathUtil
