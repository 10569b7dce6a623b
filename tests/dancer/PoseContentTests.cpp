// The shipped pose levels: every pose of every pose row of the level table is set up on the rig as
// the pose level sets it up, dragged to its goals through the main camera, and must reach three
// stars with the dancer's own body in the target pose.
#include "MathAssertions.h"
#include "game/RigFixture.h"
#include "dancer/Character.h"
#include "dancer/DescendantSearch.h"
#include "dancer/IKRootBase.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/MainCameraFlag.h"
#include "dancer/ProgressUI.h"
#include "dancer/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"
#include "services/config/GLDCfgMgr.h"
#include "services/config/LevelBaseConfigData.h"
#include "services/config/LevelConfigData.h"
#include "services/config/LevelFunnels.h"
#include "services/config/WinAnimatorData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float MostBeforeDragging = 0.6f;  // the match with every handle picked up where it starts, well short of three stars
constexpr float DistinctGoal = 0.15f;    // two poses differ when one anchor's goal is this far apart
constexpr float BodyTolerance = 0.05f;   // the solved body against the target figure
constexpr float FieldOfView = 40.f;      // the "Level" scene's main camera

// The match the star bar needs for its third star, as the pose level's canvas sets it. It builds
// a world of its own, so no other may be open.
float ThreeStars()
{
    RigFixture rig;
    const auto prefab = PrefabRegistry::Find(UIManager::TEMPLATE_PATH);
    GameObject* canvas = prefab != nullptr ? Object::Instantiate(*prefab) : nullptr;
    const ProgressUI* progress = canvas != nullptr ? canvas->GetComponentInChildren<ProgressUI>(true) : nullptr;
    if (progress == nullptr || progress->m_starProgressValue.size() != 3) {
        ADD_FAILURE() << "the pose level's canvas has no three-star bar";
        return 1.f;
    }
    return progress->m_starProgressValue.back();
}

struct PoseCase {
    int level = 0;                 // the funnel row's level
    std::vector<int> poses;        // its "Level_<n>" assets in order
};

std::vector<PoseCase> PoseRows()
{
    std::vector<PoseCase> rows;
    const auto table = GLDCfgMgr::Instance().GetConfigData<LevelFunnels>("LevelFunnels");
    for (const LevelFunnels_Data& row : table->_datas) {
        if (row.game_types == EGameType::Pose) {
            rows.push_back({row.level, row.pose_level});
        }
    }
    return rows;
}

LevelConfigData Level(int pose)
{
    const auto level = LevelConfigData::LoadLevelConfigData("Level_" + std::to_string(pose));
    EXPECT_TRUE(level) << pose;
    return level.value_or(LevelConfigData{});
}

// The scene's main camera, made on first use, looking towards -z from the level's camera position.
Camera& MainCameraAt(const LevelConfigData& level)
{
    if (MainCameraFlag* flag = MainCameraFlag::Instance(); flag != nullptr && flag->GetCamera() != nullptr) {
        flag->GetCamera()->GetTransform().SetPosition(level.m_cameraPos);
        return *flag->GetCamera();
    }
    GameObject& object = GameObject::Create("Main Camera");
    object.GetTransform().SetPosition(level.m_cameraPos);
    object.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(FieldOfView);
    object.AddComponent<MainCameraFlag>();
    return camera;
}

// The targets the match counts, pelvis first and head next: the pelvis carries the others, and
// the head's turn sets the shoulders the hands are measured from.
std::vector<IKRootBase*> CountedTargets(const Character& girl)
{
    std::vector<IKRootBase*> targets;
    if (girl.m_winType == LevelWinType::Anchor_Position && !girl.GetPelvisFlag()->m_isIgnore) {
        targets.push_back(girl.GetPelvisFlag());
    }
    for (IKRootBase* target : std::vector<IKRootBase*>{girl.GetHeadFlag(), girl.GetLeftFootFlag(), girl.GetRightFootFlag(),
                                                       girl.GetLeftHandFlag(), girl.GetRightHandFlag()}) {
        if (!target->m_isIgnore) {
            targets.push_back(target);
        }
    }
    return targets;
}

