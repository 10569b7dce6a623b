/*
 * Plays dance levels from launch to level end and checks what the player sees, what is scored and
 * what is saved. The fixture launches a level, waits until the dance has set itself up and only
 * then starts watching events. A test presses start, lets circles come and taps them at a chosen
 * scale; each judgement moves hearts or progress until the dance ends. The ending then runs on its
 * own timers, and a test has to step time or answer the level-end screens before its event
 * arrives. Events are counted as well as awaited, so an ending that runs twice is caught.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "dancer/BackButton.h"
#include "dancer/PoseLevel.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/dance/MiniDanceDownButton.h"
#include "minigames/dance/MiniDanceUI.h"
#include "minigames/dance/MiniGame_Dance.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/DanceWorld.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelOutcome.h"
#include "support/game/LevelEndAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
using LevelOutcome::BestStars;
using LevelOutcome::NextLevelLoaded;
using LevelOutcome::SdkCallCount;

// Shipped dance levels: 14 is the first (with the first-time guide), 22 the second, 42 the fourth.
constexpr int GuideLevel = 14;
constexpr int PlainLevel = 22;
constexpr float PerfectTap = 0.52f;  // inside the Perfect band 0.46..0.58
constexpr float EarlyTap = 0.9f;     // above every band: a miss
// Bounds the tapping loop, so a dance that never ends fails its test instead of hanging it.
constexpr int MaxCircles = 20;

int ShownHearts()
{
    const auto& hearts = DanceWorld::Screen().m_hearts;
    // Counts hearts by their own flag, so they count even while the parent that holds them is
    // hidden; empty handles don't.
    return static_cast<int>(std::count_if(hearts.begin(), hearts.end(), [](const Handle<GameObject>& h) { return h && h->IsActiveSelf(); }));
}

// Unlike the heart count, this needs every parent to be active as well: a button under a hidden
// panel is not shown.
bool Shown(const GameObject* object) { return object != nullptr && object->IsActiveInHierarchy(); }
bool SkipShown() { return Shown(&DanceWorld::Screen().m_skipButton->GetGameObject()); }
bool BackShown()
{
    const BackButton* back = DanceWorld::Screen().GetGameObject().GetComponentInChildren<BackButton>(true);
    // A screen without a back button counts as not showing one.
    return back != nullptr && Shown(&back->GetGameObject());
}
bool CircleShown() { return DanceWorld::Screen().m_circle->GetGameObject().IsActiveSelf(); }

// A started dance level with the event hub watched.
class DanceLevel : public ::testing::Test {
protected:
    void Launch(int level)
    {
        // The watcher goes before the world it watches. The new one is made only after the dance
        // is ready, so events from the setup are left out and each launch in a loop counts from
        // zero.
        m_spy.reset();
        m_game.reset();  // one engine at a time
        m_game = std::make_unique<DanceWorld>(level);
        ASSERT_TRUE(m_game->StepUntilReady()) << "the dance never set itself up at level " << level;
        m_spy = std::make_unique<EventSpy>();
    }
    TestWorld& World() { return m_game->World(); }
    // Looked up on each call and not kept, so after a retry has loaded the level again a test
    // reads the current dance.
    MiniGame_Dance& Game() { return DanceWorld::Game(); }
    MiniDanceUI& Screen() { return DanceWorld::Screen(); }

    // Taps every circle at `scale` until the dance is over; the number of circles tapped.
    int TapEveryCircleAt(float scale)
    {
        int circles = 0;
        while (!Game().IsGameEnd() && circles < MaxCircles) {
            // A circle that could not be tapped ends the loop uncounted, so the result is the
            // number of taps that were really made. Callers check separately that the dance has
            // ended.
            if (!m_game->TapCircleAt(scale)) {
                break;
            }
            ++circles;
        }
        return circles;
    }

    std::unique_ptr<DanceWorld> m_game;
    // Declared after the world, so it is destroyed before it.
    std::unique_ptr<EventSpy> m_spy;
};

}  // namespace

TEST_F(DanceLevel, PerfectTapsOnEveryCircleWinThreeStarsAndCoinsAndGoOn)
{
    Launch(PlainLevel);
    // Coins and the level's reward are read before play, because the win changes the first and
    // moves on to another level.
    const int coinsBefore = PlayerDataMgr::Instance()->Currency();
    const int levelCoin = LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(PlainLevel)->level_coin;
    EXPECT_FALSE(Shown(Screen().m_heartParent.Get())) << "the hearts wait for the start";
    ASSERT_TRUE(m_game->PressStart());
    EXPECT_EQ(SdkCallCount(World(), "MissionStarted"), 1);
    EXPECT_EQ(ShownHearts(), 3);
    ASSERT_TRUE(Screen().m_timeCount->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Screen().m_timeCount->GetText(), "3") << "the count-down";
    World().StepSeconds(1.f);
    EXPECT_EQ(Screen().m_timeCount->GetText(), "2");
    EXPECT_FALSE(CircleShown()) << "no circle during the count-down";

    const int hits = TapEveryCircleAt(PerfectTap);
    const int pointsPerHit = Game().AddScore();
    EXPECT_EQ(pointsPerHit, 17) << "the second dance level's points per hit";
    // Rounded up, since a partly filled bar needs one more hit: at 17 points, a maximum of 100
    // would take 6 hits, as 5 make only 85.
    EXPECT_EQ(hits, static_cast<int>(std::ceil(Game().Config().m_maxProgress / static_cast<float>(pointsPerHit))));
    ASSERT_TRUE(Game().IsGameEnd());
    EXPECT_EQ(Screen().LastState(), EMiniDanceState::Perfect);
    EXPECT_EQ(Game().Life(), 3);
    // Exact equality also shows that progress stops at the maximum; in that example 6 hits would
    // add up to 102.
    EXPECT_EQ(Game().Progress(), Game().Config().m_maxProgress);
    EXPECT_EQ(ShownHearts(), 3);
    EXPECT_FALSE(BackShown());

    // The closing dance, slower, after 0.7 s; the beat has stopped.
    World().StepSeconds(MiniGame_Dance::WinDelay + 0.1f);
    Animator& animator = *Game().GirlAnimator();
    EXPECT_FLOAT_EQ(animator.GetSpeed(), MiniGame_Dance::ClosingDanceSpeed);
    const auto& pool = Game().Config().m_animatorPool;
    // The dance's own record of the clip is checked first. The animator is checked 1.5 s later,
    // when the blend into that clip is over and its current state can be compared.
    EXPECT_NE(std::find(pool.begin(), pool.end(), Game().CurrentAnimName()), pool.end());
    World().StepSeconds(1.5f);
    EXPECT_NE(std::find(pool.begin(), pool.end(), animator.GetCurrentAnimatorStateInfo(0).name), pool.end())
        << "she dances the closing clip, now " << animator.GetCurrentAnimatorStateInfo(0).name;
    EXPECT_FALSE(CircleShown());
    // Another full beat passes, so a beat still running would have had its turn to ask for a
    // circle.
    World().StepSeconds(MiniGame_Dance::BeatSeconds);
    EXPECT_FALSE(CircleShown()) << "no circle after the win";

    ASSERT_TRUE(m_game->AnswerLevelEndUntil([] { return NextLevelLoaded(PlainLevel); }));
    EXPECT_EQ(BestStars(PlainLevel), 3);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + levelCoin);
    EXPECT_EQ(Prefs::GetInt(MiniGame_Dance::FINISH_TIMES_KEY), 1);
    EXPECT_EQ(m_spy->Count("NextFunnel"), 1);
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 0);
    EXPECT_EQ(SdkCallCount(World(), "MissionCompleted"), 1);

    // What she won is kept on disk.
    World().Step();
    // The relaunch discards what is in memory, so the level, stars and coins below come from what
    // was saved.
    World().Relaunch();
    EXPECT_EQ(Prefs::GetInt(LevelManager::LEVEL_KEY), PlainLevel + 1);
    EXPECT_EQ(BestStars(PlainLevel), 3);
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + levelCoin);
}

// Two possible blend indices, 0 and 1, take turns within each kind of jump.
TEST_F(DanceLevel, PerfectJumpsAlternateTheirBlendIndexIndependentlyOfCoolJumps)
{
    Launch(PlainLevel);
    ASSERT_TRUE(m_game->PressStart());
    std::vector<int> perfect;
    std::vector<int> cool;
    // The order is what tells two counters from a shared one. With separate counters the Perfect
    // jumps give p, 1-p, p. One shared counter would give a, 1-a, a, 1-a, a over the five taps, so
    // the first two Perfect jumps would both read a and the check on perfect[1] would fail.
    for (const float scale : {PerfectTap, 0.7f, PerfectTap, PerfectTap, 0.7f}) {
        ASSERT_TRUE(m_game->TapCircleAt(scale));
        const bool wasPerfect = scale == PerfectTap;
        EXPECT_EQ(Screen().LastState(), wasPerfect ? EMiniDanceState::Perfect : EMiniDanceState::Cool) << scale;
        (wasPerfect ? perfect : cool).push_back(wasPerfect ? Game().PreviousPerfectIndex() : Game().PreviousCoolIndex());
        EXPECT_FLOAT_EQ(Game().GirlAnimator()->GetFloat("BlendIndex"), static_cast<float>(wasPerfect ? perfect.back() : cool.back()));
        // Until the cross-fade is over the animator may still report the state it is leaving, so
        // the jump's name is read a little later.
        World().StepSeconds(MiniGame_Dance::JumpCrossFade + 0.05f);
        EXPECT_TRUE(Game().GirlAnimator()->GetCurrentAnimatorStateInfo(0).IsName(wasPerfect ? "JumpHigh" : "JumpLow")) << scale;
    }
    ASSERT_EQ(perfect.size(), 3u);
    EXPECT_EQ(perfect[1], 1 - perfect[0]);
    EXPECT_EQ(perfect[2], perfect[0]);
    ASSERT_EQ(cool.size(), 2u);
    EXPECT_EQ(cool[1], 1 - cool[0]);
    EXPECT_EQ(Game().Life(), 3) << "Cool is a hit";
    // Five hits at 17 points make 85; the expected value is worked out from AddScore, so it
    // follows the level's points.
    EXPECT_EQ(Game().Progress(), 5 * Game().AddScore()) << "Perfect and Cool score alike";
}

// Hearts go 3, 2, 1, 0: two by tapping too early and the last by not tapping at all, so both kinds
// of miss are shown to cost one.
TEST_F(DanceLevel, MissingUntilTheHeartsRunOutRetriesTheLevel)
{
    Launch(PlainLevel);
    // Compared as a difference, so the test doesn't depend on the count the level starts with.
    const int failsBefore = LevelFunnelMgr::Instance()->FailCount();
    ASSERT_TRUE(m_game->PressStart());
    ASSERT_TRUE(m_game->TapCircleAt(EarlyTap));
    EXPECT_EQ(Screen().LastState(), EMiniDanceState::Miss);
    EXPECT_EQ(Game().Life(), 2);
    EXPECT_EQ(ShownHearts(), 2);
    ASSERT_TRUE(m_game->TapCircleAt(EarlyTap));
    EXPECT_EQ(ShownHearts(), 1);
    // The last circle runs out untouched: it is judged at its end scale, which no band holds.
    ASSERT_TRUE(m_game->StepUntilCircle());
    ASSERT_TRUE(World().StepUntil([this] { return Game().IsGameEnd(); }, 120));
    EXPECT_EQ(Game().Life(), 0);
    EXPECT_EQ(ShownHearts(), 0);
    // The failure is counted as soon as the dance is lost, before the retry is sent.
    EXPECT_EQ(LevelFunnelMgr::Instance()->FailCount(), failsBefore + 1);
    EXPECT_FALSE(BackShown());
    World().StepSeconds(0.5f);
    EXPECT_TRUE(Game().GirlAnimator()->GetCurrentAnimatorStateInfo(0).IsName("girl_sad"));
    // She is already sad, but the retry still waits for its delay. This pins the order: first the
    // animation, then the event.
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 0);

    World().StepSeconds(MiniGame_Dance::FailToRetry);
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 1);
    EXPECT_EQ(m_spy->Count("NextFunnel"), 0);
    EXPECT_EQ(SdkCallCount(World(), "MissionFailed"), 1);
    EXPECT_EQ(BestStars(PlainLevel), 0);
    // The retry event starts a reload, so the dance has to be ready again before its hearts and
    // start button are read.
    ASSERT_TRUE(m_game->StepUntilReady()) << "the level is loaded again";
    EXPECT_EQ(LevelManager::Instance()->CurLevel(), PlainLevel);
    EXPECT_EQ(Game().Life(), Game().Config().m_lifeTimes);
    EXPECT_TRUE(LevelEndAnswers::IsOnScreen(Screen().m_startButton.Get())) << "the retry starts from its start button";
}

// Once the fail count passes one the skip button comes with each circle. When the dance ends, won
// or lost, it goes with the back button, and neither comes back with a circle asked for during the
// ending nor with that circle's tap, which is not judged: only the ending's own event ends the level.
TEST_F(DanceLevel, AnEndedDanceWithdrawsSkipAndBackForGood)
{
    struct Case {
        const char* name;
        float tapAt;
        const char* endEvent;
    };
    for (const Case& c : std::vector<Case>{{"lost", EarlyTap, "RetryFunnel"}, {"won", PerfectTap, "NextFunnel"}}) {
        Launch(PlainLevel);
        // Two failures are added by hand to pass the threshold without playing two lost dances. It
        // is done before the start, as the skip button is decided when a circle comes.
        LevelFunnelMgr::Instance()->AddFailCount();
        LevelFunnelMgr::Instance()->AddFailCount();
        ASSERT_TRUE(m_game->PressStart()) << c.name;
        ASSERT_TRUE(m_game->StepUntilCircle()) << c.name;
        EXPECT_TRUE(SkipShown()) << c.name << ": offered after two lost tries";
        EXPECT_TRUE(BackShown()) << c.name;
        // The same loop ends the dance either way: early taps use up the hearts and perfect taps
        // fill the bar.
        EXPECT_GT(TapEveryCircleAt(c.tapAt), 0) << c.name;
        ASSERT_TRUE(Game().IsGameEnd()) << c.name;
        EXPECT_FALSE(SkipShown()) << c.name;
        EXPECT_FALSE(BackShown()) << c.name;

        // The beat no longer asks for circles here, so the request is sent by hand. It must still
        // show a circle, or the checks on its tap would prove nothing.
        GlobalEvent::DispatchEvent(MiniGame_Dance::DANCE_TRIGGER);
        ASSERT_TRUE(CircleShown()) << c.name << ": a circle during the ending";
        EXPECT_FALSE(SkipShown()) << c.name;
        EXPECT_FALSE(BackShown()) << c.name;
        // Kept from before the tap, so that any judgement of it would show up as a lost heart or
        // as added progress.
        const int life = Game().Life();
        const int progress = Game().Progress();
        LevelEndAnswers::TapOnScreen(World(), Screen().m_downButton->GetGameObject());
        EXPECT_FALSE(SkipShown()) << c.name << ": its tap brings neither back";
        EXPECT_FALSE(BackShown()) << c.name;
        EXPECT_EQ(Game().Life(), life) << c.name << ": and it is not judged";
        EXPECT_EQ(Game().Progress(), progress) << c.name;

        const std::string endEvent = c.endEvent;
        ASSERT_TRUE(m_game->AnswerLevelEndUntil([this, &endEvent] { return m_spy->Count(endEvent) > 0; })) << c.name;
        // Thirty more frames give a second ending, or a late skip or back event, time to arrive
        // before the counts are checked.
        World().Step(30);
        EXPECT_EQ(m_spy->Count(endEvent), 1) << c.name;
        EXPECT_EQ(m_spy->Count("SkipFunnel"), 0) << c.name;
        EXPECT_EQ(m_spy->Count("BackFunnel"), 0) << c.name;
    }
}

// The debug command ends the dance with the hearts she has: the beat stops, no circle comes, and a
// second command, or the win it would have raced, runs no second ending.
TEST_F(DanceLevel, AutoCompleteEndsTheDanceOnceWithTheHeartsLeft)
{
    struct Case {
        const char* name;
        int level;
        bool duringGuidePause;
    };
    // The first case has lost a heart and has a circle open; the second is stopped in the guide's
    // pause with no tap made. They cover an ending with fewer hearts and one that begins while
    // time stands still.
    for (const Case& c : std::vector<Case>{{"mid dance", PlainLevel, false}, {"during the guide's pause", GuideLevel, true}}) {
        Launch(c.level);
        ASSERT_TRUE(m_game->PressStart()) << c.name;
        if (c.duringGuidePause) {
            ASSERT_TRUE(World().StepUntil([this] { return Screen().IsGuidePaused(); }, 600)) << c.name;
        } else {
            ASSERT_TRUE(m_game->TapCircleAt(EarlyTap)) << c.name;
            ASSERT_TRUE(m_game->StepUntilCircle()) << c.name;
        }
        GlobalEvent::DispatchEvent("AutoCompleteLevel");
        EXPECT_TRUE(Game().IsGameEnd()) << c.name;
        EXPECT_FALSE(CircleShown()) << c.name;
        // Matters most in the guide's case: the ending waits on game time, and with the scale left
        // at zero it would never finish.
        EXPECT_EQ(Time::TimeScale(), 1.f) << c.name << ": time runs again";
        // Read now because loading the next level replaces the dance, and its hearts would then be
        // those of a new game.
        const int life = Game().Life();
        World().StepSeconds(MiniGame_Dance::BeatSeconds * 1.5f);
        EXPECT_FALSE(CircleShown()) << c.name << ": the beat has stopped";
        // Sent while the first ending is still under way, when a second one could start beside it.
        GlobalEvent::DispatchEvent("AutoCompleteLevel");
        const int level = c.level;
        ASSERT_TRUE(m_game->AnswerLevelEndUntil([level] { return NextLevelLoaded(level); })) << c.name;
        World().Step(60);
        EXPECT_EQ(m_spy->Count("NextFunnel"), 1) << c.name;
        EXPECT_EQ(SdkCallCount(World(), "MissionCompleted"), 1) << c.name;
        // In the first case one early tap leaves 2 of 3 hearts, so the level is saved with 2
        // stars.
        EXPECT_EQ(BestStars(level), life) << c.name << ": a star per heart left";
    }
}

// On the first dance level the first circle stops at the guide's pause scale and the game stands
// still, music paused, until the player taps; that tap is judged at the pause scale.
TEST_F(DanceLevel, TheGuideFreezesTheFirstCircleUntilTheTap)
{
    Launch(GuideLevel);
    EXPECT_TRUE(Screen().NeedsGuide());
    ASSERT_TRUE(m_game->PressStart());
    ASSERT_TRUE(m_game->StepUntilCircle());
    EXPECT_FALSE(Shown(&Screen().m_downButton->GetGameObject())) << "the button waits for the pause";
    ASSERT_TRUE(World().StepUntil([this] { return Screen().IsGuidePaused(); }, 120));
    EXPECT_EQ(Time::TimeScale(), 0.f);
    // The shipped pause scale is 0.42, inside the low Perfect band 0.40..0.44, which is why the
    // tap that ends the pause counts as Perfect.
    EXPECT_FLOAT_EQ(Screen().CurrentValue(), Game().Config().m_guidePauseScale);
    EXPECT_TRUE(Screen().m_tips->IsActiveSelf()) << "the guide's hint";
    // Frames go on during the two seconds, but at time scale zero they add nothing to game time,
    // so the two readings can be compared exactly.
    const double gameTime = Time::GetTime();
    World().StepSeconds(2.f);
    EXPECT_EQ(Time::GetTime(), gameTime) << "the game stands still";
    EXPECT_TRUE(CircleShown());

    // Tapped directly: the circle is held at the pause scale, so there is no other scale to wait
    // for.
    LevelEndAnswers::TapOnScreen(World(), Screen().m_downButton->GetGameObject());
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_EQ(Screen().LastState(), EMiniDanceState::Perfect) << "judged at the pause scale";
    EXPECT_FALSE(Screen().m_tips->IsActiveSelf());
    // The guide is used up by this tap, and that is what lets the next circle close without a
    // pause.
    EXPECT_FALSE(Screen().NeedsGuide()) << "once only";
    EXPECT_EQ(Game().Progress(), Game().AddScore());
    EXPECT_EQ(Game().AddScore(), Game().Config().m_finishTimes[0]) << "the first dance level's points";

    // The next circle is not held: untouched, it runs out and is judged at its end scale.
    ASSERT_TRUE(m_game->StepUntilCircle(300));
    // A circle left alone ends at scale 0.45, in the gap between the two Perfect bands, so it
    // costs a heart.
    ASSERT_TRUE(World().StepUntil([] { return !CircleShown(); }, 120));
    EXPECT_EQ(Screen().LastState(), EMiniDanceState::Miss);
    EXPECT_EQ(Game().Life(), Game().Config().m_lifeTimes - 1);
}

// The number of dance levels before this one picks the entry in the points table: level 14 has
// none and takes entry 0, level 22 takes entry 1, and level 42, with three before it, asks for
// entry 3.
TEST_F(DanceLevel, PointsPerHitFollowTheDanceLevelsBeforeThisOne)
{
    struct Case {
        int level;
        std::size_t earlier;
    };
    for (const Case& c : std::vector<Case>{{GuideLevel, 0}, {PlainLevel, 1}, {42, 3}}) {
        Launch(c.level);
        const auto& points = Game().Config().m_finishTimes;
        // Past the end of the table the last entry is used again: with three entries, for example,
        // three earlier levels would give index 2.
        EXPECT_EQ(Game().AddScore(), points[std::min(c.earlier, points.size() - 1)]) << "level " << c.level;
    }
}
