/*
 * Checks with a table of edge cases how a node's distance from its goal becomes a progress value,
 * which runs down to 0 at the goal and is capped at 1.
 */
#include "dancer/IKRootBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(IKRootBase, ProgressFromDistanceStartAndTolerance)
{
    struct Case {
        const char* what;
        float distance, start, remind, progress;
    };
    // The tolerance comes off the distance, and the larger of start and tolerance divides the
    // rest: (0.5 - 0.1) / 0.5 = 0.8.
    const std::vector<Case> cases{
        {"on the goal", 0.f, 0.5f, 0.1f, 0.f},
        {"within the tolerance", 0.08f, 0.5f, 0.1f, 0.f},
        {"back at the start", 0.5f, 0.5f, 0.1f, 0.8f},
        {"beyond the start, clamped", 2.f, 0.5f, 0.1f, 1.f},
        {"start closer than the tolerance divides by it", 0.15f, 0.02f, 0.1f, 0.5f},
        {"0.0005 shows as 0", 0.10025f, 0.5f, 0.1f, 0.f},
        {"0.002 stays", 0.101f, 0.5f, 0.1f, 0.002f},
        {"no tolerance, start on the goal, node on it", 0.f, 0.f, 0.f, 0.f},
        {"no tolerance, start on the goal, node off it", 0.01f, 0.f, 0.f, 1.f},
    };
    for (const Case& c : cases) {
        const float progress = IKRootBase::MeasureProgress(c.distance, c.start, c.remind);
        EXPECT_FALSE(std::isnan(progress)) << c.what;
        EXPECT_NEAR(progress, c.progress, 1e-5f) << c.what;
    }
}
