#pragma once

class BuildContext;

// The "Mini_Dance" scene: the stage, the dancer's spot, the camera on her, the screen and the game.
void BuildMiniDanceScene(BuildContext& context);
void RegisterMiniDanceScene();
