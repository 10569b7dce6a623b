#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/Character.h"
#include "dancer/GameUI.h"
#include "dancer/IKRootBase.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/PoseLevel.h"
#include "dancer/ProgressUI.h"
#include "dancer/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/tween/Tween.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "support/game/EventSpy.h"
#include "support/game/PoseLevelWorld.h"
#include "engine/render/Camera.h"
#include "services/config/GLDCfgMgr.h"
#include "services/config/LevelFunnels.h"

#include <glm/trigonometric.hpp>
#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Every anchor node under the rig's roots: what a set-up left in the scene.
std::vector<std::string> NodesUnderRoots(const PoseLevel& level)
{
    std::vector<std::string> names;
    const auto collect = [&names](const Transform& root, const auto& self) -> void {
        for (Transform* child : root.Children()) {
            if (child->GetGameObject().GetComponent<IKRootBase>() != nullptr && !child->GetGameObject().IsPendingDestroy()) {
                names.push_back(child->GetGameObject().GetName());
            }
            self(*child, self);
        }
    };
    collect(*level.m_root, collect);
    return names;
}

int LiveHandles()
{
    int count = 0;
    for (const Handle<AnchorCtlUI>& anchor : AnchorCtlUIManager::Instance()->GetAnchors()) {
        count += anchor && !anchor->GetGameObject().IsPendingDestroy() ? 1 : 0;
    }
    return count;
}

}  // namespace

// The rig's hooks answer from the configuration of the pose in play when they are called: which
// anchors the player may drag, and the height band of dragged anchors in either order of its ends.
TEST(PoseLevel, TheRigsHooksAnswerForThePoseInPlay)
{
    PoseLevelWorld game(2);
    ASSERT_TRUE(game.StepUntilStartScreen());
    PoseLevel& level = *PoseLevelWorld::Level();

    struct ControlCase {
        bool all;
        std::vector<EAnchorUIType> listed;
        std::set<EAnchorUIType> controllable;
    };
    const std::set<EAnchorUIType> every{EAnchorUIType::Head,     EAnchorUIType::LeftHand,  EAnchorUIType::RightHand,
                                        EAnchorUIType::LeftFoot, EAnchorUIType::RightFoot, EAnchorUIType::Pelvis};
    for (const ControlCase& c : std::vector<ControlCase>{{true, {}, every},
                                                         {false, {EAnchorUIType::LeftHand, EAnchorUIType::Head},
                                                          {EAnchorUIType::LeftHand, EAnchorUIType::Head}},
                                                         {false, {}, {}}}) {
        level.m_levelConfig.m_controlAllNode = c.all;
        level.m_levelConfig.m_controlAnchorUI = c.listed;
        for (EAnchorUIType type : every) {
            EXPECT_EQ(Character::OnCheckIgnoreAnchor.Call(type), c.controllable.contains(type)) << ToString(type);
            EXPECT_EQ(AnchorCtlUI::OnCheckIgnoreAnchor.Call(type), c.controllable.contains(type)) << ToString(type);
        }
    }

    struct BandCase {
        float z, w, y, clamped;
    };
    for (const BandCase& c : std::vector<BandCase>{{0.05f, 2.2f, 3.f, 2.2f}, {2.2f, 0.05f, 3.f, 2.2f}, {2.2f, 0.05f, -1.f, 0.05f},
                                                   {0.05f, 2.2f, 1.f, 1.f}}) {
        level.m_levelBaseConfig.Rect = Vector4(0.f, 0.f, c.z, c.w);
        const Vector3 at(0.3f, c.y, -0.2f);
        for (const Vector3& moved : {IKTargetRoot::OnAlignMoveRange.Call(at), IKTargetHeadRoot::OnAlignMoveRange.Call(at),
                                     IKTargetPelvisRoot::OnAlignMoveRange.Call(at)}) {
            EXPECT_EQ(moved, Vector3(0.3f, c.clamped, -0.2f)) << c.z << ".." << c.w << " at " << c.y;
        }
    }

    level.m_levelConfig.m_isCoupleLevel = true;
    level.m_levelConfig.m_winType = LevelWinType::Anchor_Position;
    level.m_levelConfig.m_targetPoseRot = 37.f;
    level.m_levelConfig.m_rotAxis = Vector3(1.f, 0.f, 0.f);
    EXPECT_TRUE(AnchorCtlUI::OnIsCoupleLevel.Call());
    EXPECT_EQ(IKTargetPelvisRoot::OnLevelWinType.Call(), LevelWinType::Anchor_Position);
    EXPECT_EQ(IKTargetHeadRoot::OnGetRotAngle.Call(), 37.f);
    EXPECT_EQ(IKTargetHeadRoot::OnGetRotAxis.Call(), Vector3(1.f, 0.f, 0.f));
}