// Is a world point inside the part of the screen the interface leaves to the dancer?
bool OnStage(const Camera& camera, Vector3 world)
{
    const Vector3 screen = camera.WorldToScreenPoint(world);
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return screen.z > 0.f && screen.x > 0.03f * w && screen.x < 0.97f * w && screen.y > 0.1f * h && screen.y < 0.85f * h;
}

// Drags the target's handle from where it is to its goal the way a player does: the pointer goes
// down over the node, moves to the goal as the main camera shows it, and lets go.
void DragToGoal(RigFixture& rig, const Camera& camera, IKRootBase& target, const std::string& what)
{
    InputInjector& input = InputInjector::Current();
    const Vector3 from = camera.WorldToScreenPoint(target.GetTransform().GetPosition());
    input.PointerDown(0, {from.x, from.y});
    rig.World().Step();
    target.OnBeginDrag();
    const Vector3 goal = rig.Goal(target);
    EXPECT_TRUE(OnStage(camera, goal)) << what << ": the goal is off the stage";
    const Vector3 to = camera.WorldToScreenPoint(goal);
    input.PointerMove(0, {to.x, to.y});
    rig.World().Step();
    target.OnDraging({0.f, 0.f});
    rig.World().Step();
    target.OnEndDrag();
    input.PointerUp(0, {to.x, to.y});
    rig.World().Step();
}

// Sets one pose up (or the next pose of a row), checks how far its start is from the goal, drags
// every counted handle home and checks the stars and the body.
void PlayPose(RigFixture& rig, const LevelConfigData& level, const LevelBaseConfigData& base, std::size_t start,
              bool next, Vector3 offset, float threeStars, const std::string& what)
{
    rig.PoseAs(level, base, start, offset);
    const Camera& camera = MainCameraAt(level);
    if (next) {
        rig.InitNext();
    } else {
        rig.Init();
    }
    rig.World().Step(2);
    Character& girl = rig.Girl();
    const std::vector<IKRootBase*> counted = CountedTargets(girl);
    ASSERT_GE(counted.size(), 2u) << what << ": fewer than two handles to drag";

    // Picked up where they start, the handles are still far from three stars.
    for (IKRootBase* target : counted) {
        EXPECT_TRUE(OnStage(camera, target->GetTransform().GetPosition())) << what << ": a handle starts off the stage";
        target->OnBeginDrag();
    }
    rig.World().Step();
    EXPECT_LT(girl.CalculateProgress(), MostBeforeDragging) << what << ": the start pose is too close to the target";
    for (IKRootBase* target : counted) {
        target->OnEndDrag();
    }

    for (IKRootBase* target : counted) {
        DragToGoal(rig, camera, *target, what + " " + target->GetGameObject().GetName());
    }
    rig.World().Step(3);
    EXPECT_GE(girl.CalculateProgress(), threeStars) << what;
    for (IKRootBase* target : counted) {
        EXPECT_FLOAT_EQ(target->Progress(), 0.f) << what << " " << target->GetGameObject().GetName();
    }

    // The solved body shows the target: each end bone where the target figure has it, seen from
    // the pelvis; and a level that does not count the pelvis keeps it where the start has it.
    const Vector3 pelvis = RigFixture::Bone(girl.GetGameObject(), "Bip001 Pelvis").GetPosition();
    const Vector3 endPelvis = RigFixture::Bone(rig.EndPose(), "Bip001 Pelvis").GetPosition();
    for (const char* bone : {"Bip001 Head", "Bip001 L Hand", "Bip001 R Hand", "Bip001 L Foot", "Bip001 R Foot"}) {
        const Vector3 solved = RigFixture::Bone(girl.GetGameObject(), bone).GetPosition() - pelvis;
        const Vector3 wanted = RigFixture::Bone(rig.EndPose(), bone).GetPosition() - endPelvis;
        EXPECT_LT(Vec3::Distance(solved, wanted), BodyTolerance) << what << " " << bone;
    }
    if (level.m_winType == LevelWinType::Align_Position) {
        const Vector3 startPelvis = RigFixture::Bone(rig.StartPose(), "Bip001 Pelvis").GetPosition();
        EXPECT_LT(Vec3::Distance(startPelvis, endPelvis), 0.02f) << what << ": the pose moves an uncounted pelvis";
    }
}

