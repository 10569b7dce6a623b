#pragma once

class BuildContext;

// The scene "Level" of the pose levels: the main camera and light, the rig's roots, the thumbnail
// camera far from the stage, the environment root, the decorations, the intro dancer, the anchor
// handles' canvas with its templates, the screens' canvas and the level's controller.
void BuildPoseLevelScene(BuildContext& context);

// Registers the scene "Level" for the pose levels, with the templates of its handles.
void RegisterPoseLevelScene();
