#pragma once

class BuildContext;
class GameObject;

// The template "UI/PoseLevelCanvas": the pose level's canvas, under the main menu, holding the
// start screen, the progress screen with its star bar, the heads-up display and the lose screen,
// laid out on the 720 x 1280 portrait design.
GameObject& BuildPoseLevelCanvas(BuildContext& context);