// A figure standing or kneeling: her lowest ankle or knee just above the floor.
void ExpectOnTheFloor(GameObject& figure, const std::string& what)
{
    float lowest = 1e9f;
    for (const char* name : {"Bip001 L Foot", "Bip001 R Foot", "Bip001 L Calf", "Bip001 R Calf"}) {
        const Transform* bone = FindDescendant(figure.GetTransform(), name);
        ASSERT_NE(bone, nullptr) << what << " has no " << name;
        lowest = std::min(lowest, bone->GetPosition().y);
    }
    EXPECT_GT(lowest, 0.02f) << what << " sinks into the floor";
    EXPECT_LT(lowest, 0.12f) << what << " floats";
}

// Poses a new figure of a template with a controller, played to the end of its clip.
GameObject& Posed(const std::string& figure, const std::string& controller, Vector3 position = {})
{
    const auto prefab = PrefabRegistry::Find(figure);
    GameObject* posed = prefab != nullptr ? Object::Instantiate(*prefab) : nullptr;
    Animator* animator = posed != nullptr ? posed->GetComponent<Animator>() : nullptr;
    if (animator == nullptr) {
        ADD_FAILURE() << figure << " is no animated figure";
        return GameObject::Create(figure);
    }
    posed->GetTransform().SetPosition(position);
    animator->SetController(Resources::Load<AnimatorController>(controller));
    animator->Update(0.f);
    animator->Update(3.f);
    return *posed;
}

// Each counted anchor's goal on the drag plane, seen from the end pose's pelvis.
std::map<std::string, Vector3> Goals(RigFixture& rig)
{
    std::map<std::string, Vector3> goals;
    const Vector3 pelvis = RigFixture::Bone(rig.EndPose(), "Bip001 Pelvis").GetPosition();
    for (const char* bone : {"Bip001 Head", "Bip001 L Hand", "Bip001 R Hand", "Bip001 L Foot", "Bip001 R Foot"}) {
        const Vector3 offset = RigFixture::Bone(rig.EndPose(), bone).GetPosition() - pelvis;
        goals[bone] = Vector3(offset.x, offset.y, 0.f);
    }
    goals["pelvis"] = Vector3(pelvis.x, pelvis.y, 0.f);
    return goals;
}

}  // namespace

TEST(PoseContent, EveryPoseOfEveryPoseRowReachesThreeStarsByDragging)
{
    const float threeStars = ThreeStars();
    std::vector<PoseCase> rows;
    {
        RigFixture rig;
        rows = PoseRows();
    }
    ASSERT_GE(rows.size(), 20u);
    for (const PoseCase& row : rows) {
        ASSERT_FALSE(row.poses.empty()) << row.level;
        const LevelConfigData first = Level(row.poses.front());
        // Every start pose the level may choose, each on a fresh stage through the whole row.
        for (std::size_t start = 1; start < first.m_originPoseController.size(); ++start) {
            RigFixture rig;
            const auto base = LevelBaseConfigData::LoadLevelBaseConfigData();
            ASSERT_TRUE(base);
            for (std::size_t i = 0; i < row.poses.size(); ++i) {
                const LevelConfigData level = Level(row.poses[i]);
                const std::size_t pick = std::min(start, level.m_originPoseController.size() - 1);
                const std::string what = "level " + std::to_string(row.level) + " Level_" + std::to_string(row.poses[i]) +
                                         " start " + level.m_originPoseController[pick];
                PlayPose(rig, level, *base, pick, i > 0, Vector3(0.f), threeStars, what);
            }
        }
    }
}