// The set-up builds one dancer with her base, origin and target figures, a thumbnail of the target
// and six handles; a missing pose leaves the scene without a dancer or a start screen.
TEST(PoseLevel, SetsUpTheDancerHerFiguresAndTheThumbnail)
{
    PoseLevelWorld game(2);
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.World().StepSeconds(1.f);
    PoseLevel& level = *PoseLevelWorld::Level();
    ASSERT_NE(level.GirlPoseController(), nullptr);
    EXPECT_EQ(level.CouplePoseController(), nullptr);
    ASSERT_NE(level.BasePose(), nullptr);
    EXPECT_EQ(level.BasePose()->GetName(), "BasePose");
    EXPECT_EQ(level.OriginPose()->GetName(), "OriginPose");
    ASSERT_NE(level.TargetPose(), nullptr);
    ASSERT_NE(level.PoseAnimator(), nullptr);
    EXPECT_EQ(level.PoseAnimator()->GetGameObject().GetName(), "PoseGirl");
    EXPECT_EQ(level.PoseAnimator()->GetGameObject().GetTransform().GetParent(), level.m_camera.Get());
    ASSERT_NE(level.Texture(), nullptr) << "the thumbnail is rendered once the figure stood";
    EXPECT_EQ(level.Texture()->GetWidth(), PoseLevel::ThumbnailSize);
    EXPECT_FALSE(level.m_camera->GetParent()->GetGameObject().IsActiveSelf()) << "its camera is off after the capture";
    EXPECT_EQ(NodesUnderRoots(level).size(), 6u);
    EXPECT_EQ(LiveHandles(), 6);
}

// A row of two poses on a level above 1: the end of the first pose re-targets the same nodes and
// handles for the second, shows the start screen again and restarts the bar, which then fills
// from the new pose's match and does not finish the new pose by itself.
TEST(PoseLevel, AChainedPoseReplacesThePreviousPoseOnEveryLevel)
{
    PoseLevelWorld game(8);
    ASSERT_TRUE(game.StepUntilStartScreen());
    ASSERT_EQ(LevelFunnelMgr::Instance()->PoseLevel().size(), 2u) << "level 8 chains two poses";
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    PoseLevel& level = *PoseLevelWorld::Level();
    const std::vector<std::string> nodes = NodesUnderRoots(level);
    IKRootBase* leftHand = level.GirlPoseController()->GetLeftHandFlag();
    EventSpy events;
    game.DragAllToGoals();
    ASSERT_TRUE(game.World().StepUntil([&level] { return level.m_poseIndex == 1; }, 600)) << "three stars end the first pose";
    EXPECT_EQ(events.Count("EndGame"), 1);
    EXPECT_FALSE(level.IsGameEnd());

    ASSERT_TRUE(game.StepUntilStartScreen()) << "the second pose starts from the start screen";
    EXPECT_EQ(NodesUnderRoots(level), nodes) << "the same six nodes, no second set";
    EXPECT_EQ(LiveHandles(), 6);
    EXPECT_EQ(level.GirlPoseController()->GetLeftHandFlag(), leftHand);
    EXPECT_EQ(events.Count("DisableDrag"), 2) << "drags stopped at the automatic finish and resumed for the next pose";
    game.TapStart();
    ProgressUI& bar = *UIManager::Instance()->ProgressUI();
    game.World().StepSeconds(1.f);
    EXPECT_LT(bar.StarCount(), 3) << "the bar follows the new pose";
    EXPECT_EQ(level.m_poseIndex, 1);
    EXPECT_EQ(events.Count("EndGame"), 1) << "no finish carried over from the first pose";

    ASSERT_TRUE(game.StepUntilHandlesShown());
    game.DragAllToGoals();
    ASSERT_TRUE(game.World().StepUntil([&level] { return level.IsGameEnd(); }, 600)) << "the last pose ends the level";
    EXPECT_EQ(level.Stars(), 3);
}

