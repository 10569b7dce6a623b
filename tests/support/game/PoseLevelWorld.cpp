#include "support/game/PoseLevelWorld.h"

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

// The bone of the target figure that each anchor node stands for.
const std::string& BoneOf(const IKRootBase& target)
{
    static const std::map<std::string, std::string, std::less<>> bones{
        {"leftFoot", "Bip001 L Foot"}, {"rightFoot", "Bip001 R Foot"}, {"leftHand", "Bip001 L Hand"},
        {"rightHand", "Bip001 R Hand"}, {"head", "Bip001 Head"},       {"pelvis", "Bip001 Pelvis"}};
    return bones.at(target.GetGameObject().GetName());
}

using LevelEndAnswers::IsOnScreen;

// The six anchors of a dancer, the pelvis first.
std::array<IKRootBase*, 6> AnchorsOf(const Character& dancer)
{
    return {dancer.GetPelvisFlag(),     dancer.GetHeadFlag(),     dancer.GetLeftFootFlag(),
            dancer.GetRightFootFlag(), dancer.GetLeftHandFlag(), dancer.GetRightHandFlag()};
}

// The dancer whose anchor the target is.
const Character* OwnerOf(const IKRootBase& target)
{
    const Character* second = PoseLevel::Instance()->CouplePoseController();
    if (second != nullptr) {
        for (const IKRootBase* own : AnchorsOf(*second)) {
            if (own == &target) {
                return second;
            }
        }
    }
    return PoseLevel::Instance()->GirlPoseController();
}

}  // namespace

PoseLevelWorld::PoseLevelWorld(int level, bool rendering)
    : m_world(std::make_unique<TestWorld>(FreshInstallOptions(rendering)))
{
    // Past the first-outfit audition, which would cover level 1, and the stage map's own openings at
    // level 2 and after a ballet: pose levels are played here, not the menu's popups.
    Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
    Prefs::SetInt(GameBeginUI::AUTO_SHOW_SAGA_MAP_UI + "1", 1);
    Prefs::SetInt(GameBeginUI::AUTO_SHOW_SAGA_MAP_UI + std::to_string(level - 1), 1);
    if (level > 1) {
        SaveStartLevel(*m_world, level);
    }
    Prefs::Save();
    m_world->Relaunch();
}

PoseLevelWorld::~PoseLevelWorld() = default;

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
    m_world->StepUntil([] { return UIManager::Instance()->GameUI()->GetGameObject().IsActiveInHierarchy(); }, 10);
}

std::vector<IKRootBase*> PoseLevelWorld::DraggableTargets()
{
    std::vector<IKRootBase*> targets;
    for (Character* dancer : {Level()->GirlPoseController(), Level()->CouplePoseController()}) {
        if (dancer == nullptr) {
            continue;
        }
        for (IKRootBase* target : AnchorsOf(*dancer)) {
            if (target != nullptr && !target->m_isIgnore && target->CtlUI() != nullptr && target->CtlUI()->IsShown()) {
                targets.push_back(target);
            }
        }
    }
    return targets;
}

bool PoseLevelWorld::StepUntilHandlesShown(int maxFrames)
{
    // The thumbnail opens enlarged over the handles and shrinks back to its corner.
    const auto ready = [] {
        GameUI* hud = UIManager::Instance()->GameUI();
        const std::vector<IKRootBase*> targets = DraggableTargets();
        const GameObject* frame = hud->m_poseRoot.Get();
        const bool thumbnailInCorner = frame != nullptr && !Tween::IsTweening(*frame) &&
                                       frame->GetTransform().GetLocalScale().x == 1.f &&
                                       !(hud->m_maskGo && hud->m_maskGo->IsActiveInHierarchy());
        return hud->GetGameObject().IsActiveInHierarchy() && thumbnailInCorner && !targets.empty() &&
               !targets.front()->CtlUI()->IsDragDisabled();
    };
    if (m_world->StepUntil(ready, maxFrames)) {
        return true;
    }
    ADD_FAILURE() << "PoseLevelWorld->StepUntilHandlesShown: heads-up display "
                  << UIManager::Instance()->GameUI()->GetGameObject().IsActiveInHierarchy() << ", draggable handles "
                  << DraggableTargets().size();
    return false;
}

