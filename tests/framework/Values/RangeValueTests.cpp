/*
 * Checks that a range prints as "(from <-> to)", each end in its own type's format, and that a
 * colour range keeps its end colour.
 */
#include "framework/Values/RangeValue.h"

#include <gtest/gtest.h>

using namespace Nuvo::Core;

namespace {

TEST(RangeValue, PrintsFromAndTo)
{
    EXPECT_EQ(RangeFloat(1.f, 2.f).ToString(), "(1 <-> 2)");
    EXPECT_EQ(RangeInt(-3, 4).ToString(), "(-3 <-> 4)");
    EXPECT_EQ(RangeVector2(Vector2(0.f, 0.5f), Vector2(1.f, 1.f)).ToString(), "((0, 0.5) <-> (1, 1))");
    const RangeColor fade(Color(1.f, 1.f, 1.f, 0.f), Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ(fade.to.a, 1.f);
}

}  // namespace
