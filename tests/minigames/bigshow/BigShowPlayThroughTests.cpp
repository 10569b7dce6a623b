#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowPoseState.h"
#include "support/game/BigShowWorld.h"
#include "support/game/RecordedBigShowStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
constexpr int Giselle = 10;

float FloorDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

// From a save at the first ballet: the start tap, a walk to each mark with the joystick and a pose
// matched by handle drags after each, up to the dance. The stage objects are made once per type
// and the second walk and pose run on the first ones again, heading for the second mark.
TEST(BigShowPlayThrough, WalksAndPosesThroughGiselleToTheDance)
{
    BigShowPoseState::m_originPos = Vector3(0.f);
    const RecordedBigShowStage dance(EBigShowType::Dance);
    const RecordedBigShowStage finale(EBigShowType::Final);
    BigShowWorld show(Giselle);
    ASSERT_TRUE(show.StepUntilStartScreen());
    BigShowLevel& level = BigShowWorld::Level();
    EXPECT_EQ(dance.Seen().objectsMade, 1);
    EXPECT_EQ(finale.Seen().objectsMade, 1);
    const BigShowState* walk = level.GetState(EBigShowType::Move).get();
    const BigShowState* pose = level.GetState(EBigShowType::Pose).get();
    ASSERT_NE(walk, nullptr);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(level.GetRecordCamera(), nullptr) << "no walk has ended yet";

    ASSERT_TRUE(show.TapStart());
    std::vector<EBigShowType> stages{BigShowWorld::Stage()};
    for (std::size_t mark = 0; mark < level.m_goals.size(); ++mark) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(level.GetGoal(), level.m_goals[mark].Get());
        ASSERT_TRUE(show.WalkToMark());
        EXPECT_LT(FloorDistance(BigShowWorld::Performer().GetTransform().GetPosition(), level.m_goals[mark]->GetPosition()),
                  std::sqrt(BigShowModel::ArrivalDistanceSquared));
        EXPECT_EQ(level.GetRecordCamera(), &BigShowCamera::FindStageCamera(level.GetRootByShowType(EBigShowType::Move))->GetTransform())
            << "the walk hands its camera on";
        stages.push_back(BigShowWorld::Stage());
        ASSERT_TRUE(show.PoseByDrags());
        stages.push_back(BigShowWorld::Stage());
    }
    EXPECT_EQ(stages, (std::vector<EBigShowType>{EBigShowType::Move, EBigShowType::Pose, EBigShowType::Move, EBigShowType::Pose,
                                                EBigShowType::Dance}));
    EXPECT_EQ(level.GetState(EBigShowType::Move).get(), walk);
    EXPECT_EQ(level.GetState(EBigShowType::Pose).get(), pose);
    ASSERT_EQ(dance.Seen().enters.size(), 1u);
    EXPECT_EQ(dance.Seen().enters.front().entryType, EBigShowType::Dance);
    EXPECT_EQ(dance.Seen().enters.front().goalIndex, 1) << "both poses moved the mark on, up to the last";
    EXPECT_EQ(level.QueuedStageCount(), 1u) << "only the finale is left";
    EXPECT_TRUE(finale.Seen().enters.empty());
}
