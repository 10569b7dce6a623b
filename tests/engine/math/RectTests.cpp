/*
 * Checks a rectangle given by its corner and size. The maximum edges are excluded, so rectangles
 * placed side by side never both contain a point on their shared edge.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Rect, ContainsMinimumEdgesButNotMaximumEdges)
{
    const Rect rect{10.0f, 20.0f, 100.0f, 50.0f};
    EXPECT_EQ(rect.Min(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(rect.Max(), Vector2(110.0f, 70.0f));
    EXPECT_EQ(rect.Center(), Vector2(60.0f, 45.0f));
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The edges lie at x 10 and 110 and y 20 and 70; the last row falls just short of the left
    // one.
    for (const Case& c : std::vector<Case>{{{10.0f, 20.0f}, true},
                                           {{60.0f, 45.0f}, true},
                                           {{110.0f, 45.0f}, false},
                                           {{60.0f, 70.0f}, false},
                                           {{9.9f, 45.0f}, false}}) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}
