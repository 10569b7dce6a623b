/*
 * Exercises the daily reward popup against a movable UTC clock. The state lives in stored
 * preferences: a count of claims made, the times of the last claim and the last showing, and an
 * item still owed. Tests write these keys or advance the clock, reopen the popup so that it reads
 * them again, claim, and then compare counter, balance and visible parts. The counter moves at the
 * tap, whereas coins arrive after a flight and an item through a reward popup, so these must
 * finish before the outcome is read.
 */
#include "DailyRewardWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/time/DateTicks.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/RewardUI.h"
#include "game/EventSpy.h"
#include "meta/GameRvButton.h"

#include <gtest/gtest.h>

namespace {
constexpr std::int64_t Hour = DateTicks::TicksPerHour;

std::string TextOf(TestWorld& world, const std::string& path)
{
    // Hidden objects are not found, so a hidden label makes the comparison fail with a readable
    // text. The path has to name an object that carries a Text.
    GameObject* object = world.Find(path);
    return object != nullptr ? object->GetComponent<Text>()->GetText() : "<hidden>";
}

// The reward popup of a claim, once it is there.
RewardUI* WaitForRewardPopup(DailyRewardWorld& daily)
{
    daily.world.StepUntil([&daily] { return static_cast<bool>(daily.Popup().m_rewardUI); }, 30);
    return daily.Popup().m_rewardUI.Get();
}
}  // namespace

TEST(DailyRewardUI, ShownStateOpensThePopupAtMostOnceADayFromLevelTwelve)
{
    TestWorld world(StartSceneOptions());
    const auto hoursAgo = [&world](int hours) {
        return DateTicks::ToBinaryText(world.Clock().UtcNowTicks() - hours * Hour);
    };
    struct Case {
        const char* name;
        int level;
        int claimedHoursAgo;  // -1: never
        int shownHoursAgo;    // -1: never
        // 0: the popup opens by itself; 1: only the menu button is offered; 2: neither shows.
        int state;
    };
    // Claim and showing have separate windows of 24 hours: 30 hours after a claim the reward is
    // due, but a showing 2 hours ago still holds the popup back, while one 25 hours ago does not.
    for (const Case& c : std::vector<Case>{{"below level 12", 11, -1, -1, 2},
                                           {"never claimed, never shown", 12, -1, -1, 0},
                                           {"claimed two hours ago", 12, 2, -1, 1},
                                           {"claimable, shown two hours ago", 20, 30, 2, 1},
                                           {"claimable, shown yesterday", 20, 30, 25, 0}}) {
        Levels().ChangeCurLevel(c.level);
        // Both keys are cleared first, so that -1 really means never and no time is left over from
        // the case before.
        Prefs::DeleteKey(DailyRewardUI::CLAIM_TIME_KEY);
        Prefs::DeleteKey(DailyRewardUI::SHOWN_TIME_KEY);
        if (c.claimedHoursAgo >= 0) {
            Prefs::SetString(DailyRewardUI::CLAIM_TIME_KEY, hoursAgo(c.claimedHoursAgo));
        }
        if (c.shownHoursAgo >= 0) {
            Prefs::SetString(DailyRewardUI::SHOWN_TIME_KEY, hoursAgo(c.shownHoursAgo));
        }
        EXPECT_EQ(DailyRewardUI::GetShownState(), c.state) << c.name;
    }
}

TEST(DailyRewardUI, BelowLevelTwelveNeitherThePopupNorItsButtonShows)
{
    DailyRewardWorld daily(11);
    EXPECT_FALSE(daily.IsOpen());
    EXPECT_FALSE(GameMainUIManager::Instance()->DailyRewardButton()->IsActiveSelf());
}

