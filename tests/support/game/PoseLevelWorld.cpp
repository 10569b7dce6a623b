/*
 * Boots the game on a pose level and plays it by tapping the start button and dragging the
 * dancers' handles to their goals. StepUntilStartScreen, TapStart and StepUntilHandlesShown are
 * called in that order before any drag, as each relies on what the one before has brought up. The
 * handle helpers pass the work to HandleDrags, with the level's dancers and target poses collected
 * afresh on each call. WinLevelWithThreeStars joins all of this into a full play-through that ends
 * on the next level.
 */
#include "support/game/PoseLevelWorld.h"

#include "support/game/HandleDrags.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/SavedLevel.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/Character.h"
#include "dancer/DescendantSearch.h"
#include "dancer/GameUI.h"
#include "dancer/IKRootBase.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/MainCameraFlag.h"
#include "dancer/PoseLevel.h"
#include "dancer/StartUI.h"
#include "dancer/UIManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace {

TestWorldOptions FreshInstallOptions(bool rendering)
{
    TestWorldOptions options = GameWorldOptions(GameContent(), rendering);
    options.firstScene = "Boot";
    options.filePrefs = true;
    return options;
}

using LevelEndAnswers::IsOnScreen;

// The level's posable dancers with the figures of their target poses.
std::vector<HandleDrags::PosedDancer> PosedDancers()
{
    std::vector<HandleDrags::PosedDancer> dancers;
    PoseLevel* level = PoseLevel::Instance();
    // A level may have either dancer or both. Each is paired with its own target figure, so a
    // handle's goal is taken from the right one.
    if (level->GirlPoseController() != nullptr) {
        dancers.push_back({level->GirlPoseController(), level->TargetPose()});
    }
    if (level->CouplePoseController() != nullptr) {
        dancers.push_back({level->CouplePoseController(), level->CoupleTargetPose()});
    }
    return dancers;
}

}  // namespace

PoseLevelWorld::PoseLevelWorld(int level, bool rendering)
    : m_world(std::make_unique<TestWorld>(FreshInstallOptions(rendering)))
{
    // Past the first-outfit audition, which would cover level 1, and the stage map's own openings at
    // level 2 and after a ballet: pose levels are played here, not the menu's popups.
    Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
    Prefs::SetInt(GameBeginUI::AUTO_SHOW_SAGA_MAP_UI + "1", 1);
    // Level 5 marks the key ending in "4". For level 2 this repeats the write above, and for level
    // 1 it marks "0".
    Prefs::SetInt(GameBeginUI::AUTO_SHOW_SAGA_MAP_UI + std::to_string(level - 1), 1);
    // Level 1 is not saved, so the game starts there as it would on a fresh install.
    if (level > 1) {
        SaveStartLevel(*m_world, level);
    }
    Prefs::Save();
    m_world->Relaunch();
}

PoseLevelWorld::~PoseLevelWorld() = default;

// May be null between levels, so a caller that has not waited for a level has to check it.
PoseLevel* PoseLevelWorld::Level() { return PoseLevel::Instance(); }

bool PoseLevelWorld::StepUntilStartScreen(int maxFrames)
{
    return m_world->StepUntil(
        [] {
            UIManager* ui = UIManager::Instance();
            StartUI* start = ui != nullptr ? ui->StartUI() : nullptr;
            LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
            PoseLevel* level = PoseLevel::Instance();
            const Character* dancer = level != nullptr ? level->GirlPoseController() : nullptr;
            // The button alone is not enough: the dancer must have its pelvis flag, and a level
            // about to be destroyed must not be taken for the new one.
            return start != nullptr && IsOnScreen(start->m_startButton.Get()) && funnel != nullptr && !funnel->IsLevelLoading() &&
                   dancer != nullptr && dancer->GetPelvisFlag() != nullptr && !level->GetGameObject().IsPendingDestroy() &&
                   GameObject::Find("LoadingUI") == nullptr;  // the loading screen covers the first level for a while
        },
        maxFrames);
}

void PoseLevelWorld::TapObject(const GameObject& object) { LevelEndAnswers::TapOnScreen(*m_world, object); }

void PoseLevelWorld::TapStart()
{
    StartUI* start = UIManager::Instance()->StartUI();
    TapObject(start->m_startButton->GetGameObject());
    // The result is not reported here; if the display stays hidden, StepUntilHandlesShown fails
    // and says so.
    m_world->StepUntil([] { return UIManager::Instance()->GameUI()->GetGameObject().IsActiveInHierarchy(); }, 10);
}

std::vector<IKRootBase*> PoseLevelWorld::DraggableTargets() { return HandleDrags::DraggableTargets(PosedDancers()); }

