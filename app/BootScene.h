#pragma once

class BuildContext;

// The first scene of the executable. For now it only shows that the game loop is alive; the game
// flow's start scene takes its place.
void BuildBootScene(BuildContext& context);
