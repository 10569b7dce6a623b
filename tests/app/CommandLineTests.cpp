/*
 * Checks argument parsing through CommandLine::Parse alone. Good arguments fill options; bad ones
 * leave it empty and put the reason in error.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ParsesTheHeadlessRunOptions)
{
    const auto result = CommandLine::Parse({"--headless", "--frames", "120", "--seed=7", "--data-dir", "/tmp/x",
                                            "--sdk-rv", "grant", "--debug-panel"});
    // Must stop the test on failure, since options is dereferenced next.
    ASSERT_TRUE(result.options) << result.error;
    const CommandLine& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.Extra("--sdk-rv"), "grant");
    // An option given without a value reads as "1", while one that was not given reads as empty.
    EXPECT_EQ(o.Extra("--debug-panel"), "1");
    EXPECT_FALSE(o.Extra("--size"));
}

TEST(CommandLine, RefusesBadArguments)
{
    // Covers a missing value, text for a number, a negative count and an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "many"}, {"--frames", "-3"}, {"--bogus"}, {"--seed", "x"}, {"--data-dir"}}) {
        const auto result = CommandLine::Parse(args);
        EXPECT_FALSE(result.options) << args[0];
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(CommandLine, ReadsScreenshotsWithOptionalFramesAndTheWindowSize)
{
    // The second path has two '@' signs: only the last is followed by a plain number, so the path
    // keeps "@2x.png" and the frame is 30.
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

    // No separator, a zero width, letters for numbers, and a missing height.
    for (const char* bad : {"540", "0x960", "axb", "540x"}) {
        EXPECT_FALSE(CommandLine::Parse({"--size", bad}).options) << bad;
    }
}
