/*
 * Checks that lists are filled with copies and that random draws cope with empty, single-item and
 * longer lists.
 */
#include "TestWorld.h"
#include "framework/Collections/ListUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Nuvo::Core;

namespace {

TEST(ListUtil, CreatesCopiesAndDrawsItems)
{
    TestWorld world;
    EXPECT_EQ(ListUtil::Create(3, std::string("x")), (std::vector<std::string>{"x", "x", "x"}));
    EXPECT_TRUE(ListUtil::CreateArray(-1, 5).empty());
    EXPECT_EQ(ListUtil::GetRandomItem(std::vector<int>{}), std::nullopt);
    for (int i = 0; i < 5; ++i) {
        // A one-item list leaves no choice, so any other result would mean an index out of range.
        EXPECT_EQ(ListUtil::GetRandomItem(std::vector<int>{7}), 7);
    }
    std::vector<bool> drawn(4, false);
    // Enough draws that each of the four indexes, the last included, should turn up at least once.
    for (int i = 0; i < 200; ++i) {
        drawn[static_cast<std::size_t>(*ListUtil::GetRandomItem(std::vector<int>{0, 1, 2, 3}))] = true;
    }
    EXPECT_EQ(drawn, std::vector<bool>(4, true));
}

}  // namespace
