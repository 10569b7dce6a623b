/*
 * Checks the publisher SDK object that the game talks to: analytics, ads, consent, dialogs, script
 * commands and shutdown. Calls are recorded in memory at once, while the analytics file is written
 * with the frame, so a test steps the world or quits before reading lines back. Video answers also
 * need a step to arrive. Dialogs open only when the options ask for them, and consent is kept in a
 * file of its own that a relaunch reads again.
 */
#include "TestWorld.h"
#include "engine/core/File.h"
#include "engine/time/DateTicks.h"
#include "sdk/publisher/PublisherSdk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that does not exist reads as empty text and gives no lines. A malformed line makes parse
// throw, which fails the test. The ordered JSON type keeps keys as written, so dumps can be
// compared as text.
std::vector<nlohmann::ordered_json> AnalyticsLines(const std::filesystem::path& dataDir)
{
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream text(File::ReadAllText(dataDir / "analytics.jsonl").value_or(""));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

}  // namespace

TEST(PublisherSdk, AnalyticsAreRecordedInOrderAndAppendedAsJsonLinesWhenFilesFlush)
{
    TestWorld world;
    // Four steps put the first two calls on frame 4; the step between the pairs puts the others on
    // frame 5.
    world.Step(4);
    world.Sdk().MissionStarted(3, {{"missionType", "Pose"}, {"missionStartedType", "new"}});
    world.Sdk().MissionCompleted({{"missionType", "Pose"}, {"missionID", 3}, {"missionStartedType", "new"}, {"CompletedType", "Win"}});
    EXPECT_TRUE(AnalyticsLines(world.DataDir()).empty());  // written with the frame's files
    world.Step();
    world.Sdk().MissionFailed({{"missionType", "Dance"}, {"missionID", 4}});
    world.Sdk().CustomEvent("level_loaded", {{"level", 4}}, 4);
    world.Step();

    const auto& calls = world.Sdk().Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, "MissionStarted");
    EXPECT_EQ(calls[0].missionId, 3);
    EXPECT_EQ(calls[1].params[1], (AnalyticsParam{"missionID", 3}));
    EXPECT_EQ(calls[3].target, 4);
    // Only the start of the message is matched, enough to show that parameters are logged in the
    // order given.
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Info, R"(PublisherSdk->MissionCompleted: {"missionType":"Pose","missionID":3,)"));

    const auto lines = AnalyticsLines(world.DataDir());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "MissionStarted");
    EXPECT_EQ(lines[0]["frame"], 4);
    EXPECT_EQ(lines[0]["missionId"], 3);
    EXPECT_TRUE(DateTicks::FromIso8601(lines[0]["utc"].get<std::string>())) << lines[0].dump();
    EXPECT_EQ(lines[1]["params"].dump(), R"({"missionType":"Pose","missionID":3,"missionStartedType":"new","CompletedType":"Win"})");
    EXPECT_EQ(lines[2]["frame"], 5);
    // The event's name becomes the first parameter, ahead of the caller's own. The last argument
    // of the call is kept apart as the target.
    EXPECT_EQ(lines[3]["params"].dump(), R"({"name":"level_loaded","level":4})");
    EXPECT_EQ(lines[3]["target"], 4);
}

TEST(PublisherSdk, InterstitialsAndBannersNeverShowAndNeverHoldTheGameUp)
{
    TestWorld world;
    EXPECT_FALSE(world.Sdk().IsInterstitialReady());
    bool continued = false;
    world.Sdk().ShowInterstitial("StretchComplete", [&] { continued = true; });
    // The callback has run before the call returns, with no step in between, although no
    // interstitial was ready.
    EXPECT_TRUE(continued);
    EXPECT_TRUE(world.Sdk().HideBanner());
    EXPECT_EQ(world.Sdk().GetBannerHeight(), 0);
    // A value that no height would have, so it shows that the listener has not been called yet.
    int height = -1;
    // The returned object keeps the subscription alive, so it must be held for as long as the
    // height is watched.
    auto listener = world.Sdk().BannerStatusChanged().AddScoped([&](int h) { height = h; });
    world.Step(10);
    EXPECT_EQ(height, -1);
    world.Sdk().RaiseBannerStatus(100);
    EXPECT_EQ(height, 100);
    EXPECT_EQ(world.Sdk().GetBannerHeight(), 100) << "the height of the last status change";
}