// One play of the rules over the clock: each step moves the clock, then claims with the button, a
// tap on the current cell or a video, and names what the counter and the balance then hold.
TEST(DailyRewardUI, ClaimsFollowTheRollingDayOfTheUtcClock)
{
    DailyRewardWorld daily;
    ASSERT_TRUE(daily.IsOpen()) << "a fresh install at level 12 opens the popup by itself";
    EXPECT_TRUE(daily.Cell(1).IsCurrentDay());
    EXPECT_TRUE(daily.Shown("ClaimButton"));
    EXPECT_FALSE(daily.Shown("Discount"));
    std::vector<std::tuple<int, bool, int>> reported;
    GameObject& listener = GameObject::Create("Listener");
    // Collects the claims reported, to be compared at the end: a refused claim must not add an
    // entry.
    DailyRewardUI::OnDailyRewardClaimed.Set(listener, [&reported](int day, bool free, int coins) { reported.emplace_back(day, free, coins); });

    enum class EClaim { Button, Cell, Video };
    struct Step {
        const char* what;
        // Added to the clock on top of the steps before, so 23.9 + 0.0 + 0.1 reaches the 24 hours
        // since the first claim.
        double hoursLater;
        EClaim claim;
        int dayAfter;
        int coinsPaid;
        bool rewardPopup;  // a box: its reward popup is closed before the next step
    };
    const int start = DailyRewardWorld::Coins();
    int paid = 0;
    // Idle days do not pile up: 48 hours allow one claim, which takes the counter from 2 to 3, and
    // the next tap is refused. The video one hour later does not wait for the day to pass and
    // takes it to 4.
    for (const Step& s : std::vector<Step>{{"the first claim", 0.0, EClaim::Button, 1, 50, false},
                                           {"a second claim the same day is refused", 23.9, EClaim::Button, 1, 0, false},
                                           {"the cell refuses it too", 0.0, EClaim::Cell, 1, 0, false},
                                           {"a whole day after the claim it is allowed", 0.1, EClaim::Cell, 2, 80, false},
                                           {"after two idle days still only one claim", 48.0, EClaim::Button, 3, 0, true},
                                           {"the next is refused", 0.0, EClaim::Button, 3, 0, false},
                                           {"a video claims the next day at once", 1.0, EClaim::Video, 4, 100, false}}) {
        daily.world.Clock().AdvanceUtc(s.hoursLater);
        // Without a video a tap on the current cell can only claim for free.
        daily.MakeVideosReady(s.claim == EClaim::Video);
        // Makes the popup read the moved clock and the video state before the claim.
        daily.Reopen();
        switch (s.claim) {
        case EClaim::Button:
            daily.Popup().OnClaimReward();
            break;
        case EClaim::Cell:
            // The counter holds claims made and cells are numbered from 1, so after one claim the
            // current cell is the second.
            daily.Cell(DailyRewardUI::CurrentDay() + 1).OnTap();
            break;
        case EClaim::Video:
            ASSERT_TRUE(daily.Shown("ClaimRVButton_DONTAPPLY")) << s.what;
            daily.world.Tap(DailyRewardWorld::WindowPath + "/ClaimRVButton_DONTAPPLY");
            daily.world.Step(3);
            break;
        }
        if (s.rewardPopup) {
            RewardUI* reward = WaitForRewardPopup(daily);
            ASSERT_NE(reward, nullptr) << s.what;
            reward->OnNoThanksButton();
            daily.world.Step(3);
        }
        daily.LetCoinsLand();
        paid += s.coinsPaid;
        EXPECT_EQ(DailyRewardUI::CurrentDay(), s.dayAfter) << s.what;
        EXPECT_EQ(DailyRewardWorld::Coins(), start + paid) << s.what;
    }
    EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(401)) << "the small box gave the pool's first item";
    // Seven steps give four entries, as the three refusals report nothing. The box reports 0
    // coins, and the flag is false for the video claim.
    EXPECT_EQ(reported, (std::vector<std::tuple<int, bool, int>>{{1, true, 50}, {2, true, 80}, {3, true, 0}, {4, false, 100}}));

    // The video restarted the window: a second after it the countdown shows a whole day less a second.
    const std::int64_t sinceClaim = daily.world.Clock().UtcNowTicks() - DailyRewardUI::ClaimTime();
    // AdvanceUtc takes hours. The shift brings the claim's age to one second and may be negative:
    // with three seconds gone by, the clock goes back two.
    daily.world.Clock().AdvanceUtc(static_cast<double>(DateTicks::TicksPerSecond - sinceClaim) / static_cast<double>(Hour));
    daily.Popup().TickTime();
    EXPECT_TRUE(daily.Shown("Discount"));
    EXPECT_EQ(TextOf(daily.world, DailyRewardWorld::WindowPath + "/Discount/Text_Time"), "23:59:59");
    EXPECT_FALSE(daily.Shown("ClaimButton"));
}

