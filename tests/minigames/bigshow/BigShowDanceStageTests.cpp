#include "dancer/MainCameraFlag.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "minigames/bigshow/BigShowDanceDownButtonEffect.h"
#include "minigames/bigshow/BigShowDanceState.h"
#include "minigames/bigshow/BigShowDanceUI.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "sdk/haptics/HapticsRecorder.h"
#include "support/game/BigShowStages.h"
#include "support/game/BigShowWorld.h"
#include "support/game/DanceTaps.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/LevelOutcome.h"
#include "support/game/StartedShowTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {
using BigShowStages::DanceUI;
using BigShowStages::DanceStage;
using LevelOutcome::SdkCallCount;

constexpr int GiselleLevel = 10;  // its finale dances a closing number
constexpr int RomeoLevel = 30;    // its finale is a bow to the dance's last clip
constexpr float PerfectTap = 0.52f;  // inside the Perfect band 0.46..0.58
constexpr float CoolTap = 0.7f;      // inside the Cool band 0.58..0.78
constexpr float EarlyTap = 0.9f;     // above every band: a miss
constexpr int MaxCircles = 12;

bool Shown(const Handle<GameObject>& object) { return object && object->IsActiveInHierarchy(); }
template <class T>
bool Shown(const Handle<T>& component)
{
    return component && component->GetGameObject().IsActiveInHierarchy();
}

int ShownHearts()
{
    const auto& hearts = DanceUI().m_hearts;
    return static_cast<int>(std::count_if(hearts.begin(), hearts.end(), [](const Handle<GameObject>& h) { return h && h->IsActiveSelf(); }));
}

Animator& PerformerAnimator() { return *BigShowWorld::Performer().GetAnimator(); }

bool FailPanelShown() { return Shown(DanceUI().m_noThanks) && Shown(DanceUI().m_RvReJump); }

// A Giselle show moved on to its dance stage, with the event hub watched.
class BigShowDanceStage : public StartedShowTest {
protected:
    void SetUp() override { LaunchToDance(GiselleLevel); }
    void LaunchToDance(int level)
    {
        Launch(level);
        ASSERT_TRUE(BigShowStages::SkipToStage(*m_show, EBigShowType::Dance));
    }

    // Taps every circle at `scale` until the dance is over; the number of circles tapped.
    int TapEveryCircleAt(float scale)
    {
        int circles = 0;
        while (!DanceStage().Round().IsGameEnd() && circles < MaxCircles && DanceTaps::TapCircleAt(World(), DanceUI(), scale)) {
            ++circles;
        }
        return circles;
    }
    // Misses every circle until the hearts run out, then waits for the fail panel.
    void LoseAndWaitForThePanel()
    {
        TapEveryCircleAt(EarlyTap);
        ASSERT_TRUE(DanceStage().Round().IsGameEnd());
        ASSERT_EQ(DanceStage().Round().Life(), 0);
        EXPECT_FALSE(FailPanelShown()) << "the panel waits two seconds";
        World().StepSeconds(BigShowDanceState::FailPanelDelay + 0.1f);
        ASSERT_TRUE(FailPanelShown());
    }
    int ClickLines() const
    {
        const auto& lines = m_show->World().Log().Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.text.rfind("Click : ", 0) == 0; }));
    }
};
}  // namespace

