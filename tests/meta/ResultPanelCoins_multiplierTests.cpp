/*
 * Checks the panel that offers a level's coins three times over in return for a video. SetUp()
 * builds the panel, records both of its callbacks in one list and shows 1250 coins; the tests then
 * answer the video or decline, and read from the list what was reported and how often.
 */
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/GameRvButton.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "sdk/publisher/PublisherSdk.h"
#include "support/game/MenuWorld.h"

#include <gtest/gtest.h>

namespace {
class ResultPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_world = std::make_unique<MenuWorld>();
        // Leaves the outcome of a video to the test, which gives it through WatchVideo().
        m_world->AnswerVideosByHand();
        {
            // The inner block ends the context's life before the panel is put to use.
            BuildContext context;
            m_panel = &BuildResultPanelCoins(context, m_world->PopupRoot(), "Test_Multiplier");
        }
        m_panel->OnCoinResult = [this](int coins) { m_results.push_back(coins); };
        // Declining is recorded as -1, which cannot be taken for a coin amount, so one list shows
        // the kind, number and order of the reports.
        m_panel->OnContinueResult = [this] { m_results.push_back(-1); };
        m_panel->ResultCoinShow(1250);
        m_world->World().Step();
    }

    void WatchVideo(bool watched) { m_world->PlayVideo(*m_panel->m_RvClaim, watched); }
    void Decline() { m_panel->m_noThanks->OnClick().Invoke(); }

    std::unique_ptr<MenuWorld> m_world;
    ResultPanelCoins_multiplier* m_panel = nullptr;
    std::vector<int> m_results;
};
}  // namespace

TEST_F(ResultPanelTest, OffersThreeTimesTheCoinsAndReportsOnce)
{
    EXPECT_EQ(m_panel->m_currencyShow->GetText(), "1,250");
    EXPECT_EQ(m_panel->m_BottomCoinText->GetText(), "1250");
    EXPECT_EQ(m_panel->m_Coins_multiplier_noRV->GetText(), "3750");
    // A static value that outlives the panel, which is why the end of this test checks that
    // destroying the panel, followed by one frame, sets it back to 0.
    EXPECT_EQ(ResultPanelCoins_multiplier::GetMultiplierCoin, 3750);

    WatchVideo(true);
    Decline();
    EXPECT_EQ(m_results, (std::vector<int>{3750})) << "the decline after the video changes nothing";
    EXPECT_TRUE(m_panel->IsClicked());

    Object::Destroy(m_panel->GetGameObject());
    m_world->World().Step();
    EXPECT_EQ(ResultPanelCoins_multiplier::GetMultiplierCoin, 0);
}

TEST_F(ResultPanelTest, AFailedVideoLeavesTheChoiceOpenAndSwingsThePointerAgain)
{
    WatchVideo(false);
    EXPECT_TRUE(m_results.empty());
    // Sampled after the failed video, so a change over the next ten frames must come from the
    // pointer moving again.
    const float before = m_panel->m_PointerAni->GetAnchoredPosition().x;
    m_world->World().Step(10);
    EXPECT_NE(m_panel->m_PointerAni->GetAnchoredPosition().x, before) << "the pointer swings again";
    Decline();
    // The second press must add nothing: the first one has already settled the choice.
    Decline();
    EXPECT_EQ(m_results, (std::vector<int>{-1}));
}