TEST(DailyRewardUI, TheWeekRollsOverToItsOwnRowsAndThenToTheRepeatingOnes)
{
    DailyRewardWorld daily;
    struct Case {
        int day;           // claims made so far
        int currentCell;   // 1..7
        int coins;
    };
    // The cell is the claims made modulo 7, plus 1: 13 gives cell 7, 14 gives cell 1 and 30 gives
    // cell 3. Counts 0 to 6 use the first set of rows, 7 to 13 the second (11 to 17 coins), and
    // from 14 on the repeating one (1001 and up).
    for (const Case& c : std::vector<Case>{{3, 4, 100}, {7, 1, 11}, {13, 7, 17}, {14, 1, 1001}, {30, 3, 1003}}) {
        Prefs::SetInt(DailyRewardUI::DAY_KEY, c.day);
        // Without a claim time the reward is due at once, whatever the case before claimed.
        Prefs::DeleteKey(DailyRewardUI::CLAIM_TIME_KEY);
        daily.Reopen();
        EXPECT_TRUE(daily.Cell(c.currentCell).IsCurrentDay()) << c.day;
        const std::string cell = DailyRewardWorld::WindowPath + "/Day" + std::to_string(c.currentCell);
        EXPECT_EQ(TextOf(daily.world, cell + "/CountText"), "x" + std::to_string(c.coins)) << c.day;
        EXPECT_TRUE(daily.Shown("Day" + std::to_string(c.currentCell) + "/CurrencyReward")) << c.day;
        const int before = DailyRewardWorld::Coins();
        daily.Popup().OnClaimReward();
        daily.LetCoinsLand();
        EXPECT_EQ(DailyRewardWorld::Coins(), before + c.coins) << c.day;
        EXPECT_EQ(DailyRewardUI::CurrentDay(), c.day + 1);
    }
}

TEST(DailyRewardUI, ABoxWithNothingLeftToUnlockPaysItsCoinsAndItsCellShowsThemOnceClaimed)
{
    DailyRewardWorld daily;
    // With both items of the box's pool owned the box has nothing to give, and its cell offers
    // coins before the claim already.
    PlayerDataMgr::Instance()->UnlockItem(401, true);
    PlayerDataMgr::Instance()->UnlockItem(402, true);
    Prefs::SetInt(DailyRewardUI::DAY_KEY, 2);
    daily.Reopen();
    EXPECT_TRUE(daily.Shown("Day3/CurrencyReward"));
    EXPECT_FALSE(daily.Shown("Day3/BoxReward"));
    EXPECT_EQ(TextOf(daily.world, DailyRewardWorld::WindowPath + "/Day3/CountText"), "x100");

    const int before = DailyRewardWorld::Coins();
    daily.Popup().OnClaimReward();
    daily.LetCoinsLand();
    EXPECT_EQ(DailyRewardWorld::Coins(), before + 100);
    EXPECT_EQ(daily.Popup().m_rewardUI.Get(), nullptr) << "no item to show";
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("Surprise_Box_Small", -1), 0);

    // Later, with a pool item free again, the claimed cell still shows the coins it paid.
    daily.world.Clock().AdvanceUtc(25.0);
    // 25 hours on, the fourth cell is current and the third is drawn as claimed.
    daily.Reopen();
    EXPECT_TRUE(daily.Shown("Day3/Claimed"));
    EXPECT_TRUE(daily.Shown("Day3/CurrencyReward"));
}