// A second posable dancer stands beside the first; her own pose must be as winnable.
TEST(PoseContent, TheSecondDancerOfATwoDancerLevelReachesThreeStarsToo)
{
    const float threeStars = ThreeStars();
    std::vector<PoseCase> rows;
    {
        RigFixture rig;
        rows = PoseRows();
    }
    int couples = 0;
    for (const PoseCase& row : rows) {
        for (int pose : row.poses) {
            LevelConfigData level = Level(pose);
            if (!level.m_isCoupleLevel || level.m_coupleType != ECoupleType::Two_Character) {
                continue;
            }
            ++couples;
            RigFixture rig;
            const auto base = LevelBaseConfigData::LoadLevelBaseConfigData();
            ASSERT_TRUE(base);
            const Vector3 offset = level.m_couplePosition;
            level.m_poseController = level.m_couplePoseController;
            PlayPose(rig, level, *base, 1, false, offset, threeStars, "second dancer of Level_" + std::to_string(pose));
            EXPECT_GT(Vec3::Distance(offset, Vector3(0.f)), 0.9f) << "the two dancers overlap";
        }
    }
    EXPECT_GE(couples, 1);
}

// A posed partner holds one of her hands in one of his, in the target pose, and stands or kneels
// on the floor.
TEST(PoseContent, APartnerFigureHoldsHerHandAndStandsOnTheFloor)
{
    RigFixture rig;
    const auto base = LevelBaseConfigData::LoadLevelBaseConfigData();
    ASSERT_TRUE(base);
    int partners = 0;
    for (const PoseCase& row : PoseRows()) {
        for (int pose : row.poses) {
            const LevelConfigData level = Level(pose);
            if (!level.m_isCoupleLevel || level.m_coupleType != ECoupleType::One_Character) {
                continue;
            }
            ++partners;
            const std::string what = "Level_" + std::to_string(pose);
            rig.PoseAs(level, *base, 1);
            GameObject& partner = Posed(level.m_couplePoseRes, level.m_couplePoseController, level.m_couplePosition);
            partner.GetTransform().SetRotation(Quat::Euler(level.m_coupleRotation));

            float grip = 1e9f;
            for (const char* hers : {"Bip001 L Hand", "Bip001 R Hand"}) {
                for (const char* his : {"Bip001 L Hand", "Bip001 R Hand"}) {
                    grip = std::min(grip, Vec3::Distance(RigFixture::Bone(rig.EndPose(), hers).GetPosition(),
                                                         RigFixture::Bone(partner, his).GetPosition()));
                }
            }
            EXPECT_LT(grip, 0.06f) << what << ": the partner does not hold her hand";
            ExpectOnTheFloor(partner, what + " partner");
            Object::Destroy(partner);
        }
    }
    EXPECT_GE(partners, 1);
}

// The finale pair stands on one spot facing the audience; their clips step them apart, both in view.
TEST(PoseContent, TheCoupleFinaleStandsSideBySideInView)
{
    RigFixture rig;
    int couples = 0;
    for (const PoseCase& row : PoseRows()) {
        for (int pose : row.poses) {
            const LevelConfigData level = Level(pose);
            if (!level.m_isCoupleLevel) {
                continue;
            }
            ++couples;
            const std::string what = "Level_" + std::to_string(pose);
            EXPECT_TRUE(level.m_needResetRot) << what << ": the finale pair would keep the partner's facing";
            const Camera& camera = MainCameraAt(level);
            std::vector<Vector3> pelvises;
            for (const auto& [res, controller] : {std::pair{level.m_finialShowGirlPoseRes, level.m_couplePoseWinGirlController},
                                                  std::pair{level.m_finialShowBoyPoseRes, level.m_couplePoseWinBoyController}}) {
                GameObject& figure = Posed(res, controller, level.m_finialShowPosition);
                ExpectOnTheFloor(figure, what + " " + res);
                const Transform* bone = FindDescendant(figure.GetTransform(), "Bip001 Pelvis");
                ASSERT_NE(bone, nullptr) << what << " " << res;
                const Vector3 pelvis = bone->GetPosition();
                EXPECT_TRUE(OnStage(camera, pelvis)) << what << " " << res << " is out of view";
                pelvises.push_back(pelvis);
                Object::Destroy(figure);
            }
            EXPECT_GT(std::abs(pelvises[0].x - pelvises[1].x), 0.9f) << what << ": the finale pair stand in each other";
        }
    }
    EXPECT_EQ(couples, 3);
}

