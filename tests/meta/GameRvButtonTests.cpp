/*
 * Drives a rewarded-video button through tap, video and result, with the SDK's answers given by
 * hand. A tap sends a request for the button's placement and pauses the music; the result calls
 * the success or the failure callback and resumes it. The tests also cover a second tap, missing
 * videos, a new placement while a video shows, a destroyed button and the analytics hooks.
 * Requests and results need frames to arrive, so taps and results are followed by steps before
 * anything is checked.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/TextTip.h"
#include "meta/GameRvButton.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/QuorvEventManager.h"
#include "services/ads/RVEvent.h"
#include "support/game/EventSpy.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A rewarded-video button on the menu, with its callbacks counted, and the SDK answering only
// when the test resolves the video.
class GameRvButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_world = std::make_unique<MenuWorld>();
        // Without this the videos could end on their own, and no test could look at the time while
        // one shows.
        m_world->AnswerVideosByHand();
        {
            BuildContext context;
            m_button = Handle<GameRvButton>(BuildGameRvButton(context, m_world->PopupRoot(), "Rv", "CLAIM", "Test_Claim",
                                                              Vector2(0.f), Vector2(300.f, 100.f)));
        }
        m_button->OnRewardAdsSuccess = [this] { ++m_successes; };
        m_button->OnRewardAdsFailed = [this] { ++m_failures; };
        m_button->OnRvStateChangeAction = [this](bool ready) { m_readiness.push_back(ready); };
        m_world->World().Step();
    }

    // Fires the click event itself, so a tap reaches the handler even while the button is grey.
    void Tap() { m_button->GetComponent<Button>()->OnClick().Invoke(); }
    std::optional<std::string> Pending() { return m_world->World().Sdk().PendingVideo(); }
    // Ends the video that shows; its result arrives on the next frame.
    void Resolve(bool watched)
    {
        m_world->World().Sdk().ResolveVideo(watched);
        m_world->World().Step(2);
    }
    // The event carries one flag: true pauses the music, false resumes it. Both are counted since
    // the fixture was made.
    int PauseSignals(bool pause) const
    {
        int count = 0;
        for (const auto& d : m_spy.Dispatches()) {
            count += d.key == "PauseGameMusic" && EventArg<bool>(d.args, 0) == pause ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<MenuWorld> m_world;
    Handle<GameRvButton> m_button;
    // Made together with the fixture, so it already listens when SetUp() builds the world.
    EventSpy m_spy;
    int m_successes = 0;
    int m_failures = 0;
    // Every readiness change in order of arrival, so a doubled notification shows as an extra
    // entry.
    std::vector<bool> m_readiness;
};

}  // namespace

TEST_F(GameRvButtonTest, AWatchedVideoGrantsOnceAndTheButtonStaysInertUntilBoundAgain)
{
    Tap();
    m_world->World().Step(2);
    EXPECT_EQ(Pending(), "Test_Claim");
    EXPECT_EQ(PauseSignals(true), 1);
    Tap();
    m_world->World().Step(2);
    EXPECT_EQ(PauseSignals(true), 1) << "a second tap while the video shows is ignored";

    Resolve(true);
    EXPECT_EQ(m_successes, 1);
    EXPECT_EQ(m_failures, 0);
    EXPECT_EQ(PauseSignals(false), 1);
    EXPECT_TRUE(m_world->World().Log().Contains("RV END SUCCESS...."));

    // A video is made available again, so the missing second video below is due to the button and
    // not to an empty supply.
    m_world->SetVideoReady(true);
    Tap();
    m_world->World().Step(2);
    EXPECT_FALSE(Pending().has_value()) << "no second video after a watched one";
    EXPECT_EQ(m_successes, 1);

    // Binding again, even to the same placement, is what makes a used button work once more.
    m_button->InitRvEvent("Test_Claim");
    Tap();
    m_world->World().Step(2);
    EXPECT_EQ(Pending(), "Test_Claim") << "bound again, it plays again";
}

TEST_F(GameRvButtonTest, AFailedVideoGrantsNothingAndTheButtonCanBeTappedAgain)
{
    Tap();
    m_world->World().Step(2);
    Resolve(false);
    EXPECT_EQ(m_successes, 0);
    EXPECT_EQ(m_failures, 1);
    // The click mark is cleared after a failure, so the next tap is accepted without binding
    // again.
    EXPECT_FALSE(m_button->IsClicked());
    EXPECT_EQ(PauseSignals(false), 1) << "the music comes back after a failed video too";
    EXPECT_TRUE(m_world->World().Log().Contains("RV END FAILE...."));

    m_world->SetVideoReady(true);
    Tap();
    m_world->World().Step(2);
    ASSERT_EQ(Pending(), "Test_Claim");
    Resolve(true);
    EXPECT_EQ(m_successes, 1);
    EXPECT_EQ(m_failures, 1);
}

TEST_F(GameRvButtonTest, WhileNoVideoIsReadyItIsGreyAndATapOnlyShowsTheToast)
{
    m_world->SetVideoReady(false);
    m_world->World().Step();
    EXPECT_FALSE(m_button->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(m_button->m_bg->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(m_button->m_bgGrey->GetGameObject().IsActiveSelf());
    // The listener was told as well, so whoever owns the button can follow its state.
    EXPECT_EQ(m_readiness.back(), false);

    Tap();
    m_world->World().Step(2);
    EXPECT_NE(TextTip::Showing(TextTip::AD_UNAVAILABLE), nullptr);
    EXPECT_FALSE(Pending().has_value());
    // No video starts, so the music must not be paused: nothing would bring it back.
    EXPECT_EQ(PauseSignals(true), 0);

    m_world->SetVideoReady(true);
    EXPECT_TRUE(m_button->GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(m_button->m_bg->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(m_button->m_bgGrey->GetGameObject().IsActiveSelf());
}

TEST_F(GameRvButtonTest, RebindingCancelsTheOldRequestSoItsResultAndReadinessNeverArrive)
{
    Tap();
    m_world->World().Step(2);
    ASSERT_EQ(Pending(), "Test_Claim");
    // Bound to a new placement while the old video still shows, which is the case where a late
    // result could reach the wrong request.
    m_button->InitRvEvent("Other_Claim");
    m_world->World().Step(2);
    EXPECT_FALSE(Pending().has_value()) << "the old video is closed with its request";
    EXPECT_EQ(PauseSignals(false), 1) << "and the music it paused comes back";
    // Answers after the old request has gone; the success count must stay at 0.
    m_world->World().Sdk().ResolveVideo(true);
    m_world->World().Step(2);
    EXPECT_EQ(m_successes, 0);

    // Drops the changes recorded so far. One listener then gives two entries for the two switches
    // below, while a leftover one would make it four.
    m_readiness.clear();
    m_world->World().Sdk().SetRewardedReady(false);
    m_world->World().Sdk().SetRewardedReady(true);
    EXPECT_EQ(m_readiness, (std::vector<bool>{false, true})) << "one request listens, not two";

    Tap();
    m_world->World().Step(2);
    EXPECT_EQ(Pending(), "Other_Claim");
    // Destroyed while its video is pending, so the result and the readiness change that follow
    // have no button to report to.
    Object::Destroy(m_button->GetGameObject());
    m_world->World().Step(2);
    EXPECT_FALSE(m_button);
    m_world->World().Sdk().ResolveVideo(true);
    m_world->World().Sdk().SetRewardedReady(false);
    m_world->World().Step(2);
    EXPECT_EQ(m_successes, 0) << "a destroyed button is never called back";
}

TEST_F(GameRvButtonTest, TheAnalyticsHooksGetThePlacement)
{
    std::vector<std::string> calls;
    // The hooks are static and capture a local list by reference, so they have to be reset before
    // this test ends; otherwise a later test would write to a list that no longer exists.
    QuorvEventManager::OnRvImpression = [&](const std::string& at) { calls.push_back("impression " + at); };
    QuorvEventManager::OnRvClicked = [&](const std::string& at) { calls.push_back("clicked " + at); };
    QuorvEventManager::OnRvWatched = [&](const std::string& at) { calls.push_back("watched " + at); };
    // The button was already active before the hooks were set. Switching it off and on makes it
    // report an impression that the hook can see.
    m_button->SetActive(false);
    m_button->SetActive(true);
    Tap();
    m_world->World().Step(2);
    Resolve(true);
    // The order matters too: the impression comes with showing, the click with the tap, and the
    // watched call only after the video has ended.
    EXPECT_EQ(calls, (std::vector<std::string>{"impression Test_Claim", "clicked Test_Claim", "watched Test_Claim"}));
    QuorvEventManager::OnRvImpression = nullptr;
    QuorvEventManager::OnRvClicked = nullptr;
    QuorvEventManager::OnRvWatched = nullptr;
}
