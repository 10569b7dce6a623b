/*
 * Checks the five ballets in three passes: their configuration data, the scene each one builds,
 * and a play-through up to the dance. The table of ballets ties a level number to a configuration
 * number and drives all three tests, so a new ballet needs a row there. The first pass shares one
 * world, while the other two boot a fresh one for each ballet because they look at the level
 * itself.
 */
#include "dancer/MainCameraFlag.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/LevelFunnelMgr.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowLightParticle.h"
#include "minigames/bigshow/BigShowModel.h"
#include "services/config/BigShowConfigData.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/helpers/LoadTool.h"
#include "support/game/BigShowWorld.h"
#include "support/game/RecordedBigShowStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {
struct Ballet {
    int level;  // the last level of its stage in the level sequence
    int show;   // its configuration, "BigShowConfigData_<show>"
    const char* name;
};
const std::vector<Ballet> Ballets{{10, 1, "Giselle"}, {20, 2, "SwanLake"}, {30, 3, "Romeo"}, {40, 4, "Nutcracker"}, {50, 5, "Cinderella"}};

// Searches the states of every layer for an exact, case-sensitive name. The Move stage is asked
// for "end" and the Pose stage for "End", so the two spellings are not interchangeable.
bool HasState(const AnimatorController& controller, std::string_view state)
{
    return std::any_of(controller.GetLayers().begin(), controller.GetLayers().end(),
                       [state](const AnimatorLayer& layer) {
                           return std::any_of(layer.states.begin(), layer.states.end(),
                                              [state](const AnimatorState& s) { return s.name == state; });
                       });
}
}  // namespace

// Every ballet's configuration loads, queues its stages as the show needs (a start, a finale
// last, no stage type twice in a row) and names content that exists.
TEST(BigShowContent, EveryBalletsConfigurationLoadsWithItsContent)
{
    // One booted world serves all the configurations, since they are loaded by show number and not
    // taken from the running level.
    BigShowWorld show(Ballets.front().level);
    ASSERT_TRUE(show.StepUntilStartScreen());
    // Kept outside the loop so that a pose used by two different ballets is caught as well as one
    // used twice in the same show.
    std::set<std::string> targetPoses;
    for (const Ballet& ballet : Ballets) {
        SCOPED_TRACE(ballet.name);
        EXPECT_EQ(LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(ballet.level)->pose_level.front(), ballet.show);
        const auto config = BigShowConfigData::LoadBigShowConfigData(ballet.show);
        ASSERT_TRUE(config);
        const std::vector<BigShowAnimData>& stages = config->m_showAnimData;
        ASSERT_FALSE(stages.empty());
        EXPECT_EQ(stages.front().m_bigShowType, EBigShowType::Start);
        EXPECT_EQ(stages.back().m_bigShowType, EBigShowType::Final);
        // Starts at 1 because each stage is compared with the one before it; a show with a single
        // stage makes no comparison.
        for (std::size_t i = 1; i < stages.size(); ++i) {
            EXPECT_NE(stages[i].m_bigShowType, stages[i - 1].m_bigShowType) << "stage " << i;
        }
        EXPECT_TRUE(Resources::Exists<AudioClip>(config->m_audioStartName)) << config->m_audioStartName;
        EXPECT_TRUE(Resources::Exists<AudioClip>(config->m_audioEndName)) << config->m_audioEndName;
        // The figures are really instantiated, not just looked up by name, and destroyed again so
        // that they do not pile up in the shared world.
        for (const std::string& figure : {config->m_girlRes, config->m_originPose, config->m_targetPose}) {
            GameObject* made = LoadTool::Instantiate(figure, nullptr, LoadTool::TransStayOption::Local);
            EXPECT_NE(made, nullptr) << figure;
            if (made != nullptr) {
                Object::Destroy(*made);
            }
        }
        for (const BigShowAnimData& stage : stages) {
            SCOPED_TRACE(ToString(stage.m_bigShowType));
            const auto controller = Resources::Load<AnimatorController>(stage.m_controller);
            // An assertion, not an expectation, because the checks below dereference the
            // controller.
            ASSERT_TRUE(controller) << stage.m_controller;
            // Crowd audio is optional: an empty name passes, but a name that is given must exist.
            if (!stage.m_crowdAudio.empty()) {
                EXPECT_TRUE(Resources::Exists<AudioClip>(stage.m_crowdAudio)) << stage.m_crowdAudio;
            }
            if (stage.m_bigShowType == EBigShowType::Move) {
                EXPECT_TRUE(HasState(*controller, "end"));
                EXPECT_GE(controller->GetLayers().size(), 2u) << "a second layer for her side steps";
                EXPECT_GE(controller->FindParameter("MoveX"), 0);
            }
            if (stage.m_bigShowType == EBigShowType::Pose) {
                EXPECT_TRUE(HasState(*controller, "End")) << "the rig's ending";
                EXPECT_TRUE(Resources::Load<AnimatorController>(stage.m_poseController)) << stage.m_poseController;
                EXPECT_TRUE(Resources::Load<AnimatorController>(stage.m_baseAnimatorController)) << stage.m_baseAnimatorController;
                EXPECT_TRUE(Resources::Exists<Avatar>(stage.m_avatar)) << stage.m_avatar;
                // The second member of insert's result is false when the name is already in the
                // set, which is how a repeated pose shows up.
                EXPECT_TRUE(targetPoses.insert(stage.m_poseController).second) << "every pose stage has its own pose";
            }
        }
    }
    // Five ballets with two pose stages each make 10, the same two rounds that the play-through
    // test walks and poses.
    EXPECT_EQ(targetPoses.size(), 10u);
}

