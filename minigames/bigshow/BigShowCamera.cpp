/*
 * Finds a stage's camera and moves it from the recorded camera's pose to its own framing.
 * MoveFromRecorded works out the destination and leaves the tweens to GlideFrom.
 */
#include "minigames/bigshow/BigShowCamera.h"

#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "services/helpers/GameObjectUtility.h"

Camera* BigShowCamera::FindStageCamera(const GameObject* root)
{
    GameObject* object = root != nullptr ? GameObjectUtility::FindInChildren(root, "Main Camera") : nullptr;
    return object != nullptr ? object->GetComponent<Camera>() : nullptr;
}

void BigShowCamera::GlideFrom(Transform& camera, const Transform& recorded, const Vector3& destination, float seconds)
{
    // Read before the recorded pose overwrites them, as they are the targets of the tweens below.
    const Vector3 ownEuler = Quat::EulerAngles(camera.GetRotation());
    const Vector3 ownScale = camera.GetLocalScale();
    // A tween still running on this camera would pull against the new ones.
    Tween::Kill(camera);
    camera.SetPosition(recorded.GetPosition());
    camera.SetRotation(recorded.GetRotation());
    camera.SetLocalScale(recorded.GetLocalScale());
    Tween::Move(camera, destination, seconds).SetEase(Ease::InOutSine);
    Tween::Rotate(camera, ownEuler, seconds).SetEase(Ease::InOutSine);
    Tween::Scale(camera, ownScale, seconds).SetEase(Ease::InOutSine);
}

void BigShowCamera::MoveFromRecorded(Transform& camera, const Transform* recorded, const Vector3& performerPosition, Vector3& offset)
{
    if (recorded == nullptr) {
        return;
    }
    // Zero means not taken yet. The caller keeps the offset between calls, so later glides reuse
    // the first framing: a local position of (0, 2, 5) and a performer at (1, 0, 3) give the
    // destination (1, 2, 8).
    if (offset == Vector3(0.f)) {
        offset = camera.GetLocalPosition();
    }
    GlideFrom(camera, *recorded, performerPosition + offset, StageGlideSeconds);
}
