#pragma once

class BuildContext;

// The photo studio: the dancer on her turning pivot before the ballet's backdrop, the main camera
// on its rig, the photo camera aimed at her, and the level's screen.
void BuildMiniPhotoshootScene(BuildContext& context);
void RegisterMiniPhotoshootScene();
