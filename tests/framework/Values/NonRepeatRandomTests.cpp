/*
 * Checks a random id source that deals ids in sweeps, so that no id comes twice in a row. The
 * first sweep holds all ids from 0 to count - 1, and later ones leave out the id given last. One
 * test verifies this over long runs, the other covers counts too small to vary and the restart by
 * Reset.
 */
#include "TestWorld.h"
#include "framework/Values/NonRepeatRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace Nuvo::Core;

namespace {

TEST(NonRepeatRandom, NeverRepeatsAndCoversEveryIdPerSweep)
{
    TestWorld world;
    for (const int count : {2, 3, 7}) {
        NonRepeatRandom random(count);
        EXPECT_EQ(random.Count(), count);
        std::vector<int> draws;
        for (int i = 0; i < 10000; ++i) {
            draws.push_back(random.RandomId());
        }
        for (std::size_t i = 1; i < draws.size(); ++i) {
            ASSERT_NE(draws[i], draws[i - 1]) << "count " << count << " draw " << i;
        }
        // As many different ids as draws means nothing was repeated, and the largest being count -
        // 1 bounds the range from above.
        const std::set<int> firstSweep(draws.begin(), draws.begin() + count);
        EXPECT_EQ(firstSweep.size(), static_cast<std::size_t>(count)) << "the first sweep gives every id";
        EXPECT_EQ(*firstSweep.rbegin(), count - 1);
        // Later sweeps give count - 1 ids each: all but the one given last.
        for (std::size_t start = static_cast<std::size_t>(count); start + count - 1 <= draws.size(); start += count - 1) {
            // For count 3 the first sweep is draws 0 to 2, and the following ones start at 3, 5, 7
            // and hold two ids each.
            const std::set<int> sweep(draws.begin() + static_cast<long>(start), draws.begin() + static_cast<long>(start) + count - 1);
            ASSERT_EQ(sweep.size(), static_cast<std::size_t>(count - 1)) << "count " << count << " sweep at " << start;
            ASSERT_FALSE(sweep.contains(draws[start - 1])) << "count " << count << " sweep at " << start;
        }
    }
}

TEST(NonRepeatRandom, DegenerateCountsAndReset)
{
    TestWorld world;
    // With no id to give, the answer is -1, for zero and for negative counts alike.
    EXPECT_EQ(NonRepeatRandom(0).RandomId(), -1);
    EXPECT_EQ(NonRepeatRandom(-2).RandomId(), -1);
    // A single id is the one case where repeating is unavoidable, so 0 comes every time.
    NonRepeatRandom one(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(one.RandomId(), 0);
    }

    NonRepeatRandom random(4);
    const int first = random.RandomId();
    EXPECT_NE(random.RandomId(), first);
    // Two of four ids are used up here. Without the reset the next four draws would span two
    // sweeps and could repeat an id.
    random.Reset();
    std::set<int> sweep;
    for (int i = 0; i < 4; ++i) {
        sweep.insert(random.RandomId());
    }
    EXPECT_EQ(sweep.size(), 4u) << "after a reset a full sweep starts again";
}

}  // namespace
