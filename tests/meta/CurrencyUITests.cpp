/*
 * Checks the coin display from a payout request to the credited balance. A request stores its
 * amount as owed, launches a flight of coins, and credits the player when the first coin lands;
 * the balance change then makes the shown number count up. The tests follow this path by frames or
 * seconds and read the flights, the recorded balance events, the audio log and the stored
 * preferences. Some cut the path short, by destroying the origin or restarting the game, and
 * expect one credit all the same.
 */
#include "engine/audio/AudioLog.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/CurrencyUI.h"
#include "meta/FlyCoin.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/EventSpy.h"
#include "support/game/MenuWorld.h"
#include "support/game/PoseLevelWorld.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Looks the player up anew on every call, because the cases build new worlds and a relaunch starts
// the game over.
PlayerDataMgr& Player() { return *PlayerDataMgr::Instance(); }

// The flights now in the air from the coin display's own origin.
std::vector<FlyCoin*> Flights(MenuWorld& world)
{
    // A payout given an origin of its own launches under that transform and is not found here.
    return world.Coins().m_CurrentFlyOrigin->GetGameObject().GetComponentsInChildren<FlyCoin>();
}

int CoinsInTheAir(const std::vector<FlyCoin*>& flights)
{
    int coins = 0;
    for (FlyCoin* flight : flights) {
        for (const Handle<Transform>& coin : flight->coins) {
            // A coin's handle turns false once its object is gone, so this counts the coins that
            // have not landed.
            coins += coin ? 1 : 0;
        }
    }
    return coins;
}

// The balance changes the display was told of, as (new, old) pairs.
std::vector<std::pair<int, int>> BalanceChanges(const EventSpy& spy)
{
    std::vector<std::pair<int, int>> changes;
    for (const auto& dispatch : spy.Dispatches()) {
        if (dispatch.key == "GameCurrencyChange") {
            changes.emplace_back(EventArg<int>(dispatch.args, 0), EventArg<int>(dispatch.args, 1));
        }
    }
    return changes;
}

}  // namespace

TEST(CurrencyUI, APayoutCreditsItsAmountOnceWhenTheFirstLaunchedCoinLands)
{
    MenuWorld world;
    Player().SetCurrency(100);
    world.World().StepSeconds(1.2f);
    EventSpy spy;
    world.Coins().AddCurrency(50);

    int frame = 0;
    int launchFrame = -1;
    float firstLanding = 0.f;
    int creditFrame = -1;
    for (; frame < 180 && creditFrame < 0; ++frame) {
        world.World().Step();
        const auto flights = Flights(world);
        if (launchFrame < 0 && !flights.empty()) {
            launchFrame = frame;
            firstLanding = flights.front()->FirstFlytoTime;
        }
        if (Player().Currency() != 100) {
            creditFrame = frame;
            // Flights and balance are read after the same step, so at least one coin must already
            // be missing.
            EXPECT_LT(CoinsInTheAir(flights), FlyCoin::CoinCount) << "credited before a coin landed";
        }
    }
    ASSERT_GE(launchFrame, 0);
    ASSERT_GE(creditFrame, 0);
    EXPECT_GE(firstLanding, FlyCoin::MinDelay + FlyCoin::FlyTime);
    EXPECT_LE(firstLanding, FlyCoin::MaxDelay + FlyCoin::FlyTime);
    // Seconds become frames at 60 a second: a first landing 1.1 s after launch would mean a credit
    // 66 frames after it, give or take 1.5.
    EXPECT_NEAR(creditFrame - launchFrame, firstLanding * 60.f, 1.5f) << "credited as the first launched coin lands";
    EXPECT_EQ(Player().Currency(), 150);

    world.World().StepSeconds(2.f);
    EXPECT_EQ(BalanceChanges(spy), (std::vector<std::pair<int, int>>{{150, 100}})) << "one credit, once";
    EXPECT_TRUE(Flights(world).empty()) << "the flight removes itself once every coin has landed";
}