TEST(PublisherSdk, EachBannerEventReachesItsOwnListenersOnlyWhenRaised)
{
    TestWorld world;
    PublisherSdk& sdk = world.Sdk();
    std::vector<std::string> heard;
    // The name is captured by value because the parameter is gone once the lambda returns. The
    // list is captured by reference and is declared before the listeners, so it outlives them.
    const auto listen = [&heard](Event<>& event, std::string name) {
        return event.AddScoped([&heard, name] { heard.push_back(name); });
    };
    const ScopedListener ready = listen(sdk.BannerReady(), "ready");
    const ScopedListener shown = listen(sdk.BannerModalShown(), "shown");
    const ScopedListener closed = listen(sdk.BannerModalClosed(), "closed");
    const ScopedListener promotion = listen(sdk.PromotionReady(), "promotion");
    world.Step(10);
    EXPECT_TRUE(heard.empty()) << "the stand-in raises nothing by itself";
    sdk.RaiseBannerModalShown();
    sdk.RaiseBannerModalClosed();
    sdk.RaiseBannerReady();
    sdk.RaisePromotionReady();
    // Raised in another order than subscribed, so an event wired to the wrong listener would show
    // up as a wrong sequence.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "closed", "ready", "promotion"}));
}

TEST(PublisherSdk, ConsentComesFromTheCommandLineOrTheSavedChoice)
{
    TestWorldOptions options;
    // Without this the privacy call opens no dialog, and there would be nothing to pick from.
    options.sdk.showDialogs = true;
    TestWorld world(options);
    EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::UNKNOWN);
    world.Sdk().ShowPrivacySettings();
    ASSERT_TRUE(world.Sdk().Dialog());
    EXPECT_EQ(world.Sdk().Dialog()->Title(), "Privacy settings");
    // Picking closes the dialog, changes the state and saves it in one go; NPA is stored as 1.
    world.Sdk().PickConsent(EConsentState::NPA);
    EXPECT_FALSE(world.Sdk().Dialog());
    EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::NPA);
    EXPECT_EQ(File::ReadAllText(world.DataDir() / "sdk.json"), "{\"consent\":1}\n");
    EXPECT_TRUE(world.Prefs().Snapshot().empty());  // never in the game's preferences

    world.Relaunch();
    EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::NPA);
}

TEST(PublisherSdk, ADamagedConsentFileReadsAsUnknown)
{
    {
        TestWorld world;
        // A number out of range, text that is not JSON, and JSON of the wrong shape.
        for (const char* text : {"{\"consent\": 9}", "not json", "[1]"}) {
            ASSERT_TRUE(File::WriteAllText(world.DataDir() / "sdk.json", text));
            // Made anew for each text and before the relaunch, so a warning from an earlier round
            // cannot pass for this one.
            LogCapture capture;
            world.Relaunch();
            EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::UNKNOWN) << text;
            EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "holds no consent 0 to 4")) << text;
        }
    }
    TestWorldOptions options;
    // The number given in the options uses the same numbering as the file: 2 is PA.
    options.sdk.consent = 2;
    TestWorld fromCommandLine(options);
    EXPECT_EQ(fromCommandLine.Sdk().ConsentState(), EConsentState::PA);
}