TEST(DailyRewardUI, AnItemWaitsInItsRewardPopupWhileTheBackKeyAndCloseButtonsWaitForIt)
{
    DailyRewardWorld daily;
    Prefs::SetInt(DailyRewardUI::DAY_KEY, 4);  // the fifth cell: item 501
    daily.Reopen();
    ASSERT_TRUE(daily.Shown("Day5/ItemReward"));
    EventSpy spy;
    daily.Popup().OnClaimReward();
    EXPECT_EQ(DailyRewardUI::CurrentDay(), 5) << "the claim is written at the tap";
    EXPECT_EQ(Prefs::GetInt(DailyRewardUI::OWED_ITEM_KEY), 501) << "owed until its popup closes";
    RewardUI* reward = WaitForRewardPopup(daily);
    ASSERT_NE(reward, nullptr);

    daily.world.Input().PressKey(EKeyCode::Escape);
    daily.world.Step(2);
    daily.Popup().NoNeedButton();
    EXPECT_TRUE(daily.IsOpen()) << "the back key and the close buttons wait for the reward popup";

    // The reward popup's buttons are due after ButtonsDelay; the extra 0.1 s puts the click behind
    // it.
    daily.world.StepSeconds(RewardUI::ButtonsDelay + 0.1f);
    reward->OnClickNextBtn();  // "use"
    daily.world.Step(3);
    EXPECT_FALSE(daily.Popup().m_rewardUI);
    EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(501));
    // The debt goes once the item is unlocked, so a later start has nothing to grant again.
    EXPECT_FALSE(Prefs::HasKey(DailyRewardUI::OWED_ITEM_KEY));
    EXPECT_EQ(Prefs::GetInt("Item"), 3);

    daily.world.Input().PressKey(EKeyCode::Escape);
    daily.world.Step(2);
    EXPECT_FALSE(daily.IsOpen()) << "now the back key closes it";
    EXPECT_EQ(spy.Count("RetryFunnel"), 1) << "the level is rebuilt in the item the player put on";
}

TEST(DailyRewardUI, AClaimIsOneShotHoweverOftenTheButtonAndTheCellAreTapped)
{
    for (const int day : {0, 2}) {  // coins, and a box whose reward popup comes a moment later
        DailyRewardWorld daily;
        Prefs::SetInt(DailyRewardUI::DAY_KEY, day);
        daily.Reopen();
        const int before = DailyRewardWorld::Coins();
        // Three claims within one frame: the first must shut out the other two before any step is
        // run.
        daily.Popup().OnClaimReward();
        daily.Cell(day + 1).OnTap();
        daily.Popup().OnClaimReward();
        EXPECT_FALSE(daily.Shown("ClaimButton")) << day;
        daily.world.Step(20);
        // The counter has moved on, so this cell is now a claimed one and a tap on it must do
        // nothing.
        daily.Cell(day + 1).OnTap();
        daily.LetCoinsLand();
        EXPECT_EQ(DailyRewardUI::CurrentDay(), day + 1) << day;
        // Day 0 pays 50 coins; the box of day 2 gives an item, so the balance stays.
        EXPECT_EQ(DailyRewardWorld::Coins(), before + (day == 0 ? 50 : 0)) << day;
    }
}

TEST(DailyRewardUI, AKillRightAfterAClaimNeitherLosesItsRewardNorRepeatsIt)
{
    DailyRewardWorld daily(DailyRewardUI::DAILY_REWARD_OPEN_DAY, true);
    Prefs::SetInt(DailyRewardUI::DAY_KEY, 4);  // item 501
    daily.Reopen();
    daily.Popup().OnClaimReward();
    ASSERT_NE(WaitForRewardPopup(daily), nullptr);
    // At this point the claim is counted but the item is not yet accepted; the stored debt is what
    // carries it over to the next start.
    daily.world.Relaunch();  // killed with the reward popup open
    daily.Boot();
    EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(501)) << "the owed item is the player's at the next start";
    EXPECT_FALSE(Prefs::HasKey(DailyRewardUI::OWED_ITEM_KEY));
    EXPECT_EQ(DailyRewardUI::CurrentDay(), 5);
    EXPECT_FALSE(DailyRewardUI::NeedShowTips()) << "the claim is not offered again";

    // Coins: the balance and the counter agree after the next start.
    daily.world.Clock().AdvanceUtc(25.0);
    daily.Reopen();
    const int before = DailyRewardWorld::Coins();
    daily.Popup().OnClaimReward();
    daily.LetCoinsLand();
    // Here the coins have landed before the restart, unlike the item above, which was still owed.
    daily.world.Relaunch();
    daily.Boot();
    EXPECT_EQ(DailyRewardWorld::Coins(), before + 150);
    EXPECT_EQ(DailyRewardUI::CurrentDay(), 6);
    EXPECT_FALSE(DailyRewardUI::NeedShowTips());
}

