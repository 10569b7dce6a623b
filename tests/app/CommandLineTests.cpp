/*
 * Runs argument lists through CommandLine::Parse and checks its two outcomes: a result with
 * options set, or one without options but with an error text and usage lines to print. Options
 * that have a field of their own are read from that field, the others by name through Extra. One
 * test walks the CommandLine::Options table and holds both the help text and the parser to it,
 * taking a value for each placeholder from SampleValues. The tests share no changing state, so
 * their order does not matter.
 */
#include "app/CommandLine.h"
#include "engine/time/DateTicks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>

TEST(CommandLine, ParsesTheHeadlessRunOptions)
{
    // A value may follow as the next argument or after '=': "--frames 120" and "--seed=7" are both
    // read.
    const auto result = CommandLine::Parse({"--headless", "--frames", "120", "--seed=7", "--data-dir", "/tmp/x",
                                            "--sdk-rv", "grant", "--debug-panel"});
    // The assert has to end the test here, because the next line dereferences the optional.
    ASSERT_TRUE(result.options) << result.error;
    const CommandLine& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.Extra("--sdk-rv"), "grant");
    // An option that takes no value is stored as "1", so Extra can tell a given flag from an
    // absent one, which comes back empty as on the next line.
    EXPECT_EQ(o.Extra("--debug-panel"), "1");
    EXPECT_FALSE(o.Extra("--size"));
}

TEST(CommandLine, RefusesBadArguments)
{
    // "--frames" and "--data-dir" alone end where their value should be, "many" and "x" are not
    // numbers, and "-3" is a number but no valid frame count.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "many"}, {"--frames", "-3"}, {"--bogus"}, {"--seed", "x"}, {"--data-dir"}}) {
        const auto result = CommandLine::Parse(args);
        EXPECT_FALSE(result.options) << args[0];
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(CommandLine, ReadsScreenshotsWithOptionalFramesAndTheWindowSize)
{
    const auto result = CommandLine::Parse({"--screenshot", "a.png", "--screenshot", "shots/b@2x.png@30",
                                            "--screenshot=c@x.png", "--size", "540x960"});
    ASSERT_TRUE(result.options) << result.error;
    const auto& shots = result.options->screenshots;
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].path, "a.png");
    EXPECT_FALSE(shots[0].frame) << "no frame: the last one";
    EXPECT_EQ(shots[1].path, "shots/b@2x.png");
    EXPECT_EQ(shots[1].frame, 30);
    EXPECT_EQ(shots[2].path, "c@x.png") << "an '@' without a frame number is part of the name";
    EXPECT_EQ(result.options->Size(), glm::ivec2(540, 960));

    // In turn: no separator, a zero width, no digits, and a missing height.
    for (const char* bad : {"540", "0x960", "axb", "540x"}) {
        EXPECT_FALSE(CommandLine::Parse({"--size", bad}).options) << bad;
    }
}

namespace {
// A value each option's placeholder accepts; an option with a placeholder not listed here fails the
// test below until a sample is added.
const std::map<std::string_view, std::string> SampleValues = {
    {"N", "3"},       {"FILE", "run.txt"}, {"FILE[@FRAME]", "shot.png@2"}, {"DIR", "/tmp/d"},
    {"WxH", "405x720"}, {"S", "0.5"},      {"ISO", "2025-01-02T03:04:05Z"}, {"X,Y,W,H", "0,0,720,1200"},
    {"L", "French"},  {"MODE", "fail"},    {"B", "false"},                  {"LEVEL", "warning"}};
}  // namespace

