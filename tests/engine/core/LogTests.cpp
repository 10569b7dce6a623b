/*
 * Checks that a log capture records only lines written during its life, and that one given a
 * handler passes each line on and stores none.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LogCapture, RecordsLinesWithLevelsWhileAlive)
{
    Log::SetConsoleEnabled(false);
    Log::Info("outside");
    LogCapture capture;
    // The frame number is set by hand, as no engine runs here; lines logged afterwards carry it.
    Log::SetFrame(7);
    Log::Warning("Class->Operation: something odd");
    Log::Error("Class->Operation: broken");
    EXPECT_FALSE(capture.Contains("outside"));
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "something odd"));
    EXPECT_EQ(capture.Count(ELogLevel::Error), 1);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].frame, 7);
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogCapture, AHandlerSeesEveryLineAndNothingIsKept)
{
    Log::SetConsoleEnabled(false);
    std::vector<std::string> seen;
    LogCapture capture([&seen](const LogLine& line) { seen.push_back(line.text); });
    // Many lines, so that any storing would show in Lines() below.
    for (int i = 0; i < 1000; ++i) {
        Log::Info("line " + std::to_string(i));
    }
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_EQ(seen.back(), "line 999");
    EXPECT_TRUE(capture.Lines().empty());
}