// A couple level: one posable dancer beside a posed partner, or two posable dancers whose match is
// the mean of both; three stars end on the finale pair, which takes their place, and the camera
// turns to follow the pair.
TEST(PoseLevel, CoupleLevelsEndOnTheFinalePair)
{
    struct Case {
        int level;
        bool twoDancers;
    };
    for (const Case& c : std::vector<Case>{{25, false}, {38, true}}) {
        PoseLevelWorld game(c.level);
        ASSERT_TRUE(game.StepUntilStartScreen()) << c.level;
        PoseLevel& level = *PoseLevelWorld::Level();
        ASSERT_TRUE(level.m_levelConfig.m_isCoupleLevel) << c.level;
        EXPECT_EQ(level.CouplePoseController() != nullptr, c.twoDancers) << c.level;
        EXPECT_EQ(level.CoupleAnimator() != nullptr, !c.twoDancers) << "the posed partner, level " << c.level;
        ASSERT_NE(level.FinalGirlShow(), nullptr);
        ASSERT_NE(level.FinalBoyShow(), nullptr);
        EXPECT_FALSE(level.FinalGirlShow()->IsActiveSelf()) << "hidden until the end";
        game.TapStart();
        ASSERT_TRUE(game.StepUntilHandlesShown()) << c.level;
        if (const Character* second = level.CouplePoseController()) {
            const std::vector<const IKRootBase*> hers{second->GetPelvisFlag(),    second->GetHeadFlag(),     second->GetLeftFootFlag(),
                                                      second->GetRightFootFlag(), second->GetLeftHandFlag(), second->GetRightHandFlag()};
            const auto targets = PoseLevelWorld::DraggableTargets();
            EXPECT_TRUE(std::any_of(targets.begin(), targets.end(),
                                    [&hers](const IKRootBase* t) { return std::find(hers.begin(), hers.end(), t) != hers.end(); }))
                << "the second dancer's handles take drags too";
        }
        game.DragAllToGoals();
        ASSERT_TRUE(game.World().StepUntil([&level] { return level.IsGameEnd(); }, 600)) << c.level;
        EXPECT_EQ(level.Stars(), 3) << c.level;
        ASSERT_TRUE(game.World().StepUntil([&level] { return level.FinalGirlShow()->IsActiveSelf(); }, 300)) << c.level;
        EXPECT_TRUE(level.FinalBoyShow()->IsActiveSelf()) << c.level;
        EXPECT_FALSE(level.GirlPoseController()->GetGameObject().IsActiveSelf()) << "the pair takes her place, level " << c.level;
        EXPECT_TRUE(level.IsCameraLocked()) << c.level;
    }
}

