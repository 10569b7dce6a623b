/*
 * Checks that the set is rebuilt from its list after loading, and the list from the set before
 * saving.
 */
#include "framework/Values/SerializableHashSet.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace Nuvo::Core;

namespace {

TEST(SerializableHashSet, StoresItsElementsAsOneList)
{
    SerializableHashSet<int> set;
    // The repeated 3 collapses, leaving two elements in the set and later in the list.
    set.values = {3, 1, 3};
    set.OnAfterDeserialize();
    EXPECT_EQ(set.size(), 2u);

    SerializableHashSet<int> loaded;
    ReadJson(WriteJson(set), loaded);
    EXPECT_EQ(static_cast<const std::unordered_set<int>&>(loaded), static_cast<const std::unordered_set<int>&>(set));
    set.OnBeforeSerialize();
    EXPECT_EQ(set.values.size(), 2u);
}

}  // namespace