TEST(CurrencyUI, PayoutsInFlightTogetherEachCreditTheirOwnAmount)
{
    struct Case {
        int framesBetween;
    };
    // Zero frames puts both requests in the same frame; 30 starts the second half a second later.
    for (const Case& c : std::vector<Case>{{0}, {1}, {30}}) {
        MenuWorld world;
        Player().SetCurrency(0);
        EventSpy spy;
        int callbacks = 0;
        world.Coins().AddCurrency(30, [&] { ++callbacks; });
        world.World().Step(c.framesBetween);
        world.Coins().AddCurrency(70, [&] { ++callbacks; });
        world.World().StepSeconds(3.f);

        EXPECT_EQ(Player().Currency(), 100) << c.framesBetween;
        EXPECT_EQ(callbacks, 2) << c.framesBetween;
        const auto changes = BalanceChanges(spy);
        ASSERT_EQ(changes.size(), 2u) << c.framesBetween;
        // Each pair gives new minus old. If the 70 lands first, the pairs (70, 0) and (100, 70)
        // give 70 and 30, so sorting makes the order of landing irrelevant.
        std::vector<int> credited{changes[0].first - changes[0].second, changes[1].first - changes[1].second};
        std::sort(credited.begin(), credited.end());
        EXPECT_EQ(credited, (std::vector<int>{30, 70})) << c.framesBetween;
    }
}

TEST(CurrencyUI, TheBalanceStaysWithinItsBoundsAndTheCountStopsThere)
{
    struct Case {
        int start;
        int amount;
        int balance;
        const char* text;
    };
    // 99990 + 50 would be 100040 and is cut to 99999; a negative amount is ignored, not
    // subtracted, and zero changes nothing.
    for (const Case& c : std::vector<Case>{
             {99990, 50, 99999, "99,999"}, {0, 200000, 99999, "99,999"}, {1200, -500, 1200, "1,200"}, {5, 0, 5, "5"}}) {
        MenuWorld world;
        Player().SetCurrency(c.start);
        world.World().StepSeconds(1.5f);
        world.Coins().AddCurrency(c.amount);
        world.World().StepSeconds(3.5f);
        EXPECT_EQ(Player().Currency(), c.balance) << c.start << " + " << c.amount;
        EXPECT_EQ(world.Coins().ShownCurrency(), c.balance) << c.start << " + " << c.amount;
        EXPECT_EQ(world.Coins().m_currency->GetText(), c.text) << c.start << " + " << c.amount;
    }
}

TEST(CurrencyUI, TheShownBalanceCountsToTheNewOneWithTheCounterSound)
{
    MenuWorld world;
    Player().SetCurrency(1000);
    world.World().StepSeconds(1.2f);
    EXPECT_EQ(world.Coins().m_currency->GetText(), "1,000");
    // Setting 1000 has already run one count, whose sounds must not be in the tally below.
    world.World().Audio().Clear();

    // Credits the player directly, without a flight, so the count starts at once. It takes about a
    // second: half of that shows about 1500, and 1.1 s the full 2000.
    Player().AddCurrency(1000);
    world.World().StepSeconds(0.5f);
    const int halfway = world.Coins().ShownCurrency();
    EXPECT_GT(halfway, 1400);
    EXPECT_LT(halfway, 1600);
    EXPECT_EQ(world.Coins().m_currency->GetText(), FormatNumberN0(halfway));
    world.World().StepSeconds(0.6f);
    EXPECT_EQ(world.Coins().ShownCurrency(), 2000);
    EXPECT_EQ(world.Coins().m_currency->GetText(), "2,000");
    const AudioLog& audio = world.World().Audio();
    EXPECT_EQ(audio.Count(EAudioAction::Play, CurrencyUI::COUNTER_SOUND), 1) << audio.Dump();
    EXPECT_GE(audio.Count(EAudioAction::Stop, CurrencyUI::COUNTER_SOUND), 1) << audio.Dump();
}

