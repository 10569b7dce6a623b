/*
 * Follows rewarded videos from request to answer and pins down the frame of every event. The
 * fixture launches a world in a chosen mode and notes readiness changes, music pauses and results,
 * each with its frame number, in one list that the tests compare whole or by its last entry. A
 * request made between steps is taken up in the SDK's slot of the next frame, where readiness
 * drops and the video starts or is answered. Once a video ends, readiness returns after the reload
 * time. The caller must keep the returned request, since dropping it cancels the video.
 */
#include "TestWorld.h"
#include "engine/time/Time.h"
#include "sdk/publisher/PublisherSdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Observed {
    std::int64_t frame;
    std::string what;  // "ready true", "result false", "music true"...
    bool operator==(const Observed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Observed& o) { return out << "[" << o.frame << " " << o.what << "]"; }

std::string Bool(bool value) { return value ? "true" : "false"; }

// Watches the SDK the way the game does: the readiness event (checked against the query), the
// pause-music signal and the results of its requests.
class RewardedVideoTest : public ::testing::Test {
protected:
    void Launch(EVideoMode mode, float reloadSeconds = 0.f)
    {
        TestWorldOptions options;
        options.sdk.videoMode = mode;
        options.sdk.reloadSeconds = reloadSeconds;
        m_world.emplace(options);
        m_listeners.push_back(Sdk().RewardedReadyChanged().AddScoped([this](bool ready) {
            // Asking from inside the event proves that the SDK changes its state before it tells
            // the listeners.
            EXPECT_EQ(Sdk().IsRewardedVideoReady(), ready) << "the query and the event disagree";
            Note("ready " + Bool(ready));
        }));
        m_listeners.push_back(Sdk().PauseMusic().AddScoped([this](bool paused) { Note("music " + Bool(paused)); }));
    }

    PublisherSdk& Sdk() { return m_world->Sdk(); }
    void Note(const std::string& what) { m_seen.push_back({Time::FrameCount(), what}); }
    // Hold on to the returned request: as a discarded temporary it would cancel at once and no
    // result would be noted.
    VideoRequest Show(const std::string& placement)
    {
        return Sdk().ShowRewardedVideo(placement, [this](bool watched) { Note("result " + Bool(watched)); });
    }

    std::optional<TestWorld> m_world;
    // Declared after m_world so that it is destroyed first: the listeners let go while the SDK
    // they listen to still exists.
    std::vector<ScopedListener> m_listeners;
    std::vector<Observed> m_seen;
};

}  // namespace

TEST_F(RewardedVideoTest, HeadlessGrantArrivesNextFrameAndReadinessComesBackAFrameLater)
{
    Launch(EVideoMode::Grant);
    m_world->Step(2);
    auto request = Show("GiselleUnlock");
    EXPECT_TRUE(m_seen.empty()) << "nothing may answer inside the call";
    EXPECT_TRUE(request.IsPending());
    m_world->Step(2);
    // Asked at frame 2, so the video starts and is granted at frame 3. Even with a reload time of
    // 0, readiness returns only in the following slot, at frame 4.
    EXPECT_EQ(m_seen, (std::vector<Observed>{{3, "ready false"}, {3, "result true"}, {4, "ready true"}}));
    EXPECT_FALSE(request.IsPending());
    EXPECT_EQ(Sdk().Calls().back().name, "ShowRewardedVideo");
    EXPECT_EQ(Sdk().Calls().back().params, (AnalyticsParams{{"placement", "GiselleUnlock"}}));
}

TEST_F(RewardedVideoTest, FailModeAnswersFalseNextFrame)
{
    Launch(EVideoMode::Fail);
    auto request = Show("SwanLakeUnlock");
    m_world->Step();
    // A failed video still counts as shown, so readiness drops before the false result; a refused
    // request leaves readiness alone.
    EXPECT_EQ(m_seen, (std::vector<Observed>{{1, "ready false"}, {1, "result false"}}));
}

TEST_F(RewardedVideoTest, NotReadyAnswersFalseWithoutShowingOrTouchingReadiness)
{
    Launch(EVideoMode::Manual);
    Sdk().SetRewardedReady(false);
    Sdk().SetRewardedReady(false);  // no change, no event
    auto request = Show("RomeoUnlock");
    m_world->Step(3);
    // Setting readiness raises its event inside the call, hence frame 0, while the refusal waits
    // for the next slot like any other answer.
    EXPECT_EQ(m_seen, (std::vector<Observed>{{0, "ready false"}, {1, "result false"}}));
    EXPECT_FALSE(Sdk().PendingVideo());
}

