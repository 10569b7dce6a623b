#pragma once
#include "engine/math/MathTypes.h"

class BuildContext;
class Camera;

// The pieces a mini-game scene films its dancer with.
class MiniGameStage {
public:
    // The main camera, with its shake, at `position` turned to face the dancer (who faces +z) and
    // tilted down by `pitch` degrees.
    static Camera& BuildMainCamera(BuildContext& context, const Vector3& position, float pitch, float fieldOfView);
    // The directional light of the stage.
    static void BuildLight(BuildContext& context, const Vector3& forward, float intensity);
};
