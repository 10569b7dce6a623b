/*
 * Drives the result panel that offers three times the earned coins for a video, or the plain coins
 * on a decline, and checks what it shows and reports. The fixture builds the panel in a MenuWorld
 * with videos answered by hand, connects both result callbacks to one list and shows 1250 coins.
 * Tests then finish or fail a video, or decline, and compare the list. A separate test follows the
 * swinging pointer frame by frame up to the tap.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/GameRvButton.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "sdk/publisher/PublisherSdk.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Both outcomes end up in m_results: a claim as its coin amount, a decline as -1. One comparison
// therefore checks which outcome came, in what order and how often.
class ResultPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_world = std::make_unique<MenuWorld>();
        m_world->AnswerVideosByHand();
        {
            // The context lives only in this block, so it is destroyed before the panel is shown
            // or stepped.
            BuildContext context;
            m_panel = &BuildResultPanelCoins(context, m_world->PopupRoot(), "Test_Multiplier");
        }
        // The callbacks are set before the coins are shown, so no result can arrive without a
        // receiver.
        m_panel->OnCoinResult = [this](int coins) { m_results.push_back(coins); };
        m_panel->OnContinueResult = [this] { m_results.push_back(-1); };
        m_panel->ResultCoinShow(1250);
        m_world->World().Step();
    }

    void WatchVideo(bool watched) { m_world->PlayVideo(*m_panel->m_RvClaim, watched); }
    // Invokes the click event directly instead of tapping the screen, so a repeated press reaches
    // the panel's handler too.
    void Decline() { m_panel->m_noThanks->OnClick().Invoke(); }

    std::unique_ptr<MenuWorld> m_world;
    ResultPanelCoins_multiplier* m_panel = nullptr;
    std::vector<int> m_results;
};
}  // namespace

TEST_F(ResultPanelTest, OffersThreeTimesTheCoinsAndReportsOnce)
{
    // The same amount appears in two formats: this label groups the thousands, the one at the
    // bottom does not.
    EXPECT_EQ(m_panel->m_currencyShow->GetText(), "1,250");
    EXPECT_EQ(m_panel->m_BottomCoinText->GetText(), "1250");
    EXPECT_EQ(m_panel->m_Coins_multiplier_noRV->GetText(), "3750");
    EXPECT_EQ(ResultPanelCoins_multiplier::GetMultiplierCoin, 3750);

    WatchVideo(true);
    Decline();
    EXPECT_EQ(m_results, (std::vector<int>{3750})) << "the decline after the video changes nothing";
    EXPECT_TRUE(m_panel->IsClicked());

    Object::Destroy(m_panel->GetGameObject());
    // The destroyed panel goes with the next step. The multiplied amount is static and would
    // outlive it, so it has to be back at 0.
    m_world->World().Step();
    EXPECT_EQ(ResultPanelCoins_multiplier::GetMultiplierCoin, 0);
}

TEST_F(ResultPanelTest, AFailedVideoLeavesTheChoiceOpenAndSwingsThePointerAgain)
{
    WatchVideo(false);
    EXPECT_TRUE(m_results.empty());
    // Taken after the failed video, so a difference ten frames later means that the pointer moves
    // again.
    const float before = m_panel->m_PointerAni->GetAnchoredPosition().x;
    m_world->World().Step(10);
    EXPECT_NE(m_panel->m_PointerAni->GetAnchoredPosition().x, before) << "the pointer swings again";
    Decline();
    // The second decline must add nothing, which leaves a single -1 in the list.
    Decline();
    EXPECT_EQ(m_results, (std::vector<int>{-1}));
}

// The pointer swings over the bar from the moment the panel shows, and a tap on the video button
// stops it on a x3 segment, whatever it was passing: what the panel shows is what it pays.
TEST(ResultPanelPointer, SwingsFromTheShowAndStopsOnTheOfferedFactor)
{
    // Different delays catch the pointer at different places on the bar, so stopping on x3 cannot
    // be a matter of timing.
    for (const int framesBeforeTap : {1, 9, 18, 27, 36}) {
        SCOPED_TRACE(std::to_string(framesBeforeTap) + " frames before the tap");
        MenuWorld world;
        world.AnswerVideosByHand();
        ResultPanelCoins_multiplier* panel = nullptr;
        {
            BuildContext context;
            panel = &BuildResultPanelCoins(context, world.PopupRoot(), "Test_Multiplier");
        }
        std::vector<int> paid;
        panel->OnCoinResult = [&paid](int coins) { paid.push_back(coins); };
        panel->ResultCoinShow(100);
        RectTransform& pointer = *panel->m_PointerAni;
        std::vector<float> offered;
        // The factor labels are siblings of the pointer, so their anchored x positions can be
        // compared directly with its own. Two of them read x3.
        for (Transform* label : pointer.GetTransform().GetParent()->Children()) {
            if (label->GetGameObject().GetName() == "x3") {
                offered.push_back(label->GetGameObject().GetRectTransform()->GetAnchoredPosition().x);
            }
        }
        ASSERT_EQ(offered.size(), 2u);

        world.World().Step();
        float last = pointer.GetAnchoredPosition().x;
        for (int frame = 0; frame < framesBeforeTap; ++frame) {
            world.World().Step();
            EXPECT_NE(pointer.GetAnchoredPosition().x, last) << "the pointer swings";
            last = pointer.GetAnchoredPosition().x;
        }
        world.PlayVideo(*panel->m_RvClaim, true);
        // Leaves the pointer time to settle on its segment before its position is read.
        world.World().StepSeconds(0.5f);
        const float stopped = pointer.GetAnchoredPosition().x;
        EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [stopped](float x) { return std::abs(x - stopped) < 0.5f; }))
            << "stopped at " << stopped;
        // Three times 100 coins, and a list of one entry also rules out a second payment.
        EXPECT_EQ(paid, std::vector<int>{300});
    }
}
