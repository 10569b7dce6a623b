/*
 * Drives the ads services inside a TestWorld, which records what reaches the publisher, lets a
 * test raise the publisher's events and keeps the log. The plain tests check banners,
 * interstitials, promotions, rewarded requests and analytics by comparing recorded calls, log
 * lines and callback results. The fixture tests switch on a static debug flag, so that
 * interstitials and rewarded videos become canvases whose buttons are tapped by path. Results
 * arrive through lambdas that append to local vectors, so both the number and the order of
 * callbacks are checked.
 */
#include "support/TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DebugAdsCanvasTemplates.h"
#include "services/ads/DebugInterstitialCanvas.h"
#include "services/ads/DebugRewardedAdsCanvas.h"
#include "services/ads/QuorvEventManager.h"
#include "services/ads/RVEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VantelAds::AdsManager;

namespace {

// Compares the whole name, so a count of 0 shows that the publisher was never asked for that
// action.
int CallsNamed(const PublisherSdk& sdk, const std::string& name)
{
    int count = 0;
    for (const SdkCall& call : sdk.Calls()) {
        count += call.name == name ? 1 : 0;
    }
    return count;
}

// Debug-ads mode on for one test, with the debug screens' templates; off again afterwards.
class DebugAdsTest : public ::testing::Test {
protected:
    DebugAdsTest()
    {
        RegisterDebugAdsCanvasTemplates();
        // The flag is static and would outlive the test, so the destructor has to clear it or
        // later tests would run in debug mode.
        AdsManager::IS_DEBUG_ADS = true;
    }
    ~DebugAdsTest() override { AdsManager::IS_DEBUG_ADS = false; }

    // Taps a button of a debug screen once its first frame has run.
    void TapOn(const std::string& path)
    {
        world.Step();
        world.Tap(path);
    }

    // As a member, the world exists before the constructor body registers the templates, and it is
    // destroyed only after the destructor body has cleared the flag.
    TestWorld world;
};

}  // namespace

TEST(AdsManager, TheFirstBannerCallSubscribesToEveryBannerEvent)
{
    TestWorld world;
    EXPECT_TRUE(AdsHelper::ShowBanners());
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Info, "ShowBanners -> isSuccess = True"));
    EXPECT_EQ(CallsNamed(world.Sdk(), "HideBanner"), 0) << "showing asks the publisher for nothing";

    AdsManager& ads = *AdsManager::Instance();
    // Showing banners does not make one ready; only the ready event raised below does.
    EXPECT_FALSE(ads.BannerIsReady());
    world.Sdk().RaiseBannerStatus(96);
    world.Sdk().RaiseBannerModalShown();
    world.Sdk().RaiseBannerModalClosed();
    world.Sdk().RaiseBannerReady();
    for (const char* line : {"OnBannerStatusChange(AD Height) : 96", "OnBannersModalViewShownEvent",
                             "OnBannersModalViewClosedEvent", "OnBannerReady"}) {
        // Exactly one line per event: a handler subscribed twice would log twice for a single
        // raise.
        EXPECT_EQ(world.Log().CountContaining(line), 1) << line;
    }
    EXPECT_TRUE(ads.BannerIsReady());
    EXPECT_EQ(ads.GetBannerHeight(), 96);

    ads.RegisterBannerEvents();  // again: still one subscription each
    world.Sdk().RaiseBannerReady();
    // One line from the first raise and one from this raise make 2; a second subscription would
    // have made it 3.
    EXPECT_EQ(world.Log().CountContaining("OnBannerReady"), 2);

    EXPECT_TRUE(AdsHelper::HideBanners());
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Info, "HideBanner -> isSuccess = True"));
    EXPECT_EQ(CallsNamed(world.Sdk(), "HideBanner"), 1);
}

TEST(AdsManager, InterstitialsContinueAtOnceAndPromotionsDoNothing)
{
    TestWorld world;
    AdsManager& ads = *AdsManager::Instance();
    std::vector<std::string> continued;
    ads.ShowInterstitials("StretchComplete", [&] { continued.push_back("unconditional"); });
    // The condition returns false, yet the continuation still runs, so a caller's flow never hangs
    // on it.
    ads.ShowInterstitials("StretchComplete", [&] { continued.push_back("held back"); }, [] { return false; });
    ads.ShowInterstitials("StretchComplete", [&] { continued.push_back("allowed"); }, [] { return true; });
    // A null continuation is accepted and adds nothing, which is why four calls leave three
    // entries.
    ads.ShowInterstitials("StretchComplete", nullptr);
    EXPECT_EQ(continued, (std::vector<std::string>{"unconditional", "held back", "allowed"}));
    EXPECT_EQ(CallsNamed(world.Sdk(), "ShowInterstitial"), 0) << "the publisher never has one ready";

    ads.RegisterPromotionEvents();
    ads.ShowPromotion();
    // Counted after ShowPromotion, so that only a line caused by the ready event itself could
    // change the number.
    const std::size_t lines = world.Log().Lines().size();
    world.Sdk().RaisePromotionReady();
    EXPECT_EQ(world.Log().Lines().size(), lines);
}

