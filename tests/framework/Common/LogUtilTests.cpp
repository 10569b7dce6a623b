/*
 * Checks the text and level of a tagged log line and the joining of lists and maps into one
 * string.
 */
#include "TestWorld.h"
#include "framework/Common/LogUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Nuvo::Common;

namespace {

TEST(LogUtil, TaggedLinesAreErrorsInABuiltGame)
{
    TestWorld world;
    LogUtil::Log("[Ads]", LogLevel::Warning, "AdsManager->Load", "no fill");
    // Stops the test if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(world.Log().Lines().empty());
    const LogLine& line = world.Log().Lines().back();
    EXPECT_EQ(line.text, "[Ads]<Warning> AdsManager->Load: no fill");
    // The requested Warning survives only inside the text; the engine log receives the line as an
    // error.
    EXPECT_EQ(line.level, ELogLevel::Error);
}

TEST(LogUtil, JoinsItemsAndMapEntries)
{
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    // An empty item still takes its place, so the separator after it remains.
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<std::string>{"", "b"}, "|"), "|b");
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<bool>{true, false}, " "), "True False");
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<int>{}, ", "), "");
    // Entries follow the key order of std::map, each in braces.
    EXPECT_EQ(LogUtil::ToJoinString(std::map<std::string, int>{{"a", 1}, {"b", 2}}, ", "), "{a: 1}, {b: 2}");
    EXPECT_EQ(LogUtil::ToJoinString(std::map<std::string, int>{}, ", "), "");
}

}  // namespace
