#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

class GameObject;

// The pose level's scene controller.
class PoseLevel : public Component {
public:
    [[nodiscard]] static PoseLevel* Instance() { return m_instance.Get(); }

    void Awake() override;

    // Shows or hides the level's own camera and the objects that must not show over the dressing room.
    void SetCameraActive(bool active);

    std::vector<Handle<GameObject>> m_dressNeedHideObjs;

private:
    static inline Handle<PoseLevel> m_instance;
};
