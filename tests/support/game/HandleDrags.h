#pragma once
#include "support/TestWorld.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class Character;
class GameObject;
class IKRootBase;

// The player's drags of a posable dancer's handles through the pointer: each handle to the goal
// that the target figure's pose sets for it, projected through the main camera.
namespace HandleDrags {

// A posable dancer and the figure that shows the pose she must take.
struct PosedDancer {
    const Character* dancer = nullptr;
    GameObject* targetFigure = nullptr;
};

// The six anchors of a dancer, the pelvis first: it carries the goals of the others.
[[nodiscard]] std::array<IKRootBase*, 6> AnchorsOf(const Character& dancer);
// The anchors of the dancers that the player may drag now (shown and not ignored), in order.
[[nodiscard]] std::vector<IKRootBase*> DraggableTargets(const std::vector<PosedDancer>& dancers);
// The dancer whose anchor the target is; none when it is no anchor of theirs.
[[nodiscard]] const PosedDancer* OwnerOf(const IKRootBase& target, const std::vector<PosedDancer>& dancers);
// Where the target's goal shows on the screen: the target figure's offset of that bone from its
// pelvis, carried to the pelvis node; the pelvis's goal is the figure's pelvis; all in the plane.
[[nodiscard]] Vector2 GoalOnScreen(const IKRootBase& target, const PosedDancer& owner);
[[nodiscard]] Vector2 HandleOnScreen(const IKRootBase& target);
// A point of the handle where no other handle covers it; none when it is covered everywhere.
[[nodiscard]] std::optional<Vector2> PressPointOf(const IKRootBase& target);
// Drags the handle through the pointer from where it is to the screen point, in steps.
void DragHandle(TestWorld& world, const IKRootBase& target, Vector2 to, int frames = 12);
// Drags every draggable handle of the dancers onto its goal, until `done` (when given) holds; a
// handle hidden under another one waits until that one has moved away. The number of handles left
// covered.
std::size_t DragAllToGoals(TestWorld& world, const std::vector<PosedDancer>& dancers, const std::function<bool()>& done = {});

}  // namespace HandleDrags
