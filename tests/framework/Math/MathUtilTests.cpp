/*
 * Checks angle wrapping into -180 to 180 degrees and the tolerance comparison of floats, with
 * their edge values.
 */
#include "framework/Math/MathUtil.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Nuvo::Core;

namespace {

TEST(MathUtil, WrapAngleBringsAnglesIntoTheHalfTurnRange)
{
    struct Case {
        float angle, wrapped;
    };
    // Whole turns are added or taken away: 540 - 360 = 180 and -190 + 360 = 170. Both 180 and -180
    // stay as they are.
    for (const Case& c : std::vector<Case>{{540.f, 180.f}, {-190.f, 170.f}, {181.f, -179.f}, {180.f, 180.f},
                                           {-180.f, -180.f}, {360.f, 0.f}, {-540.f, -180.f}, {725.5f, 5.5f}, {0.f, 0.f}}) {
        EXPECT_FLOAT_EQ(MathUtil::WrapAngle(c.angle), c.wrapped) << c.angle;
    }
    // At this size subtracting 360 leaves a float unchanged, so repeated subtraction would make no
    // progress.
    EXPECT_LE(MathUtil::WrapAngle(1e30f), 180.f) << "huge angles do not loop forever";
    EXPECT_EQ(MathUtil::WrapAngle(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
}

TEST(MathUtil, ApproximatelyUsesAnInclusiveRange)
{
    EXPECT_TRUE(MathUtil::Approximately(1.f, 1.00005f));
    EXPECT_FALSE(MathUtil::Approximately(1.f, 1.001f));
    EXPECT_TRUE(MathUtil::Approximately(1.f, 1.5f, 0.5f));
    EXPECT_FALSE(MathUtil::Approximately(1.f, 1.6f, 0.5f));
}

}  // namespace
