#pragma once
#include "engine/math/MathTypes.h"

#include <gtest/gtest.h>

// Vectors no further apart than `tolerance`; the failure message prints both.
[[nodiscard]] ::testing::AssertionResult VectorsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f);
// The same rotation: q and -q both qualify.
[[nodiscard]] ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f);
