#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/LevelBaseConfigData.h"
#include "services/config/LevelConfigData.h"

#include <functional>
#include <vector>

class GameObject;

// The pose level's scene controller.
class PoseLevel : public Component {
public:
    // How fast the progress bar follows the match value, per second.
    static constexpr float PROGRESS_SPEED = 2.f;

    [[nodiscard]] static PoseLevel* Instance() { return m_instance.Get(); }

    void Awake() override;

    // Shows or hides the level's own camera and the objects that must not show over the dressing room.
    void SetCameraActive(bool active);

    std::vector<Handle<GameObject>> m_dressNeedHideObjs;
    // The configuration of the pose in play, which the rig reads.
    LevelConfigData m_levelConfig;
    LevelBaseConfigData m_levelBaseConfig;
    int m_poseIndex = 0;
    // Receives the match value every frame; the heads-up display installs it.
    std::function<void(float)> OnProgressUpdate;

private:
    static inline Handle<PoseLevel> m_instance;
};
