#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowLightParticle.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowMoveState.h"
#include "minigames/bigshow/BigShowOutfit.h"
#include "services/config/BigShowConfigData.h"
#include "support/game/BigShowStages.h"
#include "support/game/BigShowWorld.h"
#include "support/game/EventSpy.h"
#include "support/game/LevelOutcome.h"
#include "support/game/RecordedBigShowStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr int Giselle = 10;  // the first ballet level; it stages BigShowConfigData_1

// Giselle's shipped configuration with its stage queue replaced by `types`.
std::string GiselleWithStages(const std::vector<EBigShowType>& types) { return BigShowStages::ShowWithStages(1, types); }

EBigShowType CurrentType() { return BigShowWorld::Level().CurrentAnimData()->m_bigShowType; }

// No stage is registered for the type while this lives; the one before comes back after.
class WithoutStage {
public:
    // A stage that makes no state object: the game's own registration at start-up leaves it in place.
    explicit WithoutStage(EBigShowType type)
        : m_type(type), m_replaced(BigShowLevel::RegisterStateType(type, [] { return std::shared_ptr<BigShowState>(); }))
    {
    }
    ~WithoutStage()
    {
        if (m_replaced) {
            BigShowLevel::RegisterStateType(m_type, m_replaced);
        } else {
            BigShowLevel::UnregisterStateType(m_type);
        }
    }
    WithoutStage(const WithoutStage&) = delete;
    WithoutStage& operator=(const WithoutStage&) = delete;

private:
    EBigShowType m_type;
    BigShowLevel::StateFactory m_replaced;
};
}  // namespace

TEST(BigShowLevel, StartsOnItsFirstStageOnceAndWaitsForTheTap)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    show.World().Step(5);
    EXPECT_EQ(show.World().Log().CountContaining("State Enter ： Start"), 1) << "the first frame's advance does not enter it again";
    EXPECT_EQ(BigShowWorld::Stage(), EBigShowType::Start);
    EXPECT_EQ(CurrentType(), EBigShowType::Start);
    EXPECT_EQ(BigShowWorld::Level().QueuedStageCount(), 6u) << "the start entry is off the queue";
    const GameObject* start = BigShowWorld::Level().GetRootByShowType(EBigShowType::Start);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->IsActiveSelf());
    for (EBigShowType other : {EBigShowType::Move, EBigShowType::Pose, EBigShowType::Dance, EBigShowType::Final}) {
        EXPECT_FALSE(BigShowWorld::Level().GetRootByShowType(other)->IsActiveSelf()) << ToString(other);
    }
}

TEST(BigShowLevel, TheStartTapStartsTheShowMusicAndTheFirstWalk)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    EXPECT_EQ(LevelFunnelMgr::Instance()->AudioName(), BigShowWorld::Level().BigShowConfig()->m_audioStartName);
    EXPECT_EQ(LevelOutcome::SdkCallCount(show.World(), "MissionStarted"), 1);
    EXPECT_EQ(Prefs::GetInt("PreviousLevel"), Giselle);
    EXPECT_EQ(CurrentType(), EBigShowType::Move);
    EXPECT_TRUE(BigShowWorld::Level().GetRootByShowType(EBigShowType::Move)->IsActiveSelf());
    EXPECT_FALSE(BigShowWorld::Level().GetRootByShowType(EBigShowType::Start)->IsActiveSelf());
}