TEST(PoseContent, NoTwoPosesShareTheirGoals)
{
    struct Target {
        std::string name;
        std::map<std::string, Vector3> goals;
    };
    std::vector<Target> targets;
    RigFixture rig;
    const auto base = LevelBaseConfigData::LoadLevelBaseConfigData();
    ASSERT_TRUE(base);
    for (const PoseCase& row : PoseRows()) {
        for (int pose : row.poses) {
            rig.PoseAs(Level(pose), *base, 1);
            targets.push_back({"Level_" + std::to_string(pose), Goals(rig)});
        }
    }
    for (std::size_t a = 0; a < targets.size(); ++a) {
        for (std::size_t b = a + 1; b < targets.size(); ++b) {
            float apart = 0.f;
            for (const auto& [anchor, goal] : targets[a].goals) {
                apart = std::max(apart, Vec3::Distance(goal, targets[b].goals.at(anchor)));
            }
            EXPECT_GE(apart, DistinctGoal) << targets[a].name << " and " << targets[b].name << " ask for the same pose";
        }
    }
}

// Every controller a pose level names exists with the state its player plays: "Pose" for poses,
// "End" for the endings; the funnel's named win animations are in the win list.
TEST(PoseContent, EveryNamedClipAndControllerLoads)
{
    RigFixture rig;
    const auto wins = WinAnimatorData::LoadWinAnimatorData();
    ASSERT_TRUE(wins);
    const auto hasState = [](const std::string& path, const char* state) {
        const auto controller = Resources::Load<AnimatorController>(path);
        return controller != nullptr && controller->GetLayers().front().FindState(state) >= 0;
    };
    const auto table = GLDCfgMgr::Instance().GetConfigData<LevelFunnels>("LevelFunnels");
    for (const LevelFunnels_Data& row : table->_datas) {
        if (row.game_types != EGameType::Pose) {
            continue;
        }
        EXPECT_TRUE(wins->GetAnimatorByName(row.pose_single_win_animator)) << row.level << " " << row.pose_single_win_animator;
        for (int pose : row.pose_level) {
            const LevelConfigData level = Level(pose);
            const std::string what = "Level_" + std::to_string(pose);
            EXPECT_FALSE(level.m_levelTitle.empty()) << what;
            ASSERT_GE(level.m_originPoseController.size(), 2u) << what;
            for (const std::string& path : level.m_originPoseController) {
                EXPECT_TRUE(hasState(path, "Pose")) << what << " " << path;
            }
            EXPECT_TRUE(hasState(level.m_poseController, "Pose")) << what;
            EXPECT_TRUE(hasState(level.m_winController, "End")) << what;
            if (level.m_isCoupleLevel) {
                EXPECT_TRUE(hasState(level.m_couplePoseController, "Pose")) << what;
                EXPECT_TRUE(hasState(level.m_couplePoseWinGirlController, "End")) << what;
                EXPECT_TRUE(hasState(level.m_couplePoseWinBoyController, "End")) << what;
            }
        }
    }
    for (const std::string& path : wins->m_controllers) {
        EXPECT_TRUE(hasState(path, "End")) << path;
        ExpectOnTheFloor(Posed("girlModel/girl_pose_target", path), path);  // her ending keeps her on her feet
    }
}
