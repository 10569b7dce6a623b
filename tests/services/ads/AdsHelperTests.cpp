/*
 * Checks when advert callbacks fire, using the test world's publisher SDK, which records calls and
 * lets a test settle a video by hand. A rewarded request is created with a result and a readiness
 * callback, started with ShowRV, settled with ResolveVideo, and answered in a later world step,
 * not inside either call. The request object owns the subscription: once it is destroyed, both
 * callbacks fall silent. Interstitials are expected to continue at once without reaching the SDK.
 */
#include "support/TestWorld.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/RVEvent.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A holder of one rewarded request that records what reaches it.
struct RewardedHolder {
    std::vector<bool> results;
    std::vector<bool> readiness;
    // Declared after the two vectors on purpose: they exist before ShowRewardingAd runs and
    // outlive the request, so a callback has somewhere to write for as long as the request lives.
    std::unique_ptr<VantelAds::RVEvent> request;

    // Both callbacks capture this, so a holder must not be moved while its request is alive. The
    // tests keep it as a local variable.
    explicit RewardedHolder(const std::string& placement)
        : request(AdsHelper::ShowRewardingAd(
              placement, [this](bool success) { results.push_back(success); },
              [this](bool ready) { readiness.push_back(ready); }))
    {
    }
};

class RewardedVideoTest : public ::testing::Test {
protected:
    // In manual mode a video stays pending until the test calls ResolveVideo, which lets a test
    // look at the state in between.
    RewardedVideoTest() { m_world.Sdk().SetVideoMode(EVideoMode::Manual); }

    // The placements of every video the SDK was asked to show.
    std::vector<std::string> ShownPlacements() const
    {
        std::vector<std::string> placements;
        for (const SdkCall& call : m_world.Sdk().Calls()) {
            if (call.name == "ShowRewardedVideo") {
                // The placement is the first recorded parameter. Order and repeats are kept, so a
                // request shown twice appears twice.
                placements.push_back(std::get<std::string>(call.params.at(0).value));
            }
        }
        return placements;
    }

    mutable TestWorld m_world;
};

}  // namespace

TEST(AdsHelper, EveryInterstitialPointContinuesAtOnce)
{
    TestWorld world;
    AdsHelper::m_ignoreInterstitial = true;  // read by the level ends only
    for (const std::string placement :
         {"BackToMenu", "StretchComplete", "StretchFailed", "BigshowComplete", "BigshowFailed", "JumpComplete",
          "JumpFailed", "RotateComplete", "RotateFailed", "ShoesComplete", "PreshowPhotoshoot", "PreshowRetake",
          "PreshowComplete"}) {
        int continued = 0;
        AdsHelper::ShowInterstitialAd(placement, [&continued] { ++continued; });
        EXPECT_EQ(continued, 1) << placement << " continues before returning";
        // An empty callback has to be accepted as well; calling an empty std::function would throw
        // and fail the test.
        AdsHelper::ShowInterstitialAd(placement, {});
    }
    EXPECT_TRUE(world.Sdk().Calls().empty()) << "no advert is asked for";
}

TEST(AdsHelper, RewardedReadinessIsThePublishersAsLastPolled)
{
    TestWorld world;
    world.Sdk().SetRewardedReady(true);
    AdsHelper::TickRvReady();
    EXPECT_TRUE(AdsHelper::IsRewardAdReady());
    world.Sdk().SetRewardedReady(false);
    EXPECT_TRUE(AdsHelper::IsRewardAdReady()) << "until the next poll";
    AdsHelper::TickRvReady();
    EXPECT_FALSE(AdsHelper::IsRewardAdReady());
}

TEST_F(RewardedVideoTest, AResultArrivesOnALaterFrameForThePlacementShown)
{
    RewardedHolder holder("GiselleUnlock");
    holder.request->ShowRV();
    m_world.Step();
    EXPECT_EQ(m_world.Sdk().PendingVideo(), std::optional<std::string>("GiselleUnlock"));
    m_world.Sdk().ResolveVideo(true);
    EXPECT_TRUE(holder.results.empty());
    m_world.Step();
    EXPECT_EQ(holder.results, std::vector<bool>{true});
    EXPECT_EQ(ShownPlacements(), std::vector<std::string>{"GiselleUnlock"});
    EXPECT_TRUE(m_world.Log().Contains("RV回调True"));
}

TEST_F(RewardedVideoTest, AGrantedVideoIsNeverAnsweredInsideTheRequest)
{
    // Replaces the fixture's manual mode, so no ResolveVideo is needed. Even a video granted by
    // itself must leave the results empty until the next step.
    m_world.Sdk().SetVideoMode(EVideoMode::Grant);
    RewardedHolder holder("RomeoUnlock");
    holder.request->ShowRV();
    EXPECT_TRUE(holder.results.empty());
    m_world.Step();
    EXPECT_EQ(holder.results, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, AFailedVideoKeepsTheRequestListeningAndAWatchedOneEndsIt)
{
    RewardedHolder holder("RomeoUnlock");
    // Clears only the readiness, so results add up over both rounds while readiness holds just the
    // changes of the current one.
    const auto show = [&](bool watched) {
        holder.readiness.clear();
        holder.request->ShowRV();
        m_world.Step();
        m_world.Sdk().ResolveVideo(watched);
        m_world.StepSeconds(0.5f);  // the result, and the next video loads
    };
    show(false);
    EXPECT_EQ(holder.results, std::vector<bool>{false});
    // The false comes from the video starting, the true from the next one having loaded within the
    // half second.
    EXPECT_EQ(holder.readiness, (std::vector<bool>{false, true})) << "still listening after a failure";

    show(true);  // the same request again
    EXPECT_EQ(holder.results, (std::vector<bool>{false, true}));
    EXPECT_EQ(holder.readiness, std::vector<bool>{false}) << "the reload after a watched video is not forwarded";
    // A request that was still listening would record a second false here.
    m_world.Sdk().SetRewardedReady(false);
    EXPECT_EQ(holder.readiness, std::vector<bool>{false});
    EXPECT_EQ(ShownPlacements(), (std::vector<std::string>{"RomeoUnlock", "RomeoUnlock"}));
}

TEST_F(RewardedVideoTest, ADroppedRequestHearsNothingMore)
{
    RewardedHolder holder("SwanLakeUnlock");
    holder.request->ShowRV();
    m_world.Step();
    m_world.Sdk().ResolveVideo(true);
    holder.request.reset();  // its holder re-binds or goes away with the result on its way
    // Neither change may be recorded, and the three steps below give the outstanding result time
    // to arrive if anything were still bound.
    m_world.Sdk().SetRewardedReady(false);
    m_world.Sdk().SetRewardedReady(true);
    m_world.Step(3);
    EXPECT_TRUE(holder.results.empty());
    EXPECT_EQ(holder.readiness, std::vector<bool>{false}) << "only the drop as the video started";
}

TEST_F(RewardedVideoTest, AHolderMayDropItsRequestWhileHandlingTheResult)
{
    // Declared before it is assigned so that the result callback can capture it by reference and
    // reset it.
    std::unique_ptr<VantelAds::RVEvent> request;
    int results = 0;
    request = AdsHelper::ShowRewardingAd(
        "GiselleUnlock",
        [&](bool) {
            // Counted before the reset, since destroying the request may also destroy the closure
            // that is running, along with its captures.
            ++results;
            request.reset();
        },
        [](bool) {});
    request->ShowRV();
    m_world.Step();
    m_world.Sdk().ResolveVideo(true);
    // The second step would reveal a repeated delivery.
    m_world.Step(2);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(request, nullptr);
}