// Ten seconds without a touch: the counted handle furthest from its goal pulses; a touch stops it,
// and the wait starts again when the touch ends. One handle is placed on its goal and another
// pulled well past its start, so the pulled one is the furthest.
TEST(PoseLevel, AnIdlePlayerIsHintedAtTheHandleFurthestFromItsGoal)
{
    PoseLevelWorld game(2);
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    std::vector<IKRootBase*> targets = PoseLevelWorld::DraggableTargets();
    ASSERT_GE(targets.size(), 2u);
    game.DragHandle(*targets.front(), PoseLevelWorld::GoalOnScreen(*targets.front()));
    const Character& girl = *PoseLevelWorld::Level()->GirlPoseController();
    const auto limb = std::find_if(targets.begin() + 1, targets.end(), [&girl](const IKRootBase* t) { return t != girl.GetPelvisFlag(); });
    ASSERT_NE(limb, targets.end());
    const IKRootBase& pulled = **limb;
    const Vector2 from = PoseLevelWorld::HandleOnScreen(pulled);
    const Vector2 away = from + (from - PoseLevelWorld::GoalOnScreen(pulled)) * 2.f;
    game.DragHandle(pulled, Vector2(std::clamp(away.x, 20.f, 700.f), std::clamp(away.y, 20.f, 1260.f)));
    ASSERT_EQ(pulled.Progress(), 1.f) << "pulled to the full distance from its goal, which no untouched handle reaches";
    const auto pulsing = [] {
        std::vector<std::string> names;
        for (const Handle<AnchorCtlUI>& anchor : AnchorCtlUIManager::Instance()->GetAnchors()) {
            if (anchor && Tween::IsTweening(anchor->GetGameObject())) {
                names.push_back(anchor->GetGameObject().GetName());
            }
        }
        return names;
    };
    const std::vector<std::string> furthest{pulled.GetGameObject().GetName()};

    game.World().StepSeconds(PoseLevel::NONE_CONTROL_TIME - 0.5f);
    EXPECT_EQ(pulsing(), std::vector<std::string>{}) << "not before ten seconds";
    game.World().StepSeconds(1.f);
    EXPECT_EQ(pulsing(), furthest);
    EXPECT_EQ(game.World().Log().CountContaining("CheckGuideTips"), 1);

    InputInjector& input = game.World().Input();
    input.PointerDown(0, Vector2(40.f, 40.f));
    game.World().Step(2);
    EXPECT_EQ(pulsing(), std::vector<std::string>{}) << "a touch stops the hint";
    game.World().StepSeconds(PoseLevel::NONE_CONTROL_TIME + 1.f);
    EXPECT_EQ(pulsing(), std::vector<std::string>{}) << "none while the finger is down";
    input.PointerUp(0, Vector2(40.f, 40.f));
    game.World().StepSeconds(PoseLevel::NONE_CONTROL_TIME + 0.5f);
    EXPECT_EQ(pulsing(), furthest) << "ten seconds after the touch ended";
}

// A rewarded skip ends the whole row at once with three stars, even on its first pose.
TEST(PoseLevel, ASkipOnTheFirstOfTwoPosesEndsTheLevelWithThreeStars)
{
    PoseLevelWorld game(8);
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    PoseLevel& level = *PoseLevelWorld::Level();
    GlobalEvent::DispatchEvent("SkipGame", {3});
    EXPECT_TRUE(level.IsGameEnd());
    EXPECT_EQ(level.Stars(), 3);
    EXPECT_EQ(level.m_poseIndex, 0);
    ASSERT_TRUE(game.AnswerLevelEndUntil([] { return LevelManager::Instance()->CurLevel() == 9; }));
    EXPECT_EQ(Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, 8)), 3);
}

// A finish that does not beat the stored stars keeps them and flies none, but still pays.
TEST(PoseLevel, AFinishBelowTheBestStarsKeepsThemAndStillPays)
{
    PoseLevelWorld game(2);
    Prefs::SetInt(Format(PoseLevel::POSE_LEVEL_KEY, 2), 3);
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    const int coins = Prefs::GetInt("GAME_CURRENCY_MONEY");
    EventSpy events;
    game.DragAllToGoals();
    ASSERT_TRUE(game.AnswerLevelEndUntil([] { return LevelManager::Instance()->CurLevel() == 3; }));
    EXPECT_EQ(Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, 2)), 3);
    EXPECT_EQ(Prefs::GetInt("GAME_CURRENCY_MONEY"), coins + 3 * (LevelFunnelMgr::Instance()->GetLevelFunnelsByLevel(2)->level_coin / 3));
    EXPECT_EQ(events.Count("NextFunnel"), 1);
}

