#include "TestWorld.h"
#include "framework/Common/DataUtil.h"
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
    ASSERT_FALSE(world.Log().Lines().empty());
    const LogLine& line = world.Log().Lines().back();
    EXPECT_EQ(line.text, "[Ads]<Warning> AdsManager->Load: no fill");
    EXPECT_EQ(line.level, ELogLevel::Error);
}

TEST(LogUtil, JoinsItemsAndMapEntries)
{
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<std::string>{"", "b"}, "|"), "|b");
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<bool>{true, false}, " "), "True False");
    EXPECT_EQ(LogUtil::ToJoinString(std::vector<int>{}, ", "), "");
    EXPECT_EQ(LogUtil::ToJoinString(std::map<std::string, int>{{"a", 1}, {"b", 2}}, ", "), "{a: 1}, {b: 2}");
    EXPECT_EQ(LogUtil::ToJoinString(std::map<std::string, int>{}, ", "), "");
}

TEST(DataUtil, EncryptKeyMasksEachMatchingMiddleCharacterOnce)
{
    struct Case {
        const char* key;
        const char* pattern;
        int head, tail;
        const char* masked;
    };
    const std::vector<Case> cases{
        {"0123456789abcdef", "[0-9a-fA-F]?", 4, 4, "0123********cdef"},
        {"sk_live_SECRET_9999", "[0-9a-fA-F]?", 4, 4, "sk_liv*_S**R*T_9999"},
        {"sk_live_SECRET_9999", ".", 4, 4, "sk_l***********9999"},
        {"abcdefgh", "[0-9a-fA-F]?", 4, 4, "abcdefgh"},
        {"abc", "[0-9a-fA-F]?", 4, 4, "abc"},
        {"", "[0-9a-fA-F]?", 4, 4, ""},
        {"abcdef", ".", 1, 2, "a***ef"},
        {"abcdef", ".", -3, 0, "******"},
        {"abcdefghij", "([", 2, 2, "ab******ij"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataUtil::EncryptKey(c.key, c.pattern, c.head, c.tail), c.masked) << c.key << " " << c.pattern;
    }
    EXPECT_EQ(DataUtil::EncryptKey("0123456789abcdef"), "0123********cdef") << "the defaults";
}

}  // namespace
