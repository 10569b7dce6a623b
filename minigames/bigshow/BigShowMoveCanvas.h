#pragma once

class BuildContext;
class Camera;
class Transform;

// The walk stage's objects under the Move root: the floor marker "target" and the walk screen with
// its joystick, first-walk hint and arrow to the mark.
void BuildBigShowMoveStage(BuildContext& context, Transform& root, Camera& walkCamera);