// The debug command jumps to the finale with the running stage's entry; the queue stays, and no
// stage that ends later can move the show on again: one finale.
TEST(BigShowLevel, AutoCompleteEntersTheFinaleOnceWithTheRunningEntry)
{
    RecordedBigShowStage finale(EBigShowType::Final);
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    const std::size_t queued = BigShowWorld::Level().QueuedStageCount();
    GlobalEvent::DispatchEvent("AutoCompleteLevel");
    ASSERT_EQ(finale.Seen().enters.size(), 1u);
    EXPECT_EQ(finale.Seen().enters.front().entryType, EBigShowType::Move) << "the walk's entry stays current";
    EXPECT_EQ(BigShowWorld::Level().QueuedStageCount(), queued);
    EXPECT_TRUE(BigShowWorld::Level().IsFinalEntered());

    GlobalEvent::DispatchEvent("AutoCompleteLevel");
    BigShowWorld::Level().NextState();  // a walk or pose whose ending was still running
    show.World().Step(3);
    EXPECT_EQ(finale.Seen().enters.size(), 1u);
    EXPECT_EQ(BigShowWorld::Stage(), EBigShowType::Final);
    EXPECT_EQ(BigShowWorld::Level().QueuedStageCount(), queued);
}

TEST(BigShowLevel, SendsTheLevelSequenceOnOnce)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    EventSpy spy;
    BigShowWorld::Level().NextFunnel();
    BigShowWorld::Level().NextFunnel();
    EXPECT_EQ(spy.Count("NextFunnel"), 1);
}

// A queue entry whose stage is not registered is logged and skipped; the queue moves on.
TEST(BigShowLevel, SkipsAnEntryWithoutAStage)
{
    RecordedBigShowStage finale(EBigShowType::Final);
    const WithoutStage noDance(EBigShowType::Dance);
    BigShowWorld show(Giselle, 1, GiselleWithStages({EBigShowType::Start, EBigShowType::Dance, EBigShowType::Final}));
    ASSERT_TRUE(show.StepUntilStartScreen());
    ASSERT_TRUE(show.TapStart());
    EXPECT_TRUE(show.World().Log().Contains(ELogLevel::Error, "BigShowLevel->NextState: no stage is registered for Dance"));
    ASSERT_EQ(finale.Seen().enters.size(), 1u);
    EXPECT_EQ(finale.Seen().enters.front().entryType, EBigShowType::Final);
}

TEST(BigShowLevel, TheFloorMarkAdvancesUpToTheLastMark)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    BigShowLevel& level = BigShowWorld::Level();
    ASSERT_EQ(level.m_goals.size(), 2u);
    EXPECT_EQ(level.GetGoal(), level.m_goals[0].Get());
    level.IncreaseGoalIndex();
    EXPECT_EQ(level.GetGoal(), level.m_goals[1].Get());
    level.IncreaseGoalIndex();  // more poses than marks: every later walk heads for the last one
    EXPECT_EQ(level.GetGoal(), level.m_goals[1].Get());
}

// A scene without floor marks is a content error: logged, and the walk does not start.
TEST(BigShowLevel, AShowWithoutMarksLogsAndDoesNotWalk)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    BigShowLevel& level = BigShowWorld::Level();
    level.m_goals.clear();
    level.IncreaseGoalIndex();
    EXPECT_EQ(level.GoalIndex(), 0);
    EXPECT_EQ(level.GetGoal(), nullptr);
    EXPECT_TRUE(show.World().Log().Contains(ELogLevel::Error, "BigShowLevel->GetGoal: the scene has no floor marks"));
    ASSERT_TRUE(show.TapStart());
    const Vector3 before = BigShowWorld::Performer().GetTransform().GetPosition();
    show.HoldStick(Vector2(0.f, -1.f), 30);
    show.Release();
    const auto* walk = static_cast<const BigShowMoveState*>(level.GetState(EBigShowType::Move).get());
    EXPECT_FALSE(walk->CanMove());
    EXPECT_EQ(BigShowWorld::Performer().GetTransform().GetPosition(), before);
}

