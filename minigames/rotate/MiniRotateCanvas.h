#pragma once

class BuildContext;
class Camera;
class MiniRotateUI;

// The pirouette's screen on a canvas under the main menu: the top bar with the dizziness bar and
// the marks, the hint, the praise, the mark's marker, the joystick in the lower left corner, where
// the dancer never stands, and the hidden lose panel and back button.
MiniRotateUI& BuildMiniRotateCanvas(BuildContext& context, Camera& mainCamera);
