#pragma once

class BuildContext;

// The scene "Mini_Rotate": the camera that follows the dancer sideways, the light, the stage's
// root, the dancer's root, the floor mark with its pointer, the screen and the controller.
void BuildMiniRotateScene(BuildContext& context);

// Registers the scene "Mini_Rotate" in place of its placeholder.
void RegisterMiniRotateScene();
