#include "dancer/PoseLevel.h"

#include "engine/scene/GameObject.h"

void PoseLevel::Awake() { m_instance = Handle<PoseLevel>(this); }

void PoseLevel::SetCameraActive(bool active)
{
    for (const auto& object : m_dressNeedHideObjs) {
        if (object) {
            object->SetActive(active);
        }
    }
}
