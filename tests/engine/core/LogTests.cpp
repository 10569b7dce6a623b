/*
 * Checks that a LogCapture holds only the lines logged after it is constructed, each with its
 * level and the frame last set through SetFrame, until Clear empties it.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(LogCapture, RecordsLinesWithLevelsWhileAlive)
{
    Log::SetConsoleEnabled(false);
    Log::Info("outside");
    LogCapture capture;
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