TEST_F(RewardedVideoTest, ManualVideoWaitsForItsResolutionAndReloadsAfterTheDelay)
{
    Launch(EVideoMode::Manual, 0.99f);
    auto request = Show("location_3");
    EXPECT_FALSE(Sdk().PendingVideo());  // it starts in the SDK's next slot
    m_world->Step();
    EXPECT_EQ(Sdk().PendingVideo(), "location_3");
    m_world->Step(10);
    Sdk().ResolveVideo(true);
    EXPECT_EQ(m_seen, (std::vector<Observed>{{1, "ready false"}}));
    m_world->Step();
    EXPECT_EQ(m_seen.back(), (Observed{12, "result true"}));
    // The reload time runs from ResolveVideo at frame 11, not from the result at frame 12. These
    // 58 steps lead to frame 70, 59 frames or 0.983 s after it, just short of 0.99 s. Frame 71
    // makes it 60 frames, a full second, and readiness returns.
    m_world->Step(58);
    EXPECT_FALSE(Sdk().IsRewardedVideoReady());  // 0.983 s after the end
    m_world->Step();
    EXPECT_EQ(m_seen.back(), (Observed{71, "ready true"}));

    LogCapture capture;
    Sdk().ResolveVideo(false);
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "PublisherSdk->ResolveVideo: no rewarded video is showing"));
}

TEST_F(RewardedVideoTest, ADroppedRequestIsNeverAnsweredAndEndsItsVideo)
{
    Launch(EVideoMode::Grant);
    {
        // The inner scope destroys the request before any slot has run, so no video starts and
        // readiness never drops.
        auto dropped = Show("dropped_at_once");
    }
    m_world->Step(3);
    EXPECT_TRUE(m_seen.empty());

    Sdk().SetVideoMode(EVideoMode::Manual);
    auto showing = Show("dropped_while_showing");
    m_world->Step();
    ASSERT_TRUE(Sdk().PendingVideo());
    showing.Cancel();
    m_world->Step(2);
    EXPECT_FALSE(Sdk().PendingVideo());
    // Cancelled at frame 4 while showing, the video ends without a result, yet the reload still
    // follows and brings readiness back at frame 6.
    EXPECT_EQ(m_seen, (std::vector<Observed>{{4, "ready false"}, {6, "ready true"}}));
}

TEST_F(RewardedVideoTest, ASecondRequestWhileOneShowsIsRefused)
{
    Launch(EVideoMode::Manual);
    auto first = Show("first");
    auto second = Show("second");
    m_world->Step(2);
    EXPECT_EQ(Sdk().PendingVideo(), "first");
    // Only the second request gets a result. The first keeps its place and is still pending after
    // two frames.
    EXPECT_EQ(m_seen, (std::vector<Observed>{{1, "ready false"}, {1, "result false"}}));
}

TEST_F(RewardedVideoTest, OverlayFillsOverThreeSecondsOfRealTimeThenGrants)
{
    Launch(EVideoMode::Ask);
    auto request = Show("StageSkip");
    m_world->Step();
    const RewardedVideoOverlay* overlay = Sdk().VideoOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Title(), "Rewarded video: StageSkip");
    EXPECT_TRUE(Sdk().IsModalOpen());
    // At 60 frames a second, 90 frames after the start at frame 1 are 1.5 of the 3 seconds, so
    // progress is 0.5. The next 90 end the video at frame 181.
    m_world->Step(90);
    ASSERT_NE(Sdk().VideoOverlay(), nullptr);
    EXPECT_NEAR(Sdk().VideoOverlay()->Progress(), 0.5f, 0.01f);
    m_world->Step(90);
    EXPECT_EQ(Sdk().VideoOverlay(), nullptr);
    m_world->Step();
    EXPECT_EQ(m_seen, (std::vector<Observed>{{1, "ready false"}, {1, "music true"}, {181, "music false"}, {181, "result true"},
                                             {182, "ready true"}}));
}

TEST_F(RewardedVideoTest, CloseAndTheBackKeyEndTheOverlayWithoutAReward)
{
    Launch(EVideoMode::Ask);
    EXPECT_FALSE(Sdk().HandleBackKey());  // nothing open: the key belongs to the game
    auto closed = Show("closed");
    m_world->Step(30);
    Sdk().CloseVideo();
    m_world->Step(2);
    auto escaped = Show("escaped");
    m_world->Step(2);
    EXPECT_TRUE(Sdk().HandleBackKey());
    EXPECT_FALSE(Sdk().IsModalOpen());
    m_world->Step();
    // Closing from outside the SDK's slot stops the music pause at once (frames 30 and 34), but
    // the result waits for the next slot (31 and 35). With no reload time, readiness returns in
    // that same slot, right after the result.
    EXPECT_EQ(m_seen, (std::vector<Observed>{{1, "ready false"}, {1, "music true"}, {30, "music false"}, {31, "result false"},
                                             {31, "ready true"}, {33, "ready false"}, {33, "music true"}, {34, "music false"},
                                             {35, "result false"}, {35, "ready true"}}));
}

TEST_F(RewardedVideoTest, AThrowingResultCallbackIsLoggedAndOthersStillArrive)
{
    Launch(EVideoMode::Grant);
    LogCapture capture;
    // The exception must stay inside the SDK: if it escaped, the refusal of "b" waiting in the
    // same slot would be lost.
    auto thrower = Sdk().ShowRewardedVideo("a", [](bool) { throw std::runtime_error("button gone"); });
    auto second = Show("b");  // refused (the first is showing), answered in the same slot
    m_world->Step();
    EXPECT_TRUE(capture.Contains(ELogLevel::Error, "the result callback threw: button gone"));
    EXPECT_EQ(m_seen.back(), (Observed{1, "result false"}));
}