bool PoseLevelWorld::StepUntilHandlesShown(int maxFrames)
{
    // The thumbnail opens enlarged over the handles and shrinks back to its corner.
    const auto ready = [] {
        GameUI* hud = UIManager::Instance()->GameUI();
        const std::vector<IKRootBase*> targets = DraggableTargets();
        const GameObject* frame = hud->m_poseRoot.Get();
        // No running tween is not proof of rest, because the thumbnail also stands still while
        // enlarged; the scale of 1 and the hidden mask tell the two apart.
        const bool thumbnailInCorner = frame != nullptr && !Tween::IsTweening(*frame) &&
                                       frame->GetTransform().GetLocalScale().x == 1.f &&
                                       !(hud->m_maskGo && hud->m_maskGo->IsActiveInHierarchy());
        // The empty test must precede front(). The first handle stands for the rest when asking
        // whether dragging is enabled.
        return hud->GetGameObject().IsActiveInHierarchy() && thumbnailInCorner && !targets.empty() &&
               !targets.front()->CtlUI()->IsDragDisabled();
    };
    if (m_world->StepUntil(ready, maxFrames)) {
        return true;
    }
    // Both values are read again after the timeout, to show whether the display or the handles
    // were missing.
    ADD_FAILURE() << "PoseLevelWorld->StepUntilHandlesShown: heads-up display "
                  << UIManager::Instance()->GameUI()->GetGameObject().IsActiveInHierarchy() << ", draggable handles "
                  << DraggableTargets().size();
    return false;
}

Vector2 PoseLevelWorld::GoalOnScreen(const IKRootBase& target)
{
    // Kept in a local because `owner` points into this vector.
    const std::vector<HandleDrags::PosedDancer> dancers = PosedDancers();
    const HandleDrags::PosedDancer* owner = HandleDrags::OwnerOf(target, dancers);
    // A target that no dancer owns is measured against the first dancer, so the level must have at
    // least one.
    return HandleDrags::GoalOnScreen(target, owner != nullptr ? *owner : dancers.front());
}

Vector2 PoseLevelWorld::HandleOnScreen(const IKRootBase& target) { return HandleDrags::HandleOnScreen(target); }

std::optional<Vector2> PoseLevelWorld::PressPointOf(const IKRootBase& target) { return HandleDrags::PressPointOf(target); }

void PoseLevelWorld::DragHandle(const IKRootBase& target, Vector2 to, int frames)
{
    HandleDrags::DragHandle(*m_world, target, to, frames);
}

void PoseLevelWorld::DragAllToGoals()
{
    // Covered handles are recorded as a test failure, but play goes on; the caller sees the effect
    // when the pose does not finish.
    if (const std::size_t covered = HandleDrags::DragAllToGoals(*m_world, PosedDancers()); covered > 0) {
        ADD_FAILURE() << "PoseLevelWorld->DragAllToGoals: " << covered << " handles stay covered";
    }
}

bool PoseLevelWorld::AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames)
{
    const auto screens = []() -> Transform* {
        UIManager* ui = UIManager::Instance();
        // Null while there is no interface manager, which can happen as one level gives way to the
        // next.
        return ui != nullptr ? &ui->GetTransform() : nullptr;
    };
    return LevelEndAnswers::AnswerUntil(*m_world, screens, done, maxFrames);
}

bool PoseLevelWorld::WinLevelWithThreeStars()
{
    if (!StepUntilStartScreen()) {
        ADD_FAILURE() << "no start screen";
        return false;
    }
    const int level = LevelManager::Instance()->CurLevel();
    const int poses = static_cast<int>(LevelFunnelMgr::Instance()->PoseLevel().size());
    for (int pose = 0; pose < poses; ++pose) {
        // Level 1 shows its start screen only before the first pose; other levels show it before
        // every pose. With three poses, level 1 gets one tap on start and level 2 gets three.
        const bool startScreen = pose == 0 || level != 1;
        if (startScreen) {
            // For pose 0 the wait at the top of the method has already been made.
            if (pose > 0 && !StepUntilStartScreen()) {
                ADD_FAILURE() << "level " << level << " pose " << pose << ": no start screen";
                return false;
            }
            // Guides are closed before the tap so that none is in its way.
            LevelEndAnswers::CloseMenuGuides(*m_world);
            TapStart();
        }
        if (!StepUntilHandlesShown()) {
            ADD_FAILURE() << "level " << level << " pose " << pose << ": no handles to drag";
            return false;
        }
        EXPECT_EQ(Level()->m_poseIndex, pose);
        DragAllToGoals();
        // Nothing is tapped to finish a pose: with the handles at their goals the level moves on
        // alone. The index passes `pose`, or the game ends, which covers the last pose.
        const bool finished = m_world->StepUntil(
            [pose] { return Level()->m_poseIndex > pose || Level()->IsGameEnd(); }, 600);
        if (!finished) {
            ADD_FAILURE() << "level " << level << " pose " << pose << ": the pose did not finish by itself";
            return false;
        }
    }
    // Read before the level end is answered, because the answers lead to another level with its
    // own PoseLevel.
    EXPECT_EQ(Level()->Stars(), 3) << "level " << level;
    const bool next = AnswerLevelEndUntil([level] {
        LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
        // The level number alone does not show that the new scene is up, so loading must be over
        // and a live PoseLevel present. The method therefore suits levels that are followed by
        // another pose level.
        return LevelManager::Instance()->CurLevel() == level + 1 && !funnel->IsLevelLoading() && PoseLevel::Instance() != nullptr &&
               !PoseLevel::Instance()->GetGameObject().IsPendingDestroy();
    });
    if (!next) {
        ADD_FAILURE() << "level " << level << ": the level end did not reach the next level";
    }
    return next;
}
