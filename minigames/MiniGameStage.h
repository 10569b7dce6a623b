#pragma once
#include "engine/math/MathTypes.h"

class BuildContext;
class Camera;
class GameObject;
class Transform;

// The pieces a mini-game scene films its dancer with.
class MiniGameStage {
public:
    // The main camera, with its shake, at `position` turned to face the dancer (who faces +z) and
    // tilted down by `pitch` degrees.
    static Camera& BuildMainCamera(BuildContext& context, const Vector3& position, float pitch, float fieldOfView);
    // The directional light of the stage.
    static void BuildLight(BuildContext& context, const Vector3& forward, float intensity);

    // A floor mark the dancer is steered onto: a gold ring of the size she must stop within on a
    // wider pink glow, and a pointer on the rim that points into the ring along +z.
    struct FloorMark {
        float markRadius = 0.1f;
        float glowRadius = 0.2f;
        float pointerRadius = 0.06f;
        float pointerLength = 0.14f;
        float pointerDistance = 0.3f;
        float lift = 0.006f;  // above the floor, so the floor never hides it
    };
    // Builds the mark's shapes under `parent`.
    static void BuildFloorMark(BuildContext& context, Transform& parent, const FloorMark& mark);
};
