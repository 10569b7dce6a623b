#pragma once

namespace Nuvo::Core::MathUtil {

// True when the two values differ by at most errorRange.
[[nodiscard]] bool Approximately(float a, float b, float errorRange = 0.0001f);
// The same angle in degrees within [-180, 180]; 180 and -180 stay as they are.
[[nodiscard]] float WrapAngle(float angle);

}  // namespace Nuvo::Core::MathUtil
