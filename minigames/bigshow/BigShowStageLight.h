#pragma once

class BuildContext;
class GameObject;

// The stage light of the shows' environments: high over the stage, it follows the performer and
// holds the winner particles the finale plays.
void BuildBigShowStageLight(BuildContext& context, GameObject& environment);

// Puts the stage light into each show environment.
void RegisterBigShowStageLights();
