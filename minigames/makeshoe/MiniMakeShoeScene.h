#pragma once

class BuildContext;

// The pointe-shoe workshop: the shoe on the work table under a close camera, the elastic's mount,
// the final-show stage with the dancer, and the level's screen.
void BuildMiniMakeShoeScene(BuildContext& context);
void RegisterMiniMakeShoeScene();
