#pragma once

class BuildContext;

// The first scene of the game: the level manager, the game manager with its fade overlay, the
// scene loader, the main menu canvas and the loading screen. It stays loaded for the whole process.
void BuildStartScene(BuildContext& context);