TEST(CurrencyUI, APayoutWhoseOriginGoesAwayIsStillCreditedOnce)
{
    MenuWorld world;
    Player().SetCurrency(10);
    GameObject& origin = GameObject::CreateUI("LevelCoins", &world.PopupRoot());
    world.Coins().AddCurrency(40, &origin.GetTransform());
    // Three frames are enough for the launch and too few for a landing.
    world.World().Step(3);
    EXPECT_EQ(CoinsInTheAir(origin.GetComponentsInChildren<FlyCoin>()), FlyCoin::CoinCount)
        << "the coins start under the given origin";
    // The coins hang under the origin and go with it, so the credit cannot depend on one of them
    // landing.
    Object::Destroy(origin);
    world.World().StepSeconds(2.f);
    EXPECT_EQ(Player().Currency(), 50);
}

TEST(CurrencyUI, ShowingAndHidingFollowTheLockAndTheRecordedState)
{
    MenuWorld world;
    CurrencyUI& coins = world.Coins();
    GameObject& root = *coins.m_root;
    EXPECT_FALSE(root.IsActiveSelf()) << "the display starts hidden";

    coins.BackToOriginShowState();
    EXPECT_FALSE(root.IsActiveSelf()) << "nothing recorded: hidden";
    coins.Show();
    coins.RecorderShowState();
    coins.SetLockState(true);
    // The lock holds back Hide but not HideIgnoreLock. The state was recorded before either, so
    // going back to it shows the display again.
    coins.Hide();
    EXPECT_TRUE(root.IsActiveSelf()) << "a locked display stays";
    coins.HideIgnoreLock();
    EXPECT_FALSE(root.IsActiveSelf());
    coins.SetLockState(false);
    coins.BackToOriginShowState();
    EXPECT_TRUE(root.IsActiveSelf()) << "shown, as recorded";
}

// Payouts are owed from the frame they are asked for until the frame their coins are credited:
// overlapping payouts are owed together, and each credit takes only its own amount off.
TEST(CurrencyUI, PayoutsInFlightAreStoredAsOwedUntilTheirCoinsLand)
{
    MenuWorld world;
    Player().SetCurrency(100);
    world.World().StepSeconds(1.2f);
    world.Coins().AddCurrency(50);
    world.Coins().AddCurrency(30);
    // Read before any step: the debt of 50 + 30 is stored within the calls themselves.
    EXPECT_EQ(Prefs::GetInt(CurrencyUI::PENDING_COINS), 80);
    EXPECT_EQ(Player().Currency(), 100);
    ASSERT_TRUE(world.StepUntilWithin(3.f, [] { return Player().Currency() == 180; }));
    // Once nothing is owed the key is removed, not left at zero.
    EXPECT_FALSE(Prefs::HasKey(CurrencyUI::PENDING_COINS));
}

// Coins still in flight when the game ends are credited once at the next start, and the coins of
// that flight never land on top of them.
TEST(CurrencyUI, CoinsInFlightAtAKillAreCreditedOnceAfterTheRelaunch)
{
    PoseLevelWorld game(1);
    ASSERT_TRUE(game.StepUntilStartScreen());
    const int before = Player().Currency();
    CurrencyUI::Instance()->AddCurrency(40);
    game.World().Step(2);  // the request's frame is saved; no coin has landed yet
    ASSERT_EQ(Player().Currency(), before);
    game.World().Relaunch();
    ASSERT_TRUE(game.StepUntilStartScreen());
    EXPECT_EQ(Player().Currency(), before + 40);
    EXPECT_FALSE(Prefs::HasKey(CurrencyUI::PENDING_COINS));
    // Longer than a flight, so a coin that survived the relaunch would have landed and been
    // noticed.
    game.World().StepSeconds(3.f);
    EXPECT_EQ(Player().Currency(), before + 40);

    game.World().Relaunch();  // nothing owed any more: nothing more is credited
    ASSERT_TRUE(game.StepUntilStartScreen());
    EXPECT_EQ(Player().Currency(), before + 40);
}