TEST(BigShowLevel, HoldsDragTargetsInsideTheHeightBand)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    BigShowLevel& level = BigShowWorld::Level();
    level.m_rect = Vector4(7.f, 8.f, 2.f, -1.f);  // the band may be given either way round
    struct Case {
        Vector3 in, out;
    };
    for (const Case& c : std::vector<Case>{{{0.3f, 3.f, -2.f}, {0.3f, 2.f, -2.f}},
                                           {{-1.f, -4.f, 5.f}, {-1.f, -1.f, 5.f}},
                                           {{0.f, 0.5f, 0.f}, {0.f, 0.5f, 0.f}}}) {
        EXPECT_EQ(level.AlignMoveRange(c.in), c.out) << c.in.y;
    }
    EXPECT_TRUE(level.CheckIgnoreAnchor(EAnchorUIType::Pelvis));
    EXPECT_FALSE(level.IsCoupleLevel());
}

TEST(BigShowLevel, TheInterstitialPointsRunTheirContinuationAtOnce)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    int runs = 0;
    for (int i = 0; i < 4; ++i) {  // three placements, then none left
        BigShowWorld::Level().ShowInterstitialAd([&runs] { ++runs; }, false);
    }
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(LevelOutcome::SdkCallCount(show.World(), "ShowInterstitial"), 0);
}

// Leaving before the finale hands back the music gives back the funnel's music; leaving after
// it asks the menu to open the wardrobe.
TEST(BigShowLevel, LeavingTheSceneRestoresTheMusicOrOpensTheWardrobe)
{
    for (const bool handedBack : {false, true}) {
        BigShowWorld show(Giselle);
        ASSERT_TRUE(show.StepUntilStartScreen());
        const std::string menuMusic = LevelFunnelMgr::Instance()->AudioName();
        ASSERT_TRUE(show.TapStart());
        BigShowWorld::Level().m_playPreviousBGM = handedBack;
        GameBeginUI* begin = GameMainUIManager::Instance()->GameBeginUI();
        begin->m_autoShowDress = false;
        Object::Destroy(BigShowWorld::Level().GetGameObject());
        show.World().Step();
        EXPECT_EQ(begin->m_autoShowDress, handedBack);
        EXPECT_EQ(LevelFunnelMgr::Instance()->AudioName() == menuMusic, !handedBack) << handedBack;
    }
}

// An outfit id stored for the shows that the item table no longer holds (an update removed it)
// reads as the player's own choice, for the performer and the thumbnail dancer alike.
TEST(BigShowOutfit, AStaleShowItemReadsAsTheStoredChoice)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    struct Case {
        int stored;
        int read;
    };
    const int cloth = BigShowWorld::Level().BigShowConfig()->m_suitIds.at(0);  // the show's cloth
    for (const Case& c : std::vector<Case>{{0, 0}, {cloth, cloth}, {99999999, 0}}) {
        Prefs::SetInt(BigShowOutfit::KeyOf(EItemType::Cloth), c.stored);
        EXPECT_EQ(BigShowOutfit::StoredId(EItemType::Cloth), c.read) << c.stored;
    }
    EXPECT_TRUE(show.World().Log().Contains(ELogLevel::Warning, "BigShow_Cloth names item 99999999"));
    EXPECT_EQ(BigShowOutfit::KeyOf(EItemType::Shoe_Equip), "BigShow_Shoe_Equip");
}

// The stage light of the environment follows her across the floor at its own height.
TEST(BigShowLightParticle, FollowsThePerformersPelvisAtItsHeight)
{
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    BigShowLightParticle* light = BigShowWorld::Level().GetBigShowLightParticle();
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->winnerParticle) << "the finale's particles";
    ASSERT_TRUE(show.TapStart());
    show.HoldStick(Vector2(1.f, -0.5f), 40);
    show.Release();
    const Vector3 pelvis = BigShowWorld::Performer().GetPelvis()->GetPosition();
    const Vector3 at = light->GetTransform().GetPosition();
    EXPECT_NEAR(at.x, pelvis.x, 1e-3f);
    EXPECT_NEAR(at.z, pelvis.z, 1e-3f);
    EXPECT_NEAR(at.y, 4.f, 1e-3f);
}
