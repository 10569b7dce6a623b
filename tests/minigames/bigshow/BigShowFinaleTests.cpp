#include "engine/anim/Animator.h"
#include "engine/math/MathTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/CurrencyUI.h"
#include "engine/tween/Tween.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowFinalState.h"
#include "minigames/bigshow/BigShowFinalUI.h"
#include "minigames/bigshow/BigShowGiftBoxUI.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowLightParticle.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowPoseState.h"
#include "services/player/PlayerDataMgr.h"
#include "support/game/BigShowStages.h"
#include "support/game/BigShowWorld.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/LevelOutcome.h"
#include "support/game/StartedShowTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {
using BigShowStages::FinalStage;
using BigShowStages::GiftBox;
using LevelOutcome::BestStars;
using LevelOutcome::NextLevelLoaded;

constexpr int GiselleLevel = 10;  // its finale dances a closing number
constexpr int SwanLakeLevel = 20;
constexpr int UnknownItem = 99999999;

bool Shown(const GameObject& object) { return object.IsActiveInHierarchy(); }
bool SkipShown() { return Shown(FinalStage().Screen()->m_skipButton->GetGameObject()); }
bool GiftBoxShown() { return Shown(GiftBox().GetGameObject()); }
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

LevelFunnels_Data Row(int level) { return *LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(level); }

class BigShowFinale : public StartedShowTest {
protected:
    void TearDown() override
    {
        BigShowPoseState::m_originPos = Vector3(0.f);
        StartedShowTest::TearDown();
    }
    // The finale from the debug command, with the entry of the stage that runs.
    void AutoComplete()
    {
        GlobalEvent::DispatchEvent("AutoCompleteLevel");
        World().Step();
        ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Final);
    }
};
}  // namespace

// The closing number: the show's closing music and controller and the winner particles; the skip
// shows after 2 s and ends the 16 s number at once; then the story card, three stars, the gift
// box with the row's rewards and coins, the popups and the next level, in that order.
TEST_F(BigShowFinale, TheClosingNumberCanBeSkippedAndTheShowEndsInOrder)
{
    Launch(GiselleLevel);
    ASSERT_TRUE(BigShowStages::SkipToStage(*m_show, EBigShowType::Final));
    const LevelFunnels_Data row = Row(GiselleLevel);
    const int coinsBefore = PlayerDataMgr::Instance()->Currency();
    ASSERT_EQ(row.storyline_reward.size(), 2u);
    for (const int id : row.storyline_reward) {
        ASSERT_FALSE(PlayerDataMgr::Instance()->IsUnlocked(id));
    }

    EXPECT_EQ(LevelFunnelMgr::Instance()->AudioName(), BigShowWorld::Level().BigShowConfig()->m_audioEndName);
    const BigShowLightParticle* light = BigShowWorld::Level().GetBigShowLightParticle();
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->winnerParticle && light->winnerParticle->IsPlaying()) << "the stage light's winner particles";
    EXPECT_TRUE(BigShowWorld::Performer().GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Phrase_1"))
        << "the closing number's controller; now " << BigShowWorld::Performer().GetAnimator()->GetCurrentAnimatorStateInfo(0).name;
    EXPECT_FALSE(SkipShown());
    World().StepSeconds(BigShowFinalState::SkipShownAfter + 0.1f);
    ASSERT_TRUE(SkipShown());
    EXPECT_FALSE(FinalStage().IsBowOver()) << "the closing number lasts 16 s";

    LevelEndAnswers::TapOnScreen(World(), FinalStage().Screen()->m_skipButton->GetGameObject());
    EXPECT_TRUE(FinalStage().IsBowOver());
    EXPECT_FALSE(Tween::IsTweening(BigShowWorld::Level().GetGameObject())) << "the bow's timer is cancelled";

    // Up to the gift box: the story card first, then the stars, then the coin display.
    ASSERT_TRUE(BigShowStages::AnswerEndUntil(World(), [] { return GiftBoxShown(); }, 900));
    EXPECT_EQ(Prefs::GetInt(ToString(row.storyline), 0), 1) << "the story card was shown and closed";
    EXPECT_EQ(BestStars(GiselleLevel), BigShowFinalState::ShowStars);
    EXPECT_TRUE(Shown(CurrencyUI::Instance()->GetGameObject()));
    EXPECT_TRUE(BigShowWorld::Level().m_playPreviousBGM);
    EXPECT_EQ(GiftBox().m_rewardIds, row.storyline_reward);
    EXPECT_EQ(m_spy->Count("NextFunnel"), 0);

    ASSERT_TRUE(BigShowStages::AnswerEndUntil(World(), [] { return NextLevelLoaded(GiselleLevel); }));
    for (const int id : row.storyline_reward) {
        EXPECT_TRUE(PlayerDataMgr::Instance()->IsUnlocked(id)) << id;
    }
    EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + row.level_coin);
    EXPECT_EQ(m_spy->Count("NextFunnel"), 1);
    EXPECT_EQ(LevelOutcome::SdkCallCount(World(), "MissionCompleted"), 1);
}