TEST(CommandLine, HelpListsEveryOptionTheParserAccepts)
{
    const std::string usage = CommandLine::Usage();
    std::set<std::string_view> names;
    for (const CommandLineOption& row : CommandLine::Options()) {
        SCOPED_TRACE(std::string(row.name));
        // The second member of insert's result is false when the name is already in the set, which
        // shows up a duplicate row.
        EXPECT_TRUE(names.insert(row.name).second) << "listed twice";
        EXPECT_FALSE(row.help.empty());
        EXPECT_NE(usage.find(row.UsageLine()), std::string::npos) << "--help leaves it out";
        EXPECT_NE(row.UsageLine().find(row.help), std::string::npos);

        // Each listed option is one the parser takes, with a value exactly when it shows one.
        std::vector<std::string> args{std::string(row.name)};
        if (row.TakesValue()) {
            const auto sample = SampleValues.find(row.valueName);
            // A placeholder without a sample must stop the test, since the next line dereferences
            // the iterator.
            ASSERT_NE(sample, SampleValues.end()) << "no sample value for " << row.valueName;
            args.push_back(sample->second);
            EXPECT_FALSE(CommandLine::Parse({std::string(row.name)}).options) << "a missing value is refused";
        } else {
            // A flag given as "--name=1" must be refused, not accepted with the value dropped.
            EXPECT_FALSE(CommandLine::Parse({std::string(row.name) + "=1"}).options) << "it takes no value";
        }
        const auto parsed = CommandLine::Parse(args);
        EXPECT_TRUE(parsed.options) << parsed.error;
    }
    // The loop above checks only the rows that exist, so a row deleted from the table would pass
    // it; this fixed list catches that for the main options.
    for (const char* name : {"--help", "--headless", "--frames", "--script", "--screenshot", "--size", "--data-dir",
                             "--sdk-rv", "--log-level"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

TEST(CommandLine, HelpAndItsShortFormAskForTheList)
{
    for (const char* help : {"--help", "-h"}) {
        // Help is asked for after another option, so it must be noticed anywhere in the list and
        // not just in first place.
        const auto result = CommandLine::Parse({"--headless", help});
        ASSERT_TRUE(result.options) << help;
        EXPECT_TRUE(result.options->help) << help;
    }
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).options->help);
}

TEST(CommandLine, ARefusalExplainsWithTheListOrTheOptionsOwnLine)
{
    const auto unknown = CommandLine::Parse({"--headless", "--fullscreen"});
    ASSERT_FALSE(unknown.options);
    EXPECT_EQ(unknown.error, "unknown option --fullscreen");
    EXPECT_EQ(unknown.usage, CommandLine::Usage()) << "an unknown option gets every option";

    const auto badValue = CommandLine::Parse({"--frames", "many"});
    ASSERT_FALSE(badValue.options);
    EXPECT_EQ(badValue.error, "--frames needs a number of frames");
    // With a start position of 0, rfind can match only at index 0, so this checks how the usage
    // text begins.
    EXPECT_EQ(badValue.usage.rfind("  --frames N ", 0), 0u) << badValue.usage;
    // The first line break is also the last character, which means the text holds exactly one
    // line.
    EXPECT_EQ(badValue.usage.find('\n'), badValue.usage.size() - 1) << "one line";
}

TEST(CommandLine, ReadsTheHeadlessClockTheLogLevelAndChecksTheSdkOptions)
{
    const auto result = CommandLine::Parse({"--dt", "0.02", "--utc", "2025-01-02T03:04:05Z", "--log-level=warning",
                                            "--sdk-consent", "3", "--no-audio-decode"});
    ASSERT_TRUE(result.options) << result.error;
    const CommandLine& o = *result.options;
    EXPECT_FLOAT_EQ(*o.frameSeconds, 0.02f);
    // Both sides go through the same conversion, so this checks that the parsed time is stored as
    // ticks, not the conversion itself.
    EXPECT_EQ(o.utcStartTicks, DateTicks::FromIso8601("2025-01-02T03:04:05Z"));
    EXPECT_EQ(o.logLevel, ELogLevel::Warning);
    EXPECT_EQ(o.Extra("--sdk-consent"), "3");
    EXPECT_EQ(o.Extra("--no-audio-decode"), "1");

    // A zero step and "nan" do read as numbers but are refused as frame times. "9" and "maybe"
    // show that values of the SDK options are checked as well, and "--headless=yes" gives a value
    // to a flag.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--dt", "0"},
                                                                  {"--dt", "nan"},
                                                                  {"--utc", "tomorrow"},
                                                                  {"--log-level", "loud"},
                                                                  {"--sdk-consent", "9"},
                                                                  {"--sdk-rv", "maybe"},
                                                                  {"--headless=yes"}}) {
        const auto refused = CommandLine::Parse(args);
        EXPECT_FALSE(refused.options) << args[0];
        EXPECT_FALSE(refused.error.empty()) << args[0];
    }
}
