/*
 * Checks the conversion of text to LogLevel by exact name or by number, with the zero member
 * written on failure.
 */
#include "framework/Collections/EnumUtil.h"
#include "framework/Common/LogLevel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Nuvo::Core;
using Nuvo::Common::LogLevel;

namespace {

TEST(EnumUtil, ParsesNamesAndNumbersAndFallsBackToZero)
{
    struct Case {
        const char* text;
        bool parsed;
        LogLevel value;
    };
    // "3" and "+1" are read as the numeric values of Error and Info. Wrong case, a doubled sign, a
    // trailing letter and empty text each return false.
    for (const Case& c : std::vector<Case>{{"Warning", true, LogLevel::Warning},
                                           {"warning", false, LogLevel::Verbose},
                                           {"3", true, LogLevel::Error},
                                           {"+1", true, LogLevel::Info},
                                           {"+-1", false, LogLevel::Verbose},
                                           {"2x", false, LogLevel::Verbose},
                                           {"", false, LogLevel::Verbose}}) {
        // The starting value differs from Verbose, so leaving the output untouched on failure
        // would be caught.
        LogLevel value = LogLevel::Error;
        EXPECT_EQ(EnumExtensions::ToEnum(c.text, value), c.parsed) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
