/*
 * Checks how loosely typed JSON parameters are read as numbers, text, dates, spans and enums, and
 * how AddParam writes them. The getters share one constant object and come in two forms: one
 * returns whether the value was found and writes it to an output, the other returns the value
 * itself. What the output holds after a failure depends on the type, and several cases exist to
 * pin that down. Output variables therefore start with a value other than the expected one where a
 * failure has to overwrite them.
 */
#include "TestWorld.h"
#include "framework/Common/JsonUtil.h"
#include "framework/Common/LogLevel.h"

#include "engine/time/DateTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace Nuvo::Common;

namespace {

// Read-only and shared by the getter tests; the values mix native JSON types with text that has to
// be converted.
const Json Parameters = Json::parse(R"({
    "int": 12, "digits": "12", "spaced": " -7 ", "letters": "abc", "half": 2.5, "big": 3000000000,
    "yes": true, "TRUE": "TRUE", "zero": 0, "pi": "3.25", "null": null,
    "date": "2024-01-01T00:00:00Z", "span": "1.02:03:04.5", "days": 3, "level": "Warning", "levelNumber": 2
})");

TEST(JsonUtil, GettersConvertOrKeepTheDefault)
{
    struct IntCase {
        const char* key;
        bool found;
        int value;
    };
    // Text is converted with spaces around it allowed, 2.5 becomes 2 and true becomes 1.
    // 3000000000 is above the int maximum of 2147483647, so it counts as not found and the default
    // 5 is used.
    for (const IntCase& c : std::vector<IntCase>{{"int", true, 12}, {"digits", true, 12}, {"spaced", true, -7},
                                                 {"letters", false, 5}, {"half", true, 2}, {"big", false, 5},
                                                 {"yes", true, 1}, {"null", false, 5}, {"absent", false, 5}}) {
        int value = 0;
        EXPECT_EQ(JsonUtil::GetParamInt(Parameters, c.key, value, 5), c.found) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
        EXPECT_EQ(JsonUtil::GetParamInt(Parameters, c.key, 5), c.value) << c.key;
    }

    struct BoolCase {
        const char* key;
        bool found, value;
    };
    // Any non-zero number reads as true, as 12 does. "letters" cannot be converted, so its true
    // comes from the default and not from the data.
    for (const BoolCase& c : std::vector<BoolCase>{{"yes", true, true}, {"TRUE", true, true}, {"zero", true, false},
                                                   {"int", true, true}, {"letters", false, true}}) {
        bool value = false;
        EXPECT_EQ(JsonUtil::GetParamBool(Parameters, c.key, value, true), c.found) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }

    float number = 0.f;
    EXPECT_TRUE(JsonUtil::GetParamFloat(Parameters, "pi", number));
    EXPECT_FLOAT_EQ(number, 3.25f);
    // The output still holds 3.25 from the call before, so this also shows that a failure replaces
    // an old value with the default.
    EXPECT_FALSE(JsonUtil::GetParamFloat(Parameters, "letters", number, 1.5f));
    EXPECT_FLOAT_EQ(number, 1.5f);

    EXPECT_EQ(JsonUtil::GetParamString(Parameters, "int"), "12");
    // A boolean becomes "True" with a capital, not JSON's own lower-case spelling.
    EXPECT_EQ(JsonUtil::GetParamString(Parameters, "yes"), "True");
    EXPECT_EQ(JsonUtil::GetParamString(Parameters, "half"), "2.5");
    EXPECT_EQ(JsonUtil::GetParamString(Parameters, "absent"), std::nullopt);
    EXPECT_EQ(JsonUtil::GetParamString(Parameters, "absent", "fallback"), "fallback");

    Json raw;
    EXPECT_FALSE(JsonUtil::GetParamValue(Parameters, "null", raw)) << "a stored null counts as absent";
    EXPECT_FALSE(JsonUtil::GetParamValue(Json::object(), "int", raw));
    // A default-built Json is null, not an object; looking up a key in it must fail quietly.
    EXPECT_FALSE(JsonUtil::GetParamValue(Json(), "int", raw));
    EXPECT_EQ(JsonUtil::GetParamValue(Parameters, "int"), Json(12));
}

TEST(JsonUtil, DatesSpansAndEnumsFromText)
{
    // Dates are counted in ticks of 100 ns from the start of year 1.
    EXPECT_EQ(JsonUtil::GetParamDateTime(Parameters, "date"), 638396640000000000LL);
    std::int64_t date = 0;
    EXPECT_FALSE(JsonUtil::GetParamDateTime(Parameters, "letters", date, 42));
    EXPECT_EQ(date, 42) << "a failed date keeps the default";

    // The text "1.02:03:04.5" reads as days, hours, minutes and seconds; the last half second is
    // 5,000,000 ticks of 100 ns.
    const std::int64_t span = DateTicks::TicksPerDay + 2 * DateTicks::TicksPerHour + 3 * DateTicks::TicksPerMinute +
                              4 * DateTicks::TicksPerSecond + 5'000'000;
    EXPECT_EQ(JsonUtil::GetParamTimeSpan(Parameters, "span"), span);
    // A bare number is taken as whole days, so 3 means three days.
    EXPECT_EQ(JsonUtil::GetParamTimeSpan(Parameters, "days"), 3 * DateTicks::TicksPerDay);
    std::int64_t badSpan = 0;
    // The default 99 is not used here, unlike for a date: it does not replace a span that is
    // present but unreadable.
    EXPECT_FALSE(JsonUtil::GetParamTimeSpan(Parameters, "letters", badSpan, 99));
    EXPECT_EQ(badSpan, 0) << "a span that does not parse leaves zero";

    EXPECT_EQ(JsonUtil::GetParamEnum(Parameters, "level", LogLevel::Info), LogLevel::Warning);
    EXPECT_EQ(JsonUtil::GetParamEnum(Parameters, "levelNumber", LogLevel::Info), LogLevel::Warning);
    // Starts as Error to tell three outcomes apart: untouched, the default Info, and the zero
    // member Verbose.
    LogLevel level = LogLevel::Error;
    EXPECT_FALSE(JsonUtil::GetParamEnum(Parameters, "letters", level, LogLevel::Info));
    EXPECT_EQ(level, LogLevel::Verbose) << "an enum that does not parse leaves the zero member";
    // An absent key does give the default, in contrast to unreadable text. The left side of &&
    // runs first, so level is already written when it is compared.
    EXPECT_TRUE(JsonUtil::GetParamEnum(Parameters, "absent", level, LogLevel::Info) == false && level == LogLevel::Info);
}

TEST(JsonUtil, AddParamStoresBoolsAndEnumsAsNumbersAndSkipsEmptyValues)
{
    // Starts as null, and the first AddParam has to turn it into an object.
    Json parameters;
    JsonUtil::AddParam(parameters, "flag", true);
    JsonUtil::AddParam(parameters, "level", LogLevel::Error);
    JsonUtil::AddParam(parameters, "name", std::string("Ana"));
    JsonUtil::AddParam(parameters, "empty", "");
    JsonUtil::AddParam(parameters, "none", std::optional<int>());
    JsonUtil::AddParam(parameters, "null", Json());
    // Without the last argument an existing entry is kept, so the name is still "Ana" in the
    // comparison below; passing true replaces it.
    JsonUtil::AddParam(parameters, "name", "Bea");
    EXPECT_EQ(parameters, Json::parse(R"({"flag": 1, "level": 3, "name": "Ana"})"));

    JsonUtil::AddParam(parameters, "name", "Bea", true);
    EXPECT_EQ(parameters["name"], "Bea");
}

}  // namespace
