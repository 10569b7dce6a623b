/*
 * Checks how the SDK's start options are made and changed. Defaults picks one of two presets by
 * its headless flag, and Apply then overwrites single fields from name and value strings,
 * returning false with an error text when it refuses one. The tests cover both presets, a table of
 * good and bad values, and several options applied to one object.
 */
#include "sdk/publisher/PublisherSdkOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PublisherSdkOptions, WindowAsksAndHeadlessGrants)
{
    const auto window = PublisherSdkOptions::Defaults(false);
    EXPECT_EQ(window.videoMode, EVideoMode::Ask);
    EXPECT_FLOAT_EQ(window.reloadSeconds, 2.f);
    EXPECT_TRUE(window.showDialogs);
    // Headless values leave nothing to wait for: videos are granted, the reload takes 0 s and no
    // dialog opens.
    const auto headless = PublisherSdkOptions::Defaults(true);
    EXPECT_EQ(headless.videoMode, EVideoMode::Grant);
    EXPECT_FLOAT_EQ(headless.reloadSeconds, 0.f);
    EXPECT_FALSE(headless.showDialogs);
    EXPECT_TRUE(headless.rewardedReady);
    EXPECT_FALSE(headless.consent);
}

TEST(PublisherSdkOptions, CommandLineValuesAreCheckedOneByOne)
{
    struct Case {
        std::string name, value;
        bool ok;
    };
    // The pairs mark the edges: mode names ignore case ("FAIL"), a reload time may be neither
    // negative nor followed by text ("2s"), consent stops at 4, and an unknown name is refused
    // too.
    const std::vector<Case> cases{
        {"--sdk-rv", "ask", true},          {"--sdk-rv", "FAIL", true},        {"--sdk-rv", "manual", true},
        {"--sdk-rv", "maybe", false},       {"--sdk-rv-ready", "false", true}, {"--sdk-rv-ready", "0", true},
        {"--sdk-rv-ready", "no", false},    {"--sdk-rv-reload", "1.5", true},  {"--sdk-rv-reload", "-1", false},
        {"--sdk-rv-reload", "2s", false},   {"--sdk-consent", "0", true},      {"--sdk-consent", "4", true},
        {"--sdk-consent", "5", false},      {"--sdk-consent", "x", false},     {"--sdk-banner", "1", false},
    };
    for (const Case& c : cases) {
        PublisherSdkOptions options;
        std::string error;
        EXPECT_EQ(options.Apply(c.name, c.value, error), c.ok) << c.name << " " << c.value;
        EXPECT_EQ(error.empty(), c.ok) << c.name << " " << c.value << ": " << error;
    }
    // One object takes all four options here, so a later Apply must not reset what an earlier one
    // set.
    PublisherSdkOptions options;
    std::string error;
    ASSERT_TRUE(options.Apply("--sdk-rv", "fail", error) && options.Apply("--sdk-rv-ready", "false", error) &&
                options.Apply("--sdk-rv-reload", "0.25", error) && options.Apply("--sdk-consent", "2", error));
    EXPECT_EQ(options.videoMode, EVideoMode::Fail);
    EXPECT_FALSE(options.rewardedReady);
    EXPECT_FLOAT_EQ(options.reloadSeconds, 0.25f);
    EXPECT_EQ(options.consent, 2);
}
