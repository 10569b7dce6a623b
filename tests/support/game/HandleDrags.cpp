/*
 * Plays a pose through the pointer: it collects the handles that can be dragged, works out where
 * each bone should end on the screen, finds an uncovered point to press and feeds the drag to the
 * input injector. DragAllToGoals drives this loop and picks its next handle by what is free at
 * that moment, since each drag can cover or uncover others. Goals are computed just before their
 * drag, because they depend on where the pelvis node stands by then.
 */
#include "support/game/HandleDrags.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/Character.h"
#include "dancer/DescendantSearch.h"
#include "dancer/IKRootBase.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/MainCameraFlag.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {
// The bone of the target figure that each anchor node stands for.
const std::string& BoneOf(const IKRootBase& target)
{
    // Keyed by the name of the anchor's game object; `at` throws for a name that is not in the
    // table, so a renamed or new anchor node needs an entry here.
    static const std::map<std::string, std::string, std::less<>> bones{
        {"leftFoot", "Bip001 L Foot"}, {"rightFoot", "Bip001 R Foot"}, {"leftHand", "Bip001 L Hand"},
        {"rightHand", "Bip001 R Hand"}, {"head", "Bip001 Head"},       {"pelvis", "Bip001 Pelvis"}};
    return bones.at(target.GetGameObject().GetName());
}

}  // namespace

namespace HandleDrags {

std::array<IKRootBase*, 6> AnchorsOf(const Character& dancer)
{
    // This order becomes the drag order in DragAllToGoals as long as the handles are free, so the
    // pelvis is settled before the goals that hang on it are computed.
    return {dancer.GetPelvisFlag(),     dancer.GetHeadFlag(),     dancer.GetLeftFootFlag(),
            dancer.GetRightFootFlag(), dancer.GetLeftHandFlag(), dancer.GetRightHandFlag()};
}

const PosedDancer* OwnerOf(const IKRootBase& target, const std::vector<PosedDancer>& dancers)
{
    for (const PosedDancer& posed : dancers) {
        for (const IKRootBase* own : AnchorsOf(*posed.dancer)) {
            if (own == &target) {
                return &posed;
            }
        }
    }
    return nullptr;
}

std::vector<IKRootBase*> DraggableTargets(const std::vector<PosedDancer>& dancers)
{
    std::vector<IKRootBase*> targets;
    for (const PosedDancer& posed : dancers) {
        if (posed.dancer == nullptr) {
            continue;
        }
        for (IKRootBase* target : AnchorsOf(*posed.dancer)) {
            if (target != nullptr && !target->m_isIgnore && target->CtlUI() != nullptr && target->CtlUI()->IsShown()) {
                targets.push_back(target);
            }
        }
    }
    return targets;
}

Vector2 GoalOnScreen(const IKRootBase& target, const PosedDancer& owner)
{
    const Character& dancer = *owner.dancer;
    GameObject& figure = *owner.targetFigure;
    const Plane& plane = dancer.GetPlane();
    const Vector3 endPelvis = plane.ClosestPoint(FindDescendant(figure.GetTransform(), "Bip001 Pelvis")->GetPosition());
    Vector3 goal = endPelvis;
    if (&target != static_cast<const IKRootBase*>(dancer.GetPelvisFlag())) {
        const Vector3 pelvisNode = plane.ClosestPoint(dancer.GetPelvisFlag()->GetTransform().GetPosition());
        // Keeps the figure's bone offset but starts it at the dancer's own pelvis. With her pelvis
        // node at x = 1, the figure's pelvis at 0 and its hand at 0.5, the goal is 1 + 0.5 - 0 =
        // 1.5. Once her pelvis is on its goal, the result is the figure's bone itself.
        goal = pelvisNode + plane.ClosestPoint(FindDescendant(figure.GetTransform(), BoneOf(target))->GetPosition()) - endPelvis;
    }
    const Vector3 screen = MainCameraFlag::Instance()->GetCamera()->WorldToScreenPoint(goal);
    return {screen.x, screen.y};
}

Vector2 HandleOnScreen(const IKRootBase& target) { return ScreenPointOf(target.CtlUI()->GetGameObject()).value_or(Vector2(0.f)); }

// Handles overlap where bones come close.
std::optional<Vector2> PressPointOf(const IKRootBase& target)
{
    const Vector2 centre = HandleOnScreen(target);
    const GameObject& handle = target.CtlUI()->GetGameObject();
    // Probes the centre first, then rings of eight points, 45 degrees apart, at growing distance.
    // A point counts when the handle is the front hit of the raycast, as that is the object a
    // press there would reach. At radius 0 the eight probes coincide.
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
void DragHandle(TestWorld& world, const IKRootBase& target, Vector2 to, int frames)
{
    InputInjector& input = world.Input();
    const auto pressed = PressPointOf(target);
    if (!pressed) {
        ADD_FAILURE() << "HandleDrags->DragHandle: " << target.GetGameObject().GetName() << " is covered by other handles";
        return;
    }
    const Vector2 from = *pressed;
    input.PointerDown(0, from);
    // The remaining path starts from the nudged point, not from the press: with 12 frames, move 6
    // is halfway between nudge and `to`, and move 12 lands exactly on `to`, where the pointer is
    // then released.
    const Vector2 nudge = from + Vector2(0.f, 24.f);
    input.PointerMove(0, nudge);
    for (int i = 1; i <= frames; ++i) {
        input.PointerMove(0, nudge + (to - nudge) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    input.PointerUp(0, to);
    // The events were queued without stepping the world, so they are delivered here. A press, the
    // nudge, 12 moves and a release make 15 events against a limit of 22 frames. The extra step
    // afterwards lets the scene run once more after the release.
    world.StepUntil([&input] { return input.IsIdle(); }, frames + 10);
    world.Step();
}

std::size_t DragAllToGoals(TestWorld& world, const std::vector<PosedDancer>& dancers, const std::function<bool()>& done)
{
    // Taken once at the start: a handle that becomes draggable during the loop is not added.
    std::vector<IKRootBase*> pending = DraggableTargets(dancers);
    while (!pending.empty() && !(done && done())) {
        // Searched from the front again after each drag, so a handle that was skipped as covered
        // gets its turn as soon as it is free. When none is free, no further drag can change that
        // and the rest is reported.
        const auto free = std::find_if(pending.begin(), pending.end(), [](const IKRootBase* t) { return PressPointOf(*t).has_value(); });
        if (free == pending.end()) {
            return pending.size();
        }
        const PosedDancer* owner = OwnerOf(**free, dancers);
        if (owner != nullptr) {
            DragHandle(world, **free, GoalOnScreen(**free, *owner));
        }
        // Each handle gets one drag at most, whether or not it reached its goal, so the loop ends.
        // Stopping early through `done` also returns 0, even with handles still pending.
        pending.erase(free);
    }
    return 0;
}

}  // namespace HandleDrags