TEST(DailyRewardUI, UnreadableOrFutureTimesNeverBlockTheReward)
{
    DailyRewardWorld daily;
    // Closing the popup first leaves a showing time of just now, which is why state 1 is expected
    // in the loop.
    daily.Popup().NoNeedButton();
    // These include a word, a number beyond 64 bits, a negative one, the largest signed 64-bit
    // value and digits split by a blank. Each must read as an old claim; otherwise one bad value
    // could hold the reward back for good.
    for (const char* stored : {"yesterday", "", "99999999999999999999", "-1", "9223372036854775807", "12 34"}) {
        Prefs::SetString(DailyRewardUI::CLAIM_TIME_KEY, stored);
        EXPECT_TRUE(DailyRewardUI::NeedShowTips()) << '"' << stored << "\" reads as five days ago";
        EXPECT_EQ(DailyRewardUI::GetShownState(), 1) << stored;  // shown just now, so only the button
    }
    EXPECT_TRUE(daily.world.Log().Contains(ELogLevel::Warning, "DailyRewardUI->ReadTime"));

    // A claim, then the clock goes back two days: the claim counts from now, not from the future.
    daily.Reopen();
    daily.Popup().OnClaimReward();
    daily.LetCoinsLand();
    daily.world.Clock().AdvanceUtc(-48.0);
    // The stored claim now lies 48 hours ahead. Reading it returns the present time and also
    // writes that back, as the next check shows; left alone, the player would wait 72 hours
    // instead of 24.
    EXPECT_EQ(DailyRewardUI::ClaimTime(), daily.world.Clock().UtcNowTicks());
    EXPECT_EQ(DateTicks::TryParseBinaryText(Prefs::GetString(DailyRewardUI::CLAIM_TIME_KEY)), daily.world.Clock().UtcNowTicks());
    daily.Popup().TickTime();
    EXPECT_EQ(TextOf(daily.world, DailyRewardWorld::WindowPath + "/Discount/Text_Time"), "24:0:0");
    daily.world.Clock().AdvanceUtc(24.0);
    EXPECT_TRUE(DailyRewardUI::NeedShowTips()) << "a day after the re-based time the reward is due";
}

TEST(DailyRewardUI, TheCountdownCountsWholeHours)
{
    struct Case {
        std::int64_t remaining;
        const char* text;
    };
    // Hours are not wrapped into days, so 26 hours read 26:0:0; parts have no leading zeros, as in
    // 7:5:3; and a time already past stops at zero.
    for (const Case& c : {Case{DateTicks::TicksPerDay - DateTicks::TicksPerSecond, "23:59:59"},
                          Case{26 * Hour, "26:0:0"},
                          Case{7 * Hour + 5 * DateTicks::TicksPerMinute + 3 * DateTicks::TicksPerSecond, "7:5:3"},
                          Case{-Hour, "0:0:0"}}) {
        EXPECT_EQ(DailyRewardUI::CountdownText(c.remaining), c.text) << c.remaining;
    }
}