// One page per known reward, each unlocked as the player moves on; an id the item table does not
// know gets no page and stays locked; then the coin page.
TEST_F(BigShowFinale, TheGiftBoxHandsOutOnePagePerKnownRewardThenTheCoins)
{
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<std::string> pages;
    };
    const std::vector<Case> cases{
        {"known, unknown, known", {10000023, UnknownItem, 30000014}, {"Midnight Tutu", "Pearl Pins"}},
        {"no rewards", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(SwanLakeLevel);
        AutoComplete();
        // The debug command keeps the walk's entry, which asks for no closing number: a 2 s bow.
        World().StepSeconds(BigShowFinalState::BowSeconds - 0.1f);
        EXPECT_FALSE(FinalStage().IsBowOver());
        World().StepSeconds(0.2f);
        EXPECT_TRUE(FinalStage().IsBowOver());
        ASSERT_TRUE(BigShowStages::AnswerEndUntil(World(), [] { return GiftBoxShown(); }, 900));
        GiftBox().m_rewardIds = c.ids;  // before the box is opened
        ASSERT_TRUE(BigShowStages::TapOpen(World()));

        std::vector<std::string> pages;
        while (pages.size() <= c.ids.size()) {
            ASSERT_TRUE(World().StepUntil([] { return LevelEndAnswers::IsOnScreen(GiftBox().m_nextButton.Get()); }, 600));
            if (!GiftBox().m_currency->GetText().empty()) {
                break;  // the coin page
            }
            World().StepSeconds(BigShowGiftBoxUI::FadeSeconds);
            EXPECT_TRUE(GiftBox().CanNext());
            EXPECT_FLOAT_EQ(GiftBox().m_itemNameShadow->GetColor().a, BigShowGiftBoxUI::ShadowAlpha);
            pages.push_back(GiftBox().m_itemName->GetText());
            ASSERT_TRUE(BigShowStages::TapNext(World()));
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(GiftBox().m_currency->GetText(), std::to_string(Row(SwanLakeLevel).level_coin));
        EXPECT_TRUE(GiftBox().m_itemName->GetText().empty()) << "the coin page shows no item name";
        for (const int id : c.ids) {
            EXPECT_EQ(PlayerDataMgr::Instance()->IsUnlocked(id), id != UnknownItem) << id;
        }
        const int coinsBefore = PlayerDataMgr::Instance()->Currency();
        ASSERT_TRUE(BigShowStages::TapNext(World()));
        ASSERT_TRUE(World().StepUntil([] { return !GiftBoxShown(); }, 400));
        EXPECT_EQ(PlayerDataMgr::Instance()->Currency(), coinsBefore + Row(SwanLakeLevel).level_coin);
    }
}

// The finale films her from the pose stages' offset; without one it leaves its camera where the
// scene put it, and a camera straight above her pelvis keeps its direction instead of turning
// into nonsense.
TEST_F(BigShowFinale, WithoutAPoseOffsetTheCameraStaysAndALookWithNoHorizontalDirectionIsSkipped)
{
    Launch(SwanLakeLevel);
    ASSERT_TRUE(m_show->WalkToMark());  // the walk's camera is recorded
    ASSERT_NE(BigShowWorld::Level().GetRecordCamera(), nullptr);
    BigShowPoseState::m_originPos = Vector3(0.f);
    GameObject* finalRoot = BigShowWorld::Level().GetRootByShowType(EBigShowType::Final);
    const Vector3 scenePlace = BigShowCamera::FindStageCamera(finalRoot)->GetTransform().GetPosition();
    AutoComplete();
    Transform& camera = FinalStage().StageCamera()->GetTransform();
    EXPECT_EQ(camera.GetPosition(), scenePlace);
    World().Step();
    const Vector3 pelvis = BigShowWorld::Performer().GetPelvis()->GetPosition();
    const Vector3 toPelvis = glm::normalize(Vector3(pelvis.x - scenePlace.x, 0.f, pelvis.z - scenePlace.z));
    EXPECT_NEAR(glm::dot(camera.GetForward(), toPelvis), 1.f, 1e-3f) << "it faces her pelvis, level";

    camera.SetPosition(pelvis + Vector3(0.f, 2.f, 0.f));
    const Vector3 forward = camera.GetForward();
    World().Step();
    EXPECT_TRUE(IsFinite(camera.GetForward()));
    EXPECT_NEAR(glm::dot(camera.GetForward(), forward), 1.f, 1e-4f);
}

// With the pose stages' offset the camera stands at her position plus that offset.
TEST_F(BigShowFinale, APoseOffsetPlacesTheFinaleCameraBesideHer)
{
    Launch(SwanLakeLevel);
    ASSERT_TRUE(m_show->WalkToMark());
    const Vector3 offset{0.4f, 1.2f, 3.f};
    BigShowPoseState::m_originPos = offset;
    AutoComplete();
    const Vector3 expected = BigShowWorld::Performer().GetTransform().GetPosition() + offset;
    const Vector3 at = FinalStage().StageCamera()->GetTransform().GetPosition();
    EXPECT_NEAR(glm::distance(at, expected), 0.f, 1e-4f);
}