// The cat sits in the dressing room at a decoration level that has its own row: the level hides it
// then, and shows it at a stored level no row has.
TEST(PoseLevel, HidesTheCatOnlyAtADecorationLevelOfTheTable)
{
    PoseLevelWorld game(2);
    for (const auto& [stored, shown] : std::vector<std::pair<int, bool>>{{99, true}, {2, false}, {0, true}, {1, false}}) {
        Prefs::SetInt("Decorations", stored);
        GlobalEvent::DispatchEvent("RetryFunnel");
        ASSERT_TRUE(game.World().StepUntil([] { return PoseLevelWorld::Level() == nullptr; }, 120));
        ASSERT_TRUE(game.StepUntilStartScreen());
        EXPECT_EQ(PoseLevelWorld::Level()->m_cat->IsActiveSelf(), shown) << "Decorations " << stored;
    }
}

// Once the scene is gone the level is absent: its hooks fall silent and its events reach nothing.
TEST(PoseLevel, LeavesNothingBoundOnceItsSceneIsGone)
{
    PoseLevelWorld game(2);
    ASSERT_TRUE(game.StepUntilStartScreen());
    GlobalEvent::DispatchEvent("RetryFunnel");
    ASSERT_TRUE(game.World().StepUntil([] { return PoseLevel::Instance() == nullptr; }, 120));
    EXPECT_FALSE(Character::OnCheckIgnoreAnchor.IsBound());
    EXPECT_FALSE(IKTargetRoot::OnAlignMoveRange.IsBound());
    EXPECT_FALSE(IKTargetHeadRoot::OnGetRotAngle.IsBound());
    GlobalEvent::DispatchEvent("EndGame", {3});
    GlobalEvent::DispatchEvent("SkipGame", {3});
    ASSERT_TRUE(game.StepUntilStartScreen()) << "the reloaded level starts as new";
    EXPECT_FALSE(PoseLevelWorld::Level()->IsGameEnd());
}

// Three stars with one handle short of its goal: level 1 waits for a full match and offers its
// finish button meanwhile; any other level finishes by itself at three stars.
TEST(PoseLevel, OnlyLevelOneWaitsForAFullMatchBeforeFinishingByItself)
{
    struct Case {
        int level;
        bool finishesBySelf;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PoseLevelWorld game(c.level);
        ASSERT_TRUE(game.StepUntilStartScreen());
        game.TapStart();
        ASSERT_TRUE(game.StepUntilHandlesShown());
        EventSpy events;
        std::vector<IKRootBase*> targets = PoseLevelWorld::DraggableTargets();
        ASSERT_GE(targets.size(), 2u);
        IKRootBase& shortOfGoal = *targets.back();
        targets.pop_back();
        for (IKRootBase* target : targets) {
            game.DragHandle(*target, PoseLevelWorld::GoalOnScreen(*target));
        }
        const Vector2 from = PoseLevelWorld::HandleOnScreen(shortOfGoal);
        game.DragHandle(shortOfGoal, from + (PoseLevelWorld::GoalOnScreen(shortOfGoal) - from) * 0.75f);
        game.World().StepSeconds(2.f);

        PoseLevel& level = *PoseLevelWorld::Level();
        const float match = level.GirlPoseController()->CalculateProgress();
        ASSERT_LT(match, PoseLevel::FullMatch) << "one handle is short of its goal";
        ASSERT_EQ(UIManager::Instance()->ProgressUI()->StarCount(), 3) << "the match " << match << " lights three stars";
        EXPECT_EQ(events.Count("EndGame"), c.finishesBySelf ? 1 : 0);
        if (!c.finishesBySelf) {
            EXPECT_TRUE(UIManager::Instance()->GameUI()->m_tapToFinish->GetGameObject().IsActiveInHierarchy()) << "the finish is offered";
        }
    }
}