// Perfect and Cool both score fifty and both jump high; a full bar plays the closing clip slower,
// then the crowd, then the finale, where she moves at her own pace again, with or without a
// closing number of its own.
TEST_F(BigShowDanceStage, PerfectOrCoolTapsWinAfterFiftyPointsEachAndMoveTheShowOn)
{
    struct Case {
        int level;
        float scale;
    };
    for (const Case c : {Case{GiselleLevel, PerfectTap}, Case{RomeoLevel, CoolTap}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " scale " << c.scale);
        if (c.level != GiselleLevel) {
            LaunchToDance(c.level);
        }
        const float scale = c.scale;
        const std::string music = LevelFunnelMgr::Instance()->AudioName();
        EXPECT_EQ(DanceUI().m_timeCount->GetText(), "3") << "the count-down starts with the stage";
        EXPECT_FALSE(Shown(DanceUI().m_startButton)) << "no start button in a show";
        EXPECT_EQ(ShownHearts(), static_cast<int>(DanceUI().m_hearts.size()));
        World().StepSeconds(1.5f);
        EXPECT_EQ(LevelFunnelMgr::Instance()->AudioName(), music) << "the show's music plays on through the count-down";

        const int goalBefore = BigShowWorld::Level().GoalIndex();
        const int hits = TapEveryCircleAt(scale);
        const DanceRound& round = DanceStage().Round();
        EXPECT_EQ(round.AddScore(), BigShowDanceState::PointsPerHit);
        EXPECT_EQ(hits, static_cast<int>(std::ceil(round.Config().m_maxProgress / 50.f)));
        ASSERT_TRUE(round.IsGameEnd());
        World().StepSeconds(DanceRound::JumpCrossFade + 0.05f);
        EXPECT_TRUE(PerformerAnimator().GetCurrentAnimatorStateInfo(0).IsName("JumpHigh"))
            << "a Cool jumps high too; now " << PerformerAnimator().GetCurrentAnimatorStateInfo(0).name;

        World().StepSeconds(BigShowDanceState::WinDelay);
        EXPECT_FLOAT_EQ(PerformerAnimator().GetSpeed(), BigShowDanceState::ClosingDanceSpeed);
        const auto& pool = round.Config().m_animatorPool;
        EXPECT_NE(std::find(pool.begin(), pool.end(), round.CurrentAnimName()), pool.end()) << "the closing clip is a dance clip";

        ASSERT_TRUE(m_show->StepUntilStage(EBigShowType::Final, 120));
        EXPECT_EQ(m_spy->Count("NextFunnel"), 0) << "the dance gives no rewards and ends no level";
        const int lastMark = static_cast<int>(BigShowWorld::Level().m_goals.size()) - 1;
        EXPECT_EQ(BigShowWorld::Level().GoalIndex(), std::min(goalBefore + 1, lastMark)) << "leaving the dance moves on to the next mark";
        EXPECT_FLOAT_EQ(PerformerAnimator().GetSpeed(), 1.f) << "the finale does not dance at the closing clip's speed";
    }
}

// A miss costs a heart and a sad face, with haptics but no camera shake; the hearts shown follow.
TEST_F(BigShowDanceStage, AMissCostsAHeartWithoutShakingTheCamera)
{
    const int lives = DanceStage().Round().Config().m_lifeTimes;
    const int mediumBefore = World().Haptics().Count(EHapticType::Medium);
    ASSERT_TRUE(DanceTaps::TapCircleAt(World(), DanceUI(), EarlyTap));
    EXPECT_EQ(DanceStage().Round().Life(), lives - 1);
    EXPECT_EQ(ShownHearts(), lives - 1);
    EXPECT_EQ(DanceUI().LastState(), EMiniDanceState::Miss);
    const Animation* face = BigShowWorld::Performer().m_face.Get();
    ASSERT_NE(face, nullptr) << "the face clips of girl_face_001";
    EXPECT_TRUE(face->IsPlaying("girl_face_sad"));
    EXPECT_EQ(World().Haptics().Count(EHapticType::Medium), mediumBefore + 1);
    const MainCameraFlag* camera = MainCameraFlag::Instance();
    EXPECT_TRUE(camera == nullptr || !camera->IsShaking());
}