TEST(DailyRewardUI, AShortWeekOrNoWeekLeavesCellsEmptyUnclaimableAndLogsTheContentError)
{
    DailyRewardWorld daily;
    // Builds a single set of rows that share the given loop value, with counts of 10, 20, 30 and
    // so on.
    const auto table = [](int loop, int rows) {
        auto data = std::make_shared<DailyRewardData>();
        for (int i = 0; i < rows; ++i) {
            DailyRewardData_Data row;
            row.loop = loop;
            row.count = 10 * (i + 1);
            data->_datas.push_back(row);
        }
        return data;
    };
    struct Case {
        const char* what;
        std::shared_ptr<DailyRewardData> data;
        int day;
        int currentCell;  // 0: none
    };
    // With five rows, two claims lead to cell 3, and five claims lead back to cell 1, as there is
    // no sixth row. Without a fitting set, or without a table, no cell is current.
    for (const Case& c : std::vector<Case>{{"five rows, day 3", table(0, 5), 2, 3},
                                           {"five rows, day 6", table(0, 5), 5, 1},
                                           {"no set for the week and no repeating set", table(3, 7), 0, 0},
                                           {"no table", nullptr, 0, 0}}) {
        daily.Popup().m_dailyRewardData = c.data;
        Prefs::SetInt(DailyRewardUI::DAY_KEY, c.day);
        Prefs::DeleteKey(DailyRewardUI::CLAIM_TIME_KEY);
        daily.Reopen();
        for (int cell = 1; cell <= DailyRewardUI::DaysPerWeek; ++cell) {
            EXPECT_EQ(daily.Cell(cell).IsCurrentDay(), cell == c.currentCell) << c.what << " cell " << cell;
        }
        EXPECT_FALSE(daily.Shown("Day6/CurrencyReward")) << c.what << ": past the rows the cell is empty";
        EXPECT_EQ(daily.Shown("ClaimButton"), c.currentCell != 0) << c.what;
        // With no current cell the call must do nothing and leave the counter where it was.
        daily.Popup().OnClaimReward();
        EXPECT_EQ(DailyRewardUI::CurrentDay(), c.day + (c.currentCell != 0 ? 1 : 0)) << c.what;
    }
    EXPECT_TRUE(daily.world.Log().Contains(ELogLevel::Error, "DailyRewardUI->FreshUI: \"DailyRewardData\" has 5 rows for week 0"));
}

TEST(DailyRewardUI, ClosedUnclaimedItReopensByItselfOnlyADayAfterItWasLastShown)
{
    DailyRewardWorld daily;
    GameMainUIManager& menu = *GameMainUIManager::Instance();
    ASSERT_TRUE(daily.IsOpen());
    daily.world.Tap(DailyRewardWorld::WindowPath + "/BackButton");
    EXPECT_FALSE(daily.IsOpen());
    EXPECT_TRUE(menu.DailyRewardButton()->IsActiveSelf()) << "the menu offers it instead";
    EXPECT_TRUE(menu.DailyCanClaimAnchor()->IsActiveSelf()) << "with its badge: the reward is due";

    // The hours add up: the checks come 0, 23.5 and, after the loop, 24.5 hours after the showing.
    for (const double hours : {0.0, 23.5}) {
        daily.world.Clock().AdvanceUtc(hours);
        // Losing and regaining focus is what makes the game look again whether the popup is due; a
        // step after each lets the change be seen.
        daily.world.Input().Focus(false);
        daily.world.Step();
        daily.world.Input().Focus(true);
        daily.world.Step();
        EXPECT_FALSE(daily.IsOpen()) << hours << " h after it was shown";
    }
    daily.world.Clock().AdvanceUtc(1.0);
    daily.world.Input().Focus(false);
    daily.world.Step();
    daily.world.Input().Focus(true);
    daily.world.Step();
    EXPECT_TRUE(daily.IsOpen()) << "a whole day after it was last shown";
    EXPECT_FALSE(menu.DailyRewardButton()->IsActiveSelf());

    // A video that is not watched to the end claims nothing.
    daily.Popup().OnClaimReward();
    // Manual mode leaves the video open until ResolveVideo; false ends it without a reward. The
    // free claim before it brought the counter to 1, and there it must stay.
    daily.world.Sdk().SetVideoMode(EVideoMode::Manual);
    daily.MakeVideosReady(true);
    daily.Reopen();
    daily.world.Tap(DailyRewardWorld::WindowPath + "/ClaimRVButton_DONTAPPLY");
    daily.world.Step(2);
    daily.world.Sdk().ResolveVideo(false);
    daily.world.Step(2);
    EXPECT_EQ(DailyRewardUI::CurrentDay(), 1);
    EXPECT_TRUE(daily.Shown("ClaimRVButton_DONTAPPLY")) << "it can be tried again";
}
