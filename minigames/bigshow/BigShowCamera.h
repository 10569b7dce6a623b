#pragma once
#include "engine/math/MathTypes.h"

class Camera;
class GameObject;
class Transform;

// How the show's stages hand their camera on: each stage's camera starts where the walk's camera
// was and glides to its own framing.
class BigShowCamera {
public:
    static constexpr float WalkGlideSeconds = 0.5f;
    static constexpr float StageGlideSeconds = 0.8f;

    // The camera on the object named "Main Camera" below the root; none when there is none.
    [[nodiscard]] static Camera* FindStageCamera(const GameObject* root);
    // Puts the camera at the recorded camera's position, rotation and local scale, then tweens it
    // to `destination`, back to its own rotation and its own local scale.
    static void GlideFrom(Transform& camera, const Transform& recorded, const Vector3& destination, float seconds);
    // A stage that films her from its own offset: without a recorded camera the camera stays where
    // the scene put it; otherwise a zero `offset` first takes the camera's local position, and the
    // camera glides from the recorded one to her position plus the offset.
    static void MoveFromRecorded(Transform& camera, const Transform* recorded, const Vector3& performerPosition, Vector3& offset);
};
