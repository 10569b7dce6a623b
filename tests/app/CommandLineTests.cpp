#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ParsesTheHeadlessRunOptions)
{
    const auto result = CommandLine::Parse({"--headless", "--frames", "120", "--seed=7", "--data-dir", "/tmp/x",
                                            "--sdk-rv", "grant", "--debug-panel"});
    ASSERT_TRUE(result.options) << result.error;
    const CommandLine& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.Extra("--sdk-rv"), "grant");
    EXPECT_EQ(o.Extra("--debug-panel"), "1");
    EXPECT_FALSE(o.Extra("--size"));
}

TEST(CommandLine, RefusesBadArguments)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "many"}, {"--frames", "-3"}, {"--bogus"}, {"--seed", "x"}, {"--data-dir"}}) {
        const auto result = CommandLine::Parse(args);
        EXPECT_FALSE(result.options) << args[0];
        EXPECT_FALSE(result.error.empty());
    }
}
