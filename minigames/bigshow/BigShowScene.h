#pragma once
#include "services/config/ConfigEnums.h"

class BuildContext;

// The scene of a staged ballet: the stage with its floor marks, the performer's roots, one root per
// stage type with its camera "Main Camera" and screen, the rig's handle canvas and the level.
void BuildBigShowScene(BuildContext& context, EGameType ballet);

// Registers the five ballet scenes and the show's stages.
void RegisterBigShowScenes();