TEST(PublisherSdk, RateUsFormsAndThePrivacyDialogAreRecordedAndOpenOnlyWhereShown)
{
    TestWorld headless;
    headless.Sdk().ShowRateUsButton();
    headless.Sdk().ShowRateUsPopup();
    headless.Sdk().ShowPrivacySettings();
    EXPECT_EQ(headless.Sdk().RateUsCalls(), (std::vector<ERateUsForm>{ERateUsForm::Button, ERateUsForm::Popup}));
    // Counts the request, even though no dialog opens in a headless run.
    EXPECT_EQ(headless.Sdk().PrivacyDialogOpened(), 1);
    EXPECT_FALSE(headless.Sdk().IsModalOpen());  // a headless run never blocks on a dialog
}

TEST(PublisherSdk, OpenDialogsTakeTheBackKey)
{
    TestWorldOptions options;
    options.sdk.showDialogs = true;
    TestWorld world(options);
    world.Sdk().ShowRateUsPopup();
    ASSERT_TRUE(world.Sdk().Dialog());
    EXPECT_EQ(world.Sdk().Dialog()->form, ERateUsForm::Popup);
    EXPECT_EQ(world.Sdk().Dialog()->Title(), "Rate us");
    LogCapture capture;
    world.Sdk().PickConsent(EConsentState::PA);  // not the privacy dialog
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "PublisherSdk->PickConsent: the privacy dialog is not open"));
    // The first press closes the dialog and reports the key as taken; with nothing open the second
    // is left for others to handle.
    EXPECT_TRUE(world.Sdk().HandleBackKey());
    EXPECT_FALSE(world.Sdk().IsModalOpen());
    EXPECT_FALSE(world.Sdk().HandleBackKey());
}

TEST(PublisherSdk, ScriptCommandsDriveTheStandIn)
{
    TestWorld world;
    struct Case {
        std::string command;
        bool ok;
    };
    // The rejected commands come last, so the checks after the loop also show that "rv-ready
    // maybe" and "consent 7" left the earlier values alone.
    const std::vector<Case> cases{{"rv-mode manual", true}, {"rv-ready false", true}, {"consent 3", true},  {"close", true},
                                  {"rv-ready maybe", false}, {"rv-mode later", false}, {"consent 7", false}, {"dance", false}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(world.Sdk().RunScriptCommand(c.command, error), c.ok) << c.command;
        // An error text is filled in exactly when the command fails.
        EXPECT_EQ(error.empty(), c.ok) << c.command << ": " << error;
    }
    EXPECT_FALSE(world.Sdk().IsRewardedVideoReady());
    EXPECT_EQ(world.Sdk().ConsentState(), EConsentState::NE);

    std::string error;
    ASSERT_TRUE(world.Sdk().RunScriptCommand("rv-ready true", error));
    bool watched = false;
    // The manual mode set in the loop leaves the video pending until resolve-video answers it, and
    // the answer reaches the callback on the next step.
    auto request = world.Sdk().ShowRewardedVideo("RewardSkin", [&](bool w) { watched = w; });
    world.Step();
    ASSERT_EQ(world.Sdk().PendingVideo(), "RewardSkin");
    ASSERT_TRUE(world.Sdk().RunScriptCommand("resolve-video true", error));
    world.Step();
    EXPECT_TRUE(watched);
}

TEST(PublisherSdk, QuitShutsDownWithoutAnsweringPendingVideos)
{
    TestWorldOptions options;
    options.sdk.videoMode = EVideoMode::Manual;
    TestWorld world(options);
    bool answered = false;
    auto request = world.Sdk().ShowRewardedVideo("late", [&](bool) { answered = true; });
    world.Step();
    // No step follows, so this line is still unwritten when the game quits; finding it in the file
    // afterwards shows that quitting writes it out.
    world.Sdk().MissionFailed({{"missionType", "Pose"}});
    world.QuitAndRelaunch();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(world.Log().Contains("PublisherSdk->Shutdown"));
    EXPECT_EQ(AnalyticsLines(world.DataDir()).size(), 1u);
}