// The goal of a limb or the head is the target figure's offset of that bone from its pelvis,
// carried to the pelvis node; the pelvis's goal is the target figure's pelvis; all in the plane.
Vector2 PoseLevelWorld::GoalOnScreen(const IKRootBase& target)
{
    const Character* dancer = OwnerOf(target);
    GameObject& figure = dancer == Level()->CouplePoseController() ? *Level()->CoupleTargetPose() : *Level()->TargetPose();
    const Plane& plane = dancer->GetPlane();
    const Vector3 endPelvis = plane.ClosestPoint(FindDescendant(figure.GetTransform(), "Bip001 Pelvis")->GetPosition());
    Vector3 goal = endPelvis;
    if (&target != static_cast<const IKRootBase*>(dancer->GetPelvisFlag())) {
        const Vector3 pelvisNode = plane.ClosestPoint(dancer->GetPelvisFlag()->GetTransform().GetPosition());
        goal = pelvisNode + plane.ClosestPoint(FindDescendant(figure.GetTransform(), BoneOf(target))->GetPosition()) - endPelvis;
    }
    const Vector3 screen = MainCameraFlag::Instance()->GetCamera()->WorldToScreenPoint(goal);
    return {screen.x, screen.y};
}

Vector2 PoseLevelWorld::HandleOnScreen(const IKRootBase& target)
{
    return ScreenPointOf(target.CtlUI()->GetGameObject()).value_or(Vector2(0.f));
}

// A point of the handle where it is the topmost element: handles overlap where bones come close.
std::optional<Vector2> PoseLevelWorld::PressPointOf(const IKRootBase& target)
{
    const Vector2 centre = HandleOnScreen(target);
    const GameObject& handle = target.CtlUI()->GetGameObject();
    for (float radius : {0.f, 20.f, 40.f, 55.f}) {
        for (int step = 0; step < 8; ++step) {
            const float angle = static_cast<float>(step) * 0.785398f;
            const Vector2 point = centre + Vector2(std::cos(angle), std::sin(angle)) * radius;
            const auto hits = EventSystem::Current().RaycastAll(point);
            if (!hits.empty() && hits.front().gameObject == &handle) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// A press on the handle, a first move far enough to count as a drag, then even steps to the point.
void PoseLevelWorld::DragHandle(const IKRootBase& target, Vector2 to, int frames)
{
    InputInjector& input = m_world->Input();
    const auto pressed = PressPointOf(target);
    if (!pressed) {
        ADD_FAILURE() << "PoseLevelWorld->DragHandle: " << target.GetGameObject().GetName() << " is covered by other handles";
        return;
    }
    const Vector2 from = *pressed;
    input.PointerDown(0, from);
    const Vector2 nudge = from + Vector2(0.f, 24.f);
    input.PointerMove(0, nudge);
    for (int i = 1; i <= frames; ++i) {
        input.PointerMove(0, nudge + (to - nudge) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    input.PointerUp(0, to);
    m_world->StepUntil([&input] { return input.IsIdle(); }, frames + 10);
    m_world->Step();
}

// A handle hidden under another one waits until that one has moved away.
void PoseLevelWorld::DragAllToGoals()
{
    std::vector<IKRootBase*> pending = DraggableTargets();
    while (!pending.empty()) {
        const auto free = std::find_if(pending.begin(), pending.end(), [](const IKRootBase* t) { return PressPointOf(*t).has_value(); });
        if (free == pending.end()) {
            ADD_FAILURE() << "PoseLevelWorld->DragAllToGoals: " << pending.size() << " handles stay covered";
            return;
        }
        DragHandle(**free, GoalOnScreen(**free));
        pending.erase(free);
    }
}

bool PoseLevelWorld::AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames)
{
    const auto screens = []() -> Transform* {
        UIManager* ui = UIManager::Instance();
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
        const bool startScreen = pose == 0 || level != 1;
        if (startScreen) {
            if (pose > 0 && !StepUntilStartScreen()) {
                ADD_FAILURE() << "level " << level << " pose " << pose << ": no start screen";
                return false;
            }
            LevelEndAnswers::CloseMenuGuides(*m_world);
            TapStart();
        }
        if (!StepUntilHandlesShown()) {
            ADD_FAILURE() << "level " << level << " pose " << pose << ": no handles to drag";
            return false;
        }
        EXPECT_EQ(Level()->m_poseIndex, pose);
        DragAllToGoals();
        const bool finished = m_world->StepUntil(
            [pose] { return Level()->m_poseIndex > pose || Level()->IsGameEnd(); }, 600);
        if (!finished) {
            ADD_FAILURE() << "level " << level << " pose " << pose << ": the pose did not finish by itself";
            return false;
        }
    }
    EXPECT_EQ(Level()->Stars(), 3) << "level " << level;
    const bool next = AnswerLevelEndUntil([level] {
        LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
        return LevelManager::Instance()->CurLevel() == level + 1 && !funnel->IsLevelLoading() && PoseLevel::Instance() != nullptr &&
               !PoseLevel::Instance()->GetGameObject().IsPendingDestroy();
    });
    if (!next) {
        ADD_FAILURE() << "level " << level << ": the level end did not reach the next level";
    }
    return next;
}