TEST(AdsManager, ARewardedRequestForwardsReadinessFromItsCreation)
{
    TestWorld world;
    std::vector<bool> readiness;
    // ShowRV is never called here: forwarding starts when the request is submitted. The request is
    // kept in a local so that it is still alive when readiness changes.
    const auto request = AdsManager::Instance()->SubmitShowRVTask(
        "GiselleUnlock", [](bool) {}, [&](bool ready) { readiness.push_back(ready); });
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->m_location, "GiselleUnlock");
    world.Sdk().SetRewardedReady(false);
    world.Sdk().SetRewardedReady(true);
    EXPECT_EQ(readiness, (std::vector<bool>{false, true}));
}

TEST(QuorvEventManager, SendEventIsACustomAnalyticsEventForTheAnalyticsBackEnd)
{
    TestWorld world;
    QuorvEventManager::SendEvent("level_loaded", {{"level", 4}, {"scene", "Level"}});
    ASSERT_FALSE(world.Sdk().Calls().empty());
    // Only the last call is examined, so calls recorded before the event do not matter.
    const SdkCall& call = world.Sdk().Calls().back();
    EXPECT_EQ(call.name, "CustomEvent");
    EXPECT_EQ(call.params, (AnalyticsParams{{"name", "level_loaded"}, {"level", 4}, {"scene", "Level"}}));
    // The call's target carries the same 4 that was passed as the level parameter.
    EXPECT_EQ(call.target, std::optional<int>(4));
}

TEST_F(DebugAdsTest, TheDebugInterstitialIsMadeOnceAndRunsTheCallbackOfEachShow)
{
    std::vector<int> closed;
    AdsManager& ads = *AdsManager::Instance();
    EXPECT_TRUE(ads.InterstitialShow([&] { closed.push_back(1); }));
    // This raw pointer can be used for the whole test because closing only deactivates the canvas;
    // the second show finds the same object.
    GameObject* canvas = world.Find(DebugInterstitialCanvas::OBJECT_NAME);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsActiveSelf());
    TapOn("DebugInterstitialsCanvas/CloseBtn");
    EXPECT_EQ(closed, std::vector<int>{1});
    EXPECT_FALSE(canvas->IsActiveSelf());

    EXPECT_TRUE(ads.InterstitialShow([&] { closed.push_back(2); }));
    EXPECT_EQ(world.Find(DebugInterstitialCanvas::OBJECT_NAME), canvas) << "the same canvas again";
    TapOn("DebugInterstitialsCanvas/CloseBtn");
    EXPECT_EQ(closed, (std::vector<int>{1, 2})) << "the second show's own callback";
}

TEST_F(DebugAdsTest, WithoutItsTemplateTheDebugInterstitialContinuesAndSaysSo)
{
    // Undoes the registration made by the fixture's constructor, so the canvas cannot be created.
    PrefabRegistry::Clear();
    int continued = 0;
    // The result is false, but the callback still runs exactly once, so the game goes on without
    // the screen.
    EXPECT_FALSE(AdsManager::Instance()->InterstitialShow([&] { ++continued; }));
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "AdsManager->InterstitialShow: no template at Prefabs/DebugInterstitialsCanvas"));
}

TEST_F(DebugAdsTest, TheDebugVideoStandsInForThePublishersAndItsButtonsGiveTheResult)
{
    EXPECT_TRUE(AdsHelper::IsRewardAdReady()) << "always ready in debug-ads mode";
    std::vector<bool> results;
    std::vector<bool> readiness;
    const auto request = AdsHelper::ShowRewardingAd(
        "RomeoUnlock", [&](bool success) { results.push_back(success); }, [&](bool ready) { readiness.push_back(ready); });
    // The debug canvas is reached through the request's interCanvas, which is checked only after
    // this call.
    request->ShowRV();
    EXPECT_EQ(CallsNamed(world.Sdk(), "ShowRewardedVideo"), 0) << "the publisher is not asked";
    ASSERT_TRUE(request->interCanvas);
    EXPECT_EQ(request->interCanvas->GetGameObject().GetName(), DebugRewardedAdsCanvas::OBJECT_NAME);

    TapOn("DebugRewardedAdsCanvas/NoRewardBtn");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(request->interCanvas->GetGameObject().IsActiveSelf());
    // Raised after the refusal to prove that the request still listens: the single false in
    // readiness comes from here.
    world.Sdk().SetRewardedReady(false);
    EXPECT_EQ(readiness, std::vector<bool>{false}) << "a declined video keeps the request listening";

    // The same request can be shown again after a refusal, and its second result is appended to
    // the first.
    request->ShowRV();
    TapOn("DebugRewardedAdsCanvas/RewardBtn");
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "RV回调True"));
    // If the request were still listening, readiness would become {false, true}.
    world.Sdk().SetRewardedReady(true);
    EXPECT_EQ(readiness, std::vector<bool>{false}) << "a watched video ends the forwarding";
}

TEST_F(DebugAdsTest, ADroppedRequestTakesItsDebugVideoWithIt)
{
    int results = 0;
    auto request = AdsHelper::ShowRewardingAd("RomeoUnlock", [&](bool) { ++results; }, [](bool) {});
    request->ShowRV();
    // The handle is copied first, because the request that holds it is gone after the reset.
    const Handle<DebugRewardedAdsCanvas> canvas = request->interCanvas;
    request.reset();
    // The canvas is checked after a step, once the pending destruction has been carried out.
    world.Step();
    EXPECT_FALSE(canvas);
    // Dropping the request reports no result at all, neither a reward nor a refusal.
    EXPECT_EQ(results, 0);
}
