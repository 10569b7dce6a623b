#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/LevelBaseConfigData.h"
#include "services/config/LevelConfigData.h"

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
    // The configuration of the pose in play, which the rig reads.
    LevelConfigData m_levelConfig;
    LevelBaseConfigData m_levelBaseConfig;
    int m_poseIndex = 0;

private:
    static inline Handle<PoseLevel> m_instance;
};