// The finish button is offered only while the bar shows a star: a match that falls back to no star
// takes it away (a tap then would lose the level), and the next star offers it again.
TEST(PoseLevel, TheFinishButtonShowsOnlyWhileAStarIsLit)
{
    PoseLevelWorld game(1);
    ASSERT_TRUE(game.StepUntilStartScreen());
    game.TapStart();
    ASSERT_TRUE(game.StepUntilHandlesShown());
    std::vector<IKRootBase*> targets = PoseLevelWorld::DraggableTargets();
    ASSERT_EQ(targets.size(), 2u) << "level 1 poses the two hands";
    IKRootBase& hand = *targets.front();
    const Vector2 start = PoseLevelWorld::HandleOnScreen(hand);
    const GameObject& finish = UIManager::Instance()->GameUI()->m_tapToFinish->GetGameObject();
    const ProgressUI& bar = *UIManager::Instance()->ProgressUI();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        game.DragHandle(hand, PoseLevelWorld::GoalOnScreen(hand));
        game.World().StepSeconds(1.f);
        ASSERT_GE(bar.StarCount(), 1);
        EXPECT_TRUE(finish.IsActiveInHierarchy());
        game.DragHandle(hand, start);
        game.World().StepSeconds(1.f);
        ASSERT_EQ(bar.StarCount(), 0);
        EXPECT_FALSE(finish.IsActiveInHierarchy());
    }
    EXPECT_FALSE(PoseLevelWorld::Level()->IsGameEnd());
}

// Every shipped target pose shows whole in its thumbnail: each bone of the thumbnail's figures,
// raised arms and legs included, lies inside the thumbnail camera's square view.
TEST(PoseLevel, TheThumbnailShowsEveryShippedTargetPoseWhole)
{
    const auto table = [] {
        TestWorld world(GameWorldOptions(GameContent(), false));
        return GLDCfgMgr::Instance().GetConfigData<LevelFunnels>("LevelFunnels");
    }();
    ASSERT_NE(table, nullptr);
    int checked = 0;
    for (const LevelFunnels_Data& row : table->_datas) {
        if (row.game_types != EGameType::Pose) {
            continue;
        }
        SCOPED_TRACE("level " + std::to_string(row.level));
        PoseLevelWorld game(row.level);
        ASSERT_TRUE(game.StepUntilStartScreen());
        PoseLevel& level = *PoseLevelWorld::Level();
        for (std::size_t pose = 0; pose < row.pose_level.size(); ++pose) {
            SCOPED_TRACE("pose " + std::to_string(row.pose_level[pose]));
            if (pose > 0) {
                const Texture2D* previous = level.Texture().get();
                GlobalEvent::DispatchEvent("EndGame", {3});
                ASSERT_TRUE(game.World().StepUntil([&] { return level.Texture() && level.Texture().get() != previous; }, 600));
            }
            ASSERT_TRUE(game.World().StepUntil([&] { return level.Texture() != nullptr; }, 600));
            Transform& mount = *level.PoseAnimator()->GetTransform().GetParent();
            const Camera& camera = *mount.GetParent()->GetGameObject().GetComponent<Camera>();
            const float edge = std::tan(glm::radians(camera.GetFieldOfView() * 0.5f));
            int bones = 0;
            const auto check = [&](const Transform& from, const auto& self) -> void {
                for (const Transform* bone : from.Children()) {
                    if (bone->GetGameObject().GetName().rfind("Bip001", 0) == 0) {
                        const Vector3 seen = camera.GetTransform().InverseTransformPoint(bone->GetPosition());
                        EXPECT_GT(seen.z, camera.GetNearClipPlane()) << bone->GetGameObject().GetName();
                        EXPECT_LE(std::abs(seen.x), edge * seen.z) << bone->GetGameObject().GetName();
                        EXPECT_LE(std::abs(seen.y), edge * seen.z) << bone->GetGameObject().GetName();
                        ++bones;
                    }
                    self(*bone, self);
                }
            };
            check(mount, check);
            EXPECT_GT(bones, 20);
            ++checked;
        }
    }
    EXPECT_GT(checked, 30);
}
