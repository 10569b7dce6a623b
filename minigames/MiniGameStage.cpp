#include "minigames/MiniGameStage.h"

#include "dancer/MainCameraFlag.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
constexpr Color Background{0.08f, 0.05f, 0.1f, 1.f};
}  // namespace

Camera& MiniGameStage::BuildMainCamera(BuildContext& context, const Vector3& position, float pitch, float fieldOfView)
{
    GameObject& object = context.Create("Main Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Quat::Euler(pitch, 180.f, 0.f));
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetBackgroundColor(Background);
    object.AddComponent<MainCameraFlag>();
    return camera;
}

void MiniGameStage::BuildLight(BuildContext& context, const Vector3& forward, float intensity)
{
    GameObject& sun = context.Create("Directional Light");
    sun.GetTransform().SetForward(forward);
    sun.AddComponent<Light>().SetIntensity(intensity);
}
