#include "dancer/MainCameraFlag.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

Camera* MainCameraFlag::GetCamera() const { return GetComponent<Camera>(); }

void MainCameraFlag::OnEnable() { s_instance = Handle<MainCameraFlag>(this); }

void MainCameraFlag::OnDisable()
{
    if (s_instance.Get() == this) {
        s_instance = Handle<MainCameraFlag>();
    }
}
