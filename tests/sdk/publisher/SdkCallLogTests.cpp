/*
 * Records 2500 calls and checks that the log holds a bounded, unbroken run of the newest ones
 * while its counts by name add up to all of them.
 */
#include "sdk/publisher/SdkCallLog.h"

#include <gtest/gtest.h>

TEST(SdkCallLog, KeepsTheNewestCallsAndCountsEveryOne)
{
    SdkCallLog log({});
    constexpr int Calls = 2500;
    for (int i = 0; i < Calls; ++i) {
        log.Record(SdkCall{i, i % 2 == 0 ? "MissionStarted" : "MissionComplete", {}, i, std::nullopt});
    }
    EXPECT_GE(log.Calls().size(), SdkCallLog::KeptCalls);
    EXPECT_LT(log.Calls().size(), 2 * SdkCallLog::KeptCalls);
    EXPECT_EQ(log.Calls().back().frame, Calls - 1);
    // With 2500 calls recorded and n kept, the oldest kept frame is 2500 - n.
    EXPECT_EQ(log.Calls().front().frame, Calls - static_cast<int>(log.Calls().size())) << "the kept calls run on without a gap";
    EXPECT_EQ(log.Count("MissionStarted"), Calls / 2);
    EXPECT_EQ(log.Count("MissionComplete"), Calls / 2);
}