// Each ballet's scene: five stage roots with their cameras, only the pose camera steering the
// rig's drags, the stage light, floor marks she can walk to, and the performer with her faces.
TEST(BigShowContent, EveryBalletsSceneHasItsStagesMarksAndPerformer)
{
    for (const Ballet& ballet : Ballets) {
        SCOPED_TRACE(ballet.name);
        // Made inside the loop, so each ballet's world is torn down before the next one boots.
        BigShowWorld show(ballet.level);
        ASSERT_TRUE(show.StepUntilStartScreen());
        BigShowLevel& level = BigShowWorld::Level();
        for (EBigShowType type : {EBigShowType::Start, EBigShowType::Move, EBigShowType::Pose, EBigShowType::Dance, EBigShowType::Final}) {
            const Camera* camera = BigShowCamera::FindStageCamera(level.GetRootByShowType(type));
            ASSERT_NE(camera, nullptr) << ToString(type);
            // Comparing two booleans checks both directions: the flag has to be on the pose camera
            // and has to be missing from the other four.
            EXPECT_EQ(camera->GetGameObject().GetComponent<MainCameraFlag>() != nullptr, type == EBigShowType::Pose) << ToString(type);
        }
        const BigShowLightParticle* light = level.GetBigShowLightParticle();
        ASSERT_NE(light, nullptr) << "the environment's stage light";
        EXPECT_TRUE(light->winnerParticle);
        const Vector3 start = BigShowWorld::Performer().GetTransform().GetPosition();
        ASSERT_FALSE(level.m_goals.empty());
        for (const Handle<Transform>& goal : level.m_goals) {
            const Vector3 mark = goal->GetPosition();
            // The bounds are strict, so a mark lying exactly on the edge of her walking area
            // fails.
            EXPECT_TRUE(mark.x > BigShowModel::MinX && mark.x < BigShowModel::MaxX && mark.z > BigShowModel::MinZ &&
                        mark.z < BigShowModel::MaxZ)
                << mark.x << "," << mark.z;
            // The distance is measured on the floor and ignores height: a mark 3 away in x and 4
            // away in z is 5 away. A mark too near her start would leave nothing to walk.
            EXPECT_GT(std::hypot(mark.x - start.x, mark.z - start.z), 1.f) << "a walk to every mark";
        }
        GameObject& performer = BigShowWorld::Performer().GetGameObject();
        const Transform* face = nullptr;
        // Goes through the direct children by index, so an object named "Face" deeper in the
        // hierarchy is not accepted.
        for (int i = 0; i < performer.GetTransform().GetChildCount(); ++i) {
            if (performer.GetTransform().GetChild(i)->GetGameObject().GetName() == "Face") {
                face = performer.GetTransform().GetChild(i);
            }
        }
        ASSERT_NE(face, nullptr) << "a direct child \"Face\"";
        EXPECT_NE(face->GetGameObject().GetComponent<Animation>(), nullptr);
        // Unlike "Face" above, this object may sit below the first level of children. It carries
        // an Animation of its own, and the clips are checked on that one.
        GameObject* faceMesh = GameObjectUtility::FindInChildren(&performer, "girl_face_001");
        ASSERT_NE(faceMesh, nullptr);
        const Animation* faces = faceMesh->GetComponent<Animation>();
        ASSERT_NE(faces, nullptr);
        EXPECT_TRUE(faces->HasClip("face_happy"));
        EXPECT_TRUE(faces->HasClip("girl_face_sad"));
    }
}

// From the start tap to the dance: every walk reaches its mark with the joystick and every pose
// is matched by dragging the handles.
TEST(BigShowContent, EveryBalletPlaysFromItsStartToItsDance)
{
    for (const Ballet& ballet : Ballets) {
        SCOPED_TRACE(ballet.name);
        // Declared before the show, so the recorder is in place before any stage is entered and is
        // destroyed only after the show is gone.
        const RecordedBigShowStage dance(EBigShowType::Dance);
        BigShowWorld show(ballet.level);
        ASSERT_TRUE(show.StepUntilStartScreen());
        ASSERT_TRUE(show.TapStart());
        // Each round has to end in the stage the next step needs: the walk must lead into Pose
        // before the handles can be dragged.
        for (int pose = 0; pose < 2; ++pose) {
            ASSERT_TRUE(show.WalkToMark()) << "walk " << pose + 1;
            ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Pose);
            ASSERT_TRUE(show.PoseByDrags()) << "pose " << pose + 1;
        }
        // Exactly one entry is expected once the second pose is matched; the size is asserted
        // first because front() on an empty list is undefined.
        ASSERT_EQ(dance.Seen().enters.size(), 1u);
        EXPECT_EQ(dance.Seen().enters.front().entryType, EBigShowType::Dance);
    }
}