// Re-jump: the dance starts over at once, full hearts and an empty bar, the panel gone and the tap
// effect back; every tap afterwards is judged once.
TEST_F(BigShowDanceStage, ReJumpAfterALossDancesAgainFromTheCountDown)
{
    LoseAndWaitForThePanel();
    const BigShowDanceUI& screen = DanceUI();
    EXPECT_FALSE(Shown(screen.m_downButtonEffect)) << "the panel takes the tap area's place";
    EXPECT_FALSE(Shown(screen.m_showCta));

    LevelEndAnswers::TapOnScreen(World(), screen.m_RvReJump->GetGameObject());
    EXPECT_FALSE(FailPanelShown());
    EXPECT_TRUE(Shown(screen.m_downButtonEffect));
    EXPECT_TRUE(screen.m_downButtonEffect->IsEnabled());
    EXPECT_TRUE(Shown(screen.m_showCta));
    EXPECT_FALSE(DanceStage().Round().IsGameEnd());
    EXPECT_EQ(DanceStage().Round().Life(), DanceStage().Round().Config().m_lifeTimes);
    EXPECT_EQ(DanceStage().Round().Progress(), 0);
    EXPECT_FLOAT_EQ(screen.TargetProgress(), 0.f);
    EXPECT_EQ(ShownHearts(), static_cast<int>(screen.m_hearts.size()));
    EXPECT_EQ(screen.m_timeCount->GetText(), "3");
    EXPECT_TRUE(PerformerAnimator().GetCurrentAnimatorStateInfo(0).IsName("girl_jump_idle"));
    EXPECT_EQ(SdkCallCount(World(), "ShowRewardedVideo"), 0) << "re-jump asks for no video";

    const int clicksBefore = ClickLines();
    ASSERT_TRUE(DanceTaps::TapCircleAt(World(), screen, PerfectTap));
    EXPECT_EQ(ClickLines(), clicksBefore + 1) << "the replayed screen judges each tap once";
    EXPECT_EQ(DanceStage().Round().Progress(), BigShowDanceState::PointsPerHit);
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 0);
}

// "No thanks" restarts the show once, however often it is tapped.
TEST_F(BigShowDanceStage, NoThanksRestartsTheShowOnceAfterTheInterstitial)
{
    LoseAndWaitForThePanel();
    Button& noThanks = *DanceUI().m_noThanks;
    const int failedBefore = SdkCallCount(World(), "MissionFailed");
    noThanks.OnClick().Invoke();
    noThanks.OnClick().Invoke();
    World().Step(3);
    EXPECT_EQ(m_spy->Count("RetryFunnel"), 1);
    EXPECT_EQ(SdkCallCount(World(), "MissionFailed"), failedBefore + 1);
    EXPECT_FALSE(FailPanelShown());
}

// A show with two dance stages and a walk between them: the first dance's end moves the walk on to
// the next mark, and the second dance, on the same stage object and screen, judges each tap once.
TEST(BigShowTwoDances, TheSecondDanceJudgesEachTapOnceAndTheFirstAdvancesTheMark)
{
    BigShowWorld show(GiselleLevel, 1,
                      BigShowStages::ShowWithStages(1, {EBigShowType::Start, EBigShowType::Dance, EBigShowType::Move,
                                                        EBigShowType::Dance, EBigShowType::Final}));
    TestWorld& world = show.World();
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    const auto clickLines = [&world] {
        const auto& lines = world.Log().Lines();
        return std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.text.rfind("Click : ", 0) == 0; });
    };
    for (int dance = 0; dance < 2; ++dance) {
        SCOPED_TRACE(dance);
        ASSERT_TRUE(show.StepUntilStage(EBigShowType::Dance, 120));
        EXPECT_EQ(BigShowWorld::Level().GoalIndex(), dance) << "each dance starts at its own mark";
        for (int circles = 0; !DanceStage().Round().IsGameEnd() && circles < MaxCircles; ++circles) {
            const auto before = clickLines();
            ASSERT_TRUE(DanceTaps::TapCircleAt(world, DanceUI(), PerfectTap));
            EXPECT_EQ(clickLines(), before + 1);
        }
        ASSERT_TRUE(DanceStage().Round().IsGameEnd());
        if (dance == 0) {
            ASSERT_TRUE(show.StepUntilStage(EBigShowType::Move, 300));
            EXPECT_EQ(BigShowWorld::Level().GoalIndex(), 1) << "the dance's end moves the show on to the next mark";
            ASSERT_TRUE(show.WalkToMark());
        }
    }
    EXPECT_TRUE(show.StepUntilStage(EBigShowType::Final, 300));
}
