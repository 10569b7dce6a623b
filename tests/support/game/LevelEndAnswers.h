#pragma once
#include <functional>

class Button;
class GameObject;
class TestWorld;
class Transform;

// The buttons a player taps through a level's end, shared by the play-through worlds.
namespace LevelEndAnswers {

// Shown and tappable.
[[nodiscard]] bool IsOnScreen(const Button* button);
// Presses the pointer on the object's screen point, releases it and steps until both are
// delivered; fails the test when the object is not on the screen.
void TapOnScreen(TestWorld& world, const GameObject& object);
// Answers each level-end popup the plain way (the multiplier panel's "no thanks", the storyline
// card, the board's next, the reward popup's "no thanks", the unlock popup's "later"), looking
// under the menu and under the level's own screens, and steps until `done`; false on timeout.
bool AnswerUntil(TestWorld& world, const std::function<Transform*()>& levelScreens, const std::function<bool()>& done,
                 int maxFrames);
// Leaves the menu screens that open by themselves as guides, the way a player does: the wardrobe
// (level 3) with its close button, the dressing room (level 9) with its back button; true when
// one was open.
bool CloseMenuGuides(TestWorld& world);

}  // namespace LevelEndAnswers
