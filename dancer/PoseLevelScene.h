#pragma once

class BuildContext;

// The scene "Level" of the pose levels: the main camera and light, the rig's roots, the thumbnail
// camera far from the stage, the environment root, the decorations, the intro dancer, the anchor
// handles' canvas with its templates, the screens' canvas and the level's controller.
void BuildPoseLevelScene(BuildContext& context);

// The canvas of the rig's handles, with the templates the rig copies and the guide hand: every scene
// that poses the dancer has one.
void BuildAnchorCanvas(BuildContext& context);

// Registers the scene "Level" for the pose levels, with the templates of its handles.
void RegisterPoseLevelScene();
